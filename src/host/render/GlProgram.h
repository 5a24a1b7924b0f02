#pragma once

#include <GLES2/gl2.h>

#include <glm/mat4x4.hpp>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/Graphics.h"

namespace crumb {

/// A linked pair of shaders. Each may use a_position, a_texCoord, a_color, u_projection and u_texture.
class GlProgram {
public:
    enum Attribute : GLuint { kPosition, kTexCoord, kColor };

    GlProgram(const std::string& vertexSource, const std::string& fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    bool IsLinked() const;
    /// A uniform of the program that is not given is 0, whatever the last sprite set it to.
    void Use(const glm::mat4& projection, const std::vector<ShaderState::Uniform>& values) const;

private:
    struct Uniform {
        std::string name;
        GLint location;
        GLenum type;
    };

    void Attach(GLenum kind, const std::string& source);
    void FindUniforms();

    GLuint m_name;
    GLint m_projection = -1;
    std::vector<Uniform> m_uniforms;
};

}  // namespace crumb
