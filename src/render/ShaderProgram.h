// One linked GL program built from sources in the GLES 3.0 subset, with its uniform locations cached.
#pragma once

#include <map>
#include <string>

#include <glm/glm.hpp>

#include "render/GlFunctions.h"

namespace Quillo::Render {

class ShaderProgram {
public:
    // Prepends the version line (desktop 3.30 core or ES 3.00) to both stages; throws on a build error.
    ShaderProgram(const GlFunctions& gl, bool gles, const std::string& vertex, const std::string& fragment);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    void Use() const { _gl.UseProgram(_program); }
    GLint Location(const std::string& name);
    void Set(const std::string& name, float value) { _gl.Uniform1f(Location(name), value); }
    void Set(const std::string& name, int value) { _gl.Uniform1i(Location(name), value); }
    void Set(const std::string& name, const glm::vec2& value) { _gl.Uniform2f(Location(name), value.x, value.y); }
    void Set(const std::string& name, const glm::vec3& value) {
        _gl.Uniform3f(Location(name), value.x, value.y, value.z);
    }
    void Set(const std::string& name, const glm::vec4& value) {
        _gl.Uniform4f(Location(name), value.x, value.y, value.z, value.w);
    }
    void Set(const std::string& name, const glm::mat4& value) {
        _gl.UniformMatrix4fv(Location(name), 1, GL_FALSE, &value[0][0]);
    }

private:
    GLuint Compile(GLenum stage, const std::string& source);

    const GlFunctions& _gl;
    GLuint _program = 0;
    std::map<std::string, GLint> _locations;
};

}  // namespace Quillo::Render
