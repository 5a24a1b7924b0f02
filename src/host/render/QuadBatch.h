#pragma once

#include <deque>
#include <vector>

#include "engine/platform/Graphics.h"
#include "host/render/GlProgram.h"
#include "host/render/TexturePages.h"

namespace crumb {

/// Gathers a frame's quads, and draws each run of them that needs the same GL state in one call.
class QuadBatch {
public:
    struct Quad {
        Corners corners;
        TextureRegion region;
        Color color;  ///< premultiplied; with an alpha of 0 it adds light
        bool blends = true;
        const ShaderState* shader = nullptr;
    };

    QuadBatch();
    ~QuadBatch();
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;

    std::optional<int> AddProgram(const std::string& vertexSource, const std::string& fragmentSource);

    void Add(const Quad& quad);
    /// The texture on which a further quad costs no further call.
    GLuint GetCurrentTexture() const { return m_runs.empty() ? 0 : m_runs.back().texture; }
    void Discard();
    /// Draws what has been gathered so that the area fills the viewport, and returns the number of calls.
    int Flush(const Rect& area);

private:
    struct Vertex {
        Vec2 position;
        Vec2 texCoord;
        Color color;
    };
    struct Run {
        GLuint texture;
        bool blends;
        ShaderState shader;
        GLsizei vertexCount = 0;
    };

    void UploadVertices() const;

    std::deque<GlProgram> m_programs;
    const ShaderState m_plainShader;
    GLuint m_buffer = 0;
    std::vector<Vertex> m_vertices;
    std::vector<Run> m_runs;
};

}  // namespace crumb
