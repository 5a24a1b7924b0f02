#pragma once

#include <vector>

#include "host/render/GlProgram.h"
#include "host/render/GlTexture.h"

namespace crumb::bench {

/// The least that drawing a board can cost: a clear, one full-screen picture and 216 cell quads, in two draw calls of
/// plain GL. It draws in the running game's window and with its pictures, and has nothing to upload for a frame.
class DrawingFloor {
public:
    DrawingFloor();
    ~DrawingFloor();
    DrawingFloor(const DrawingFloor&) = delete;
    DrawingFloor& operator=(const DrawingFloor&) = delete;

    /// Returns when the frame is finished.
    void Draw() const;

private:
    GlProgram m_program;
    std::unique_ptr<GlTexture> m_background;
    std::unique_ptr<GlTexture> m_cell;
    GLuint m_buffer = 0;
};

}  // namespace crumb::bench
