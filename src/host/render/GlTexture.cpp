/*
 * Owns one GL texture of RGBA bytes, whose storage is reserved on construction and filled piece by
 * piece through Write.
 */
#include "host/render/GlTexture.h"

namespace crumb {

GlTexture::GlTexture(PixelSize size, Wrap wrap) {
    // Plain OpenGL ES 2 repeats only textures whose sides are powers of two.
    const GLint wrapMode = wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glGenTextures(1, &m_name);
    glBindTexture(GL_TEXTURE_2D, m_name);
    // GL's default filter expects mipmaps; without them the texture would count as incomplete and
    // sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapMode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrapMode);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
}

GlTexture::~GlTexture() {
    glDeleteTextures(1, &m_name);
}

void GlTexture::Write(glm::ivec2 origin, const Bitmap& bitmap) {
    const PixelSize size = bitmap.GetSize();
    glBindTexture(GL_TEXTURE_2D, m_name);
    glTexSubImage2D(GL_TEXTURE_2D, 0, origin.x, origin.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.Pixels().data());
}

}  // namespace crumb
