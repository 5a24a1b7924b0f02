#pragma once

#include <GLES2/gl2.h>

#include "host/render/Bitmap.h"

namespace crumb {

class GlTexture {
public:
    enum class Wrap { Clamp, Repeat };

    /// Its pixels are undefined until they are written.
    GlTexture(PixelSize size, Wrap wrap);
    ~GlTexture();
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    void Write(glm::ivec2 origin, const Bitmap& bitmap);
    GLuint GetName() const { return m_name; }

private:
    GLuint m_name = 0;
};

}  // namespace crumb
