/*
 * Turns two GLSL stage sources into a linked GL program on first need, then feeds it uniforms
 * while skipping repeated values. The constructor only assembles text; Use, or Location on a new
 * name, reaches Program, which runs Build. Setters resolve the name, compare with the cached
 * values, then call glUniform functions, which write to whichever program is current, so Use must
 * come before them. currentProgram lives in the GlFunctions object, so programs built on the same
 * one share it, and it must match GL's real binding.
 */
#include "render/ShaderProgram.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace Quillo::Render {

ShaderProgram::ShaderProgram(const GlFunctions& gl, bool gles, const std::string& vertex, const std::string& fragment,
                             const std::vector<std::string>& defines)
    : _gl(gl) {
    // GLSL wants the version directive ahead of all other code, so the defines follow it: "UI_MODE
    // 2" becomes the line "#define UI_MODE 2" in both stages.
    std::string header =
        gles ? "#version 300 es\nprecision highp float;\nprecision highp int;\n" : "#version 330 core\n";
    for (const auto& define : defines) header += "#define " + define + "\n";
    _vertexSource = header + vertex;
    _fragmentSource = header + fragment;
}

GLuint ShaderProgram::Program() {
    // GL never hands out 0 as a program name, so 0 means not built. A Build that throws leaves it
    // 0 and the sources intact, and the next call tries again.
    if (_program == 0) Build();
    return _program;
}

void ShaderProgram::Build() {
    const GLuint vs = Compile(GL_VERTEX_SHADER, _vertexSource);
    GLuint fs = 0;
    try {
        fs = Compile(GL_FRAGMENT_SHADER, _fragmentSource);
    } catch (...) {
        // Nothing else holds the vertex shader yet, so it would leak if the fragment stage threw.
        _gl.DeleteShader(vs);
        throw;
    }
    const GLuint program = _gl.CreateProgram();
    _gl.AttachShader(program, vs);
    _gl.AttachShader(program, fs);
    _gl.LinkProgram(program);
    // Detached, the shaders are really deleted: the driver frees their sources and compiled forms, which a
    // linked program does not need.
    _gl.DetachShader(program, vs);
    _gl.DetachShader(program, fs);
    _gl.DeleteShader(vs);
    _gl.DeleteShader(fs);
    GLint linked = 0;
    _gl.GetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        // Zero-filled, so the text is terminated even if the driver writes nothing; a longer log
        // is cut to fit.
        std::vector<char> log(4096);
        _gl.GetProgramInfoLog(program, static_cast<GLsizei>(log.size()), nullptr, log.data());
        _gl.DeleteProgram(program);
        throw std::runtime_error(std::string("shader link failed: ") + log.data());
    }
    _program = program;
    _vertexSource = {};
    _fragmentSource = {};
}

ShaderProgram::~ShaderProgram() {
    if (!_program) return;
    // GL may reuse the deleted name for a later program, and Use would then skip binding it if the
    // old number were still recorded here.
    if (_gl.currentProgram == _program) _gl.currentProgram = 0;
    _gl.DeleteProgram(_program);
}

void ShaderProgram::Use() {
    const GLuint program = Program();
    if (_gl.currentProgram == program) return;
    _gl.UseProgram(program);
    _gl.currentProgram = program;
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

GLint ShaderProgram::Location(std::string_view name) {
    const auto found = _locations.find(name);
    if (found != _locations.end()) return found->second;
    // A string_view need not end in a null character, which GL requires.
    const std::string key(name);
    const GLint location = _gl.GetUniformLocation(Program(), key.c_str());
    // A result of -1 is stored too, so an absent uniform is looked up only once.
    _locations.emplace(key, location);
    return location;
}

// The location must not be negative: as an unsigned index, -1 would be enormous, so callers test
// for it first. Location 5 on an empty cache grows it to six entries. Arrays of different lengths
// count as changed.
bool ShaderProgram::Unchanged(GLint location, std::span<const float> values) {
    const auto index = static_cast<std::size_t>(location);
    if (index >= _cache.size()) _cache.resize(index + 1);
    Cached& cached = _cache[index];
    if (cached.known && std::equal(cached.values.begin(), cached.values.end(), values.begin(), values.end()))
        return true;
    cached.known = true;
    cached.values.assign(values.begin(), values.end());
    return false;
}

void ShaderProgram::Set(std::string_view name, int value) {
    const GLint location = Location(name);
    // An int is cached as the float of the same value; every int a shader here takes is small.
    const float asFloat = static_cast<float>(value);
    if (location < 0 || Unchanged(location, {&asFloat, 1})) return;
    _gl.Uniform1i(location, value);
}

void ShaderProgram::Set(std::string_view name, std::span<const glm::vec4> values) {
    const GLint location = Location(name);
    if (location < 0 || values.empty()) return;
    // Views the vectors as consecutive floats: three vec4 compare as 12 floats, while GL is given
    // a count of 3.
    const std::span<const float> floats(&values.front().x, values.size() * 4);
    if (Unchanged(location, floats)) return;
    _gl.Uniform4fv(location, static_cast<GLsizei>(values.size()), floats.data());
}

void ShaderProgram::SetFloats(std::string_view name, Kind kind, std::span<const float> values) {
    const GLint location = Location(name);
    // A uniform the program does not use has no location: nothing to set.
    if (location < 0 || Unchanged(location, values)) return;
    switch (kind) {
        case Kind::Float: _gl.Uniform1f(location, values[0]); break;
        case Kind::Vec2: _gl.Uniform2f(location, values[0], values[1]); break;
        case Kind::Vec3: _gl.Uniform3f(location, values[0], values[1], values[2]); break;
        case Kind::Vec4: _gl.Uniform4f(location, values[0], values[1], values[2], values[3]); break;
        case Kind::Mat4: _gl.UniformMatrix4fv(location, 1, GL_FALSE, values.data()); break;
    }
}

}  // namespace Quillo::Render
