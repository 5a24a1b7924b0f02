/*
 * Builds a GL program from two sources and sets its uniforms whenever it is put to use. The
 * constructor compiles, links and then lists the uniforms that the program really has. Failure
 * does not throw, so a caller has to ask IsLinked before calling Use.
 */
#include "host/render/GlProgram.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

namespace crumb {

GlProgram::GlProgram(const std::string& vertexSource, const std::string& fragmentSource) : m_name(glCreateProgram()) {
    Attach(GL_VERTEX_SHADER, vertexSource);
    Attach(GL_FRAGMENT_SHADER, fragmentSource);
    // Locations take effect at the next link, so they are bound before it. Being the same in each
    // program, they let one vertex layout serve all.
    glBindAttribLocation(m_name, kPosition, "a_position");
    glBindAttribLocation(m_name, kTexCoord, "a_texCoord");
    glBindAttribLocation(m_name, kColor, "a_color");
    glLinkProgram(m_name);
    if (IsLinked()) {
        FindUniforms();
    }
}

GlProgram::~GlProgram() {
    glDeleteProgram(m_name);
}

void GlProgram::Attach(GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    // A shader that does not compile makes the link fail, so IsLinked reports both kinds of error.
    glCompileShader(shader);
    glAttachShader(m_name, shader);
    glDeleteShader(shader);  // it lasts as long as the program
}

bool GlProgram::IsLinked() const {
    GLint linked = GL_FALSE;
    glGetProgramiv(m_name, GL_LINK_STATUS, &linked);
    return linked == GL_TRUE;
}

void GlProgram::FindUniforms() {
    // Stays -1 when the shaders do not use it, and GL ignores a value set at -1.
    m_projection = glGetUniformLocation(m_name, "u_projection");
    GLint count = 0;
    glGetProgramiv(m_name, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        std::array<char, 128> name{};
        GLint arraySize = 0;
        GLenum type = 0;
        glGetActiveUniform(m_name, index, name.size(), nullptr, &arraySize, &type, name.data());
        m_uniforms.push_back({name.data(), glGetUniformLocation(m_name, name.data()), type});
    }
}

void GlProgram::Use(const glm::mat4& projection, const std::vector<ShaderState::Uniform>& values) const {
    // Comes first, because glUniform calls write to the program in use.
    glUseProgram(m_name);
    glUniformMatrix4fv(m_projection, 1, GL_FALSE, glm::value_ptr(projection));
    for (const Uniform& uniform : m_uniforms) {
        // Starting from zeros fills up whatever is not given: a single 0.5 for a vec2 sets (0.5,
        // 0). Values past the fourth are dropped.
        std::array<float, 4> value{};
        if (const auto given = std::ranges::find(values, uniform.name, &ShaderState::Uniform::name);
            given != values.end()) {
            std::copy_n(given->values.begin(), std::min(given->values.size(), value.size()), value.begin());
        }
        switch (uniform.type) {
            case GL_FLOAT:
                glUniform1fv(uniform.location, 1, value.data());
                break;
            case GL_FLOAT_VEC2:
                glUniform2fv(uniform.location, 1, value.data());
                break;
            case GL_FLOAT_VEC3:
                glUniform3fv(uniform.location, 1, value.data());
                break;
            case GL_FLOAT_VEC4:
                glUniform4fv(uniform.location, 1, value.data());
                break;
            // Matrices and samplers end up here, among them u_projection, which is already set.
            default:
                break;
        }
    }
}

}  // namespace crumb
