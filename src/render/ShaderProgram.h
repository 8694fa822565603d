// One linked GL program built from sources in the GLES 3.0 subset, with its uniform locations and last values cached.
#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "render/GlFunctions.h"

namespace Quillo::Render {

class ShaderProgram {
public:
    // Prepends the version line (desktop 3.30 core or ES 3.00) and the defines (each "NAME VALUE") to both stages.
    // The program is compiled and linked when it is first used, so a program no frame draws costs the start
    // nothing; that first use throws on a build error.
    ShaderProgram(const GlFunctions& gl, bool gles, const std::string& vertex, const std::string& fragment,
                  const std::vector<std::string>& defines = {});
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    // Makes the program current, unless it is already.
    void Use();
    // Whether the program has been compiled and linked yet.
    bool Built() const { return _program != 0; }
    GLint Location(std::string_view name);
    // Each setter calls GL only when the uniform exists and its value differs from the last one set: a program
    // keeps its uniforms, so setting the same value again is a wasted call.
    void Set(std::string_view name, float value) { SetFloats(name, Kind::Float, {&value, 1}); }
    void Set(std::string_view name, int value);
    void Set(std::string_view name, const glm::vec2& value) { SetFloats(name, Kind::Vec2, {&value.x, 2}); }
    void Set(std::string_view name, const glm::vec3& value) { SetFloats(name, Kind::Vec3, {&value.x, 3}); }
    void Set(std::string_view name, const glm::vec4& value) { SetFloats(name, Kind::Vec4, {&value.x, 4}); }
    void Set(std::string_view name, const glm::mat4& value) { SetFloats(name, Kind::Mat4, {&value[0][0], 16}); }
    // A vec4 array uniform, set whole in one call.
    void Set(std::string_view name, std::span<const glm::vec4> values);

private:
    enum class Kind { Float, Vec2, Vec3, Vec4, Mat4 };
    struct Cached {
        bool known = false;
        std::vector<float> values;
    };

    // The GL program, compiled and linked the first time it is asked for.
    GLuint Program();
    void Build();
    GLuint Compile(GLenum stage, const std::string& source);
    void SetFloats(std::string_view name, Kind kind, std::span<const float> values);
    // Whether the location's cached value is already these bytes; records them when not.
    bool Unchanged(GLint location, std::span<const float> values);

    const GlFunctions& _gl;
    GLuint _program = 0;
    // The stages' whole sources until the program is built.
    std::string _vertexSource;
    std::string _fragmentSource;
    std::map<std::string, GLint, std::less<>> _locations;
    std::vector<Cached> _cache;
};

}  // namespace Quillo::Render
