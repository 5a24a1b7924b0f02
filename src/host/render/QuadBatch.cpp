/*
 * Turns quads into triangles in one vertex array and cuts it into runs that share a texture, a
 * blending mode and a shader. Add extends both lists; Flush uploads the vertices once, draws the
 * runs in the order of adding, and empties the batch for the next frame. A run names its program
 * by its index in m_programs. The constructor, Flush and the destructor need a current GL context.
 */
#include "host/render/QuadBatch.h"

#include <cstddef>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/StartupError.h"

namespace crumb {
namespace {

constexpr const char* kPlainVertexShader = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform mat4 u_projection;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    gl_Position = u_projection * vec4(a_position, 0.0, 1.0);
    v_texCoord = a_texCoord;
    v_color = a_color;
})";

// Medium precision cannot tell the pixels of a whole page apart.
constexpr const char* kPlainFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
})";

}  // namespace

QuadBatch::QuadBatch() {
    // A failed link gives an empty optional, which differs from any index, so this one test also
    // covers a program that did not land where the plain state points.
    if (AddProgram(kPlainVertexShader, kPlainFragmentShader) != m_plainShader.program) {
        throw StartupError("the graphics driver cannot compile OpenGL ES 2 shaders");
    }
    glGenBuffers(1, &m_buffer);
    // Colours are premultiplied, so the source is added unscaled: an alpha of 1 covers what is
    // behind, an alpha of 0 only adds to it. Flush just turns blending on and off and relies on
    // this function staying set.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

QuadBatch::~QuadBatch() {
    glDeleteBuffers(1, &m_buffer);
}

std::optional<int> QuadBatch::AddProgram(const std::string& vertexSource, const std::string& fragmentSource) {
    if (!m_programs.emplace_back(vertexSource, fragmentSource).IsLinked()) {
        // Taken out again, so that the indices handed out keep matching positions in the deque.
        m_programs.pop_back();
        return std::nullopt;
    }
    return static_cast<int>(m_programs.size()) - 1;
}

void QuadBatch::Add(const Quad& quad) {
    const ShaderState& shader = quad.shader ? *quad.shader : m_plainShader;
    const auto& [texture, topLeft, bottomRight] = quad.region;
    // With no runs the current texture reads as 0, which is never the name of a generated texture,
    // so the first quad opens a run before back() is reached.
    if (GetCurrentTexture() != texture || m_runs.back().blends != quad.blends || m_runs.back().shader != shader) {
        m_runs.push_back({texture, quad.blends, shader});
    }
    // In the order of the corners: bottom left, bottom right, top right, top left. The two
    // triangles share corners 0 and 2, which makes 6 vertices a quad.
    const Corners texCoords{Vec2(topLeft.x, bottomRight.y), bottomRight, Vec2(bottomRight.x, topLeft.y), topLeft};
    for (const int corner : {0, 1, 2, 0, 2, 3}) {
        m_vertices.push_back({quad.corners[corner], texCoords[corner], quad.color});
        ++m_runs.back().vertexCount;
    }
}

void QuadBatch::Discard() {
    m_vertices.clear();
    m_runs.clear();
}

void QuadBatch::UploadVertices() const {
    glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(m_vertices) * GLsizeiptr{sizeof(Vertex)}, m_vertices.data(),
                 GL_STREAM_DRAW);
    const auto describe = [](GLuint attribute, GLint count, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(attribute);
        // Colour bytes are normalised, so 255 reaches the shader as 1. The offset counts from the
        // start of the bound buffer, hence the binding first.
        glVertexAttribPointer(attribute, count, type, /*normalized=*/type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offset));
    };
    describe(GlProgram::kPosition, 2, GL_FLOAT, offsetof(Vertex, position));
    describe(GlProgram::kTexCoord, 2, GL_FLOAT, offsetof(Vertex, texCoord));
    describe(GlProgram::kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

int QuadBatch::Flush(const Rect& area) {
    const glm::mat4 projection = glm::ortho(area.Left(), area.Right(), area.Bottom(), area.Top());
    UploadVertices();
    // Runs store only their lengths: after a run of two quads and a run of one, the calls draw 12
    // vertices from 0 and 6 from 12.
    GLint first = 0;
    for (const Run& run : m_runs) {
        m_programs[run.shader.program].Use(projection, run.shader.uniforms);
        glBindTexture(GL_TEXTURE_2D, run.texture);
        (run.blends ? glEnable : glDisable)(GL_BLEND);
        glDrawArrays(GL_TRIANGLES, first, run.vertexCount);
        first += run.vertexCount;
    }
    const int calls = static_cast<int>(m_runs.size());
    Discard();
    return calls;
}

}  // namespace crumb
