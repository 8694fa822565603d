#include "render/ShaderProgram.h"

#include <stdexcept>
#include <vector>

namespace Quillo::Render {

ShaderProgram::ShaderProgram(const GlFunctions& gl, bool gles, const std::string& vertex, const std::string& fragment)
    : _gl(gl) {
    const std::string header =
        gles ? "#version 300 es\nprecision highp float;\nprecision highp int;\n" : "#version 330 core\n";
    const GLuint vs = Compile(GL_VERTEX_SHADER, header + vertex);
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, header + fragment);
    _program = _gl.CreateProgram();
    _gl.AttachShader(_program, vs);
    _gl.AttachShader(_program, fs);
    _gl.LinkProgram(_program);
    _gl.DeleteShader(vs);
    _gl.DeleteShader(fs);
    GLint linked = 0;
    _gl.GetProgramiv(_program, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::vector<char> log(4096);
        _gl.GetProgramInfoLog(_program, static_cast<GLsizei>(log.size()), nullptr, log.data());
        _gl.DeleteProgram(_program);
        throw std::runtime_error(std::string("shader link failed: ") + log.data());
    }
}

ShaderProgram::~ShaderProgram() {
    if (_program) _gl.DeleteProgram(_program);
}

GLuint ShaderProgram::Compile(GLenum stage, const std::string& source) {
    const GLuint shader = _gl.CreateShader(stage);
    const char* text = source.c_str();
    _gl.ShaderSource(shader, 1, &text, nullptr);
    _gl.CompileShader(shader);
    GLint compiled = 0;
    _gl.GetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        std::vector<char> log(4096);
        _gl.GetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
        _gl.DeleteShader(shader);
        throw std::runtime_error(std::string("shader compile failed: ") + log.data());
    }
    return shader;
}

GLint ShaderProgram::Location(const std::string& name) {
    const auto found = _locations.find(name);
    if (found != _locations.end()) return found->second;
    const GLint location = _gl.GetUniformLocation(_program, name.c_str());
    _locations.emplace(name, location);
    return location;
}

}  // namespace Quillo::Render
