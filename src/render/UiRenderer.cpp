/*
 * Turns a UI draw list into GL draws, in the list's order so that later commands cover earlier
 * ones. Render uploads the vertices and indices once, with atlas UVs mapped by MapAtlasRegions,
 * then gives each drawable command its texture, program and scissor box. Untextured commands go
 * through DrawPlainRuns, which splits them by opacity; textured ones are blended whole. The
 * blending state is remembered in _blending between calls of SetBlending and forgotten at both
 * ends of Render, since other code may change it in between.
 */
#include "render/UiRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>

#include "render/ShaderSources.h"

namespace Quillo::Render {

namespace {

// A command's clip rectangle (top-left window pixels) as a GL scissor box (rows from the bottom); none when it
// clips nothing.
std::optional<glm::ivec4> ScissorOf(const glm::vec4& clip, int width, int height) {
    // A clip without a positive width and height means no clipping, not an empty area.
    if (clip.z <= 0.0f || clip.w <= 0.0f) return std::nullopt;
    const auto x = static_cast<GLint>(std::floor(clip.x));
    const auto w = static_cast<GLsizei>(std::ceil(clip.z));
    const auto h = static_cast<GLsizei>(std::ceil(clip.w));
    // GL counts rows from the bottom: in a window 600 high, a clip at y 100 with height 50 starts
    // at 600 - 100 - 50 = 450.
    const auto y = static_cast<GLint>(height - static_cast<int>(std::floor(clip.y)) - h);
    if (x <= 0 && y <= 0 && x + w >= width && y + h >= height) return std::nullopt;
    return glm::ivec4(x, y, w, h);
}

// Whether a texture's pixels are grey and alpha (red and green on the GPU), its own or its atlas's.
bool GreyAndAlpha(const std::shared_ptr<const Engine::Texture>& texture) {
    if (!texture) return false;
    return (texture->atlas ? texture->atlas->channels : texture->channels) == 2;
}

}  // namespace

// The vertex array records the attribute layout and the index buffer binding, so Render has only
// to bind it. Attributes 0, 1 and 2 are position, UV and colour, and the vertex shader's inputs
// must match them.
UiRenderer::UiRenderer(const GlFunctions& gl, bool gles, TextureCache& textures)
    : _gl(gl), _gles(gles), _textures(textures) {
    using Engine::Ui::UiVertex;
    _gl.GenVertexArrays(1, &_vao);
    _gl.GenBuffers(2, _buffers);
    _gl.BindVertexArray(_vao);
    _gl.BindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
    _gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[1]);
    _gl.EnableVertexAttribArray(0);
    _gl.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), BufferOffset(offsetof(UiVertex, position)));
    _gl.EnableVertexAttribArray(1);
    _gl.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), BufferOffset(offsetof(UiVertex, uv)));
    _gl.EnableVertexAttribArray(2);
    _gl.VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(UiVertex), BufferOffset(offsetof(UiVertex, color)));
    _gl.BindVertexArray(0);
}

UiRenderer::~UiRenderer() {
    _gl.DeleteBuffers(2, _buffers);
    _gl.DeleteVertexArrays(1, &_vao);
}

// Without an atlas region the list's own vertices are returned and nothing is copied. Otherwise
// the result is _mapped, which the next such call overwrites.
const std::vector<Engine::Ui::UiVertex>& UiRenderer::MapAtlasRegions(const Engine::Ui::UiDrawList& list) {
    const bool any = std::any_of(list.commands.begin(), list.commands.end(),
                                 [](const auto& command) { return command.texture && command.texture->atlas; });
    if (!any) return list.vertices;
    _mapped = list.vertices;
    std::vector<bool> done(_mapped.size(), false);
    for (const auto& command : list.commands) {
        if (!command.texture || !command.texture->atlas) continue;
        const auto& [u0, v0, u1, v1] = command.texture->region;
        const std::size_t end =
            std::min<std::size_t>(list.indices.size(), std::size_t{command.firstIndex} + command.indexCount);
        for (std::size_t i = command.firstIndex; i < end; ++i) {
            const std::uint32_t index = list.indices[i];
            // Triangles share corners, so a vertex may be indexed more than once; mapping it again
            // would shrink its UV into the region a second time.
            if (index >= _mapped.size() || done[index]) continue;
            done[index] = true;
            auto& uv = _mapped[index].uv;
            // For a region from 0.25 to 0.5 across, a u of 0.5 becomes 0.25 + 0.5 * 0.25 = 0.375.
            uv = {u0 + uv.x * (u1 - u0), v0 + uv.y * (v1 - v0)};
        }
    }
    return _mapped;
}

// The mode is compiled in as UI_MODE and must be 0 to 3, or at() throws. Uniforms belong to a
// program, so the size and texture unit are set on whichever one is made current.
void UiRenderer::UseProgram(int mode, int width, int height) {
    auto& program = _programs.at(static_cast<std::size_t>(mode));
    if (!program)
        program.emplace(_gl, _gles, ShaderSources::UiVertex, ShaderSources::UiFragment,
                        std::vector<std::string>{"UI_MODE " + std::to_string(mode)});
    program->Use();
    program->Set("uScreen", glm::vec2(static_cast<float>(width), static_cast<float>(height)));
    program->Set("uTexture", 0);
}

void UiRenderer::SetBlending(bool on) {
    // After a reset _blending is empty and equals neither value, so the next call reaches GL
    // whatever is asked.
    if (_blending == on) return;
    if (on)
        _gl.Enable(GL_BLEND);
    else
        _gl.Disable(GL_BLEND);
    _blending = on;
}

void UiRenderer::DrawRange(std::uint32_t first, std::uint32_t count) {
    // The offset is in bytes, four to an index: first 6 starts at byte 24.
    _gl.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                     BufferOffset(static_cast<std::uintptr_t>(first) * 4u));
}

// Triangles keep their order, as only neighbours of the same kind are joined. Two opaque
// triangles, one translucent and one opaque make three draws. Returns the number of draws.
int UiRenderer::DrawPlainRuns(const Engine::Ui::UiDrawList& list, std::uint32_t first, std::uint32_t count) {
    const auto opaque = [&list](std::uint32_t at) {
        for (std::uint32_t i = at; i < at + 3; ++i) {
            const std::uint32_t index = list.indices[i];
            // An index beyond the vertices counts as not opaque, which also keeps this test from
            // reading past them.
            if (index >= list.vertices.size() || list.vertices[index].color.w < 1.0f) return false;
        }
        return true;
    };
    int draws = 0;
    const std::uint32_t end = first + count;
    std::uint32_t runStart = first;
    bool runOpaque = count >= 3 && opaque(first);
    for (std::uint32_t at = first + 3; at + 3 <= end; at += 3) {
        const bool next = opaque(at);
        if (next == runOpaque) continue;
        SetBlending(!runOpaque);
        DrawRange(runStart, at - runStart);
        ++draws;
        runStart = at;
        runOpaque = next;
    }
    // The loop draws a run only when the next triangle differs, so the last run is still waiting
    // here.
    SetBlending(!runOpaque);
    DrawRange(runStart, end - runStart);
    return draws + 1;
}

int UiRenderer::Render(const Engine::Ui::UiDrawList& list, int width, int height) {
    if (list.commands.empty() || list.vertices.empty() || list.indices.empty()) return 0;
    _gl.Viewport(0, 0, width, height);
    _gl.Disable(GL_DEPTH_TEST);
    _gl.Disable(GL_CULL_FACE);
    // Colour is weighted by the source's alpha, but alpha itself is not: 0.5 drawn over 0.5 gives
    // 0.5 + 0.5 * 0.5 = 0.75.
    _gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    _blending.reset();
    _gl.BindVertexArray(_vao);
    _gl.BindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
    const auto& vertices = MapAtlasRegions(list);
    _gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Engine::Ui::UiVertex)),
                   vertices.data(), GL_STREAM_DRAW);
    _gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[1]);
    _gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.indices.size() * sizeof(std::uint32_t)),
                   list.indices.data(), GL_STREAM_DRAW);
    _gl.ActiveTexture(GL_TEXTURE0);
    int draws = 0;
    // The texture and scissor are set only when a command changes them; a clip that covers the whole target
    // clips nothing and needs no scissor.
    std::optional<GLuint> boundTexture;
    // The outer optional is empty until a command has set the state; the inner one is empty when
    // that state is no clip. The first command therefore sets or disables the scissor whatever was
    // left on before.
    std::optional<std::optional<glm::ivec4>> scissor;
    for (const auto& command : list.commands) {
        if (command.indexCount == 0 || command.firstIndex >= list.indices.size()) continue;
        // Cuts a command that runs past the list: with 90 indices, one starting at 84 and asking
        // for 12 gets 6.
        const std::uint32_t count = std::min<std::uint32_t>(
            command.indexCount, static_cast<std::uint32_t>(list.indices.size()) - command.firstIndex);
        const GLuint texture = _textures.Get(command.texture);
        // A picture whose atlas is not made yet is left out, not drawn as a plain rectangle.
        if (texture == 0 && command.texture && command.texture->atlas) continue;
        // Mode 3 is for grey and alpha textures, which need their own reading of red and green. No
        // texture gives 0, and alphaTexture wins over the channel count.
        const int mode = texture == 0 ? 0 : (command.alphaTexture ? 2 : (GreyAndAlpha(command.texture) ? 3 : 1));
        UseProgram(mode, width, height);
        if (boundTexture != texture) {
            _gl.BindTexture(GL_TEXTURE_2D, texture);
            boundTexture = texture;
        }
        const std::optional<glm::ivec4> clip = ScissorOf(command.clip, width, height);
        if (!scissor || *scissor != clip) {
            if (clip) {
                if (!scissor || !*scissor) _gl.Enable(GL_SCISSOR_TEST);
                _gl.Scissor(clip->x, clip->y, clip->z, clip->w);
            } else {
                _gl.Disable(GL_SCISSOR_TEST);
            }
            scissor = clip;
        }
        if (mode == 0) {
            draws += DrawPlainRuns(list, command.firstIndex, count);
        } else {
            // The corner colours say nothing of a texel's alpha, so textured commands are not
            // sorted into opaque runs.
            SetBlending(true);
            DrawRange(command.firstIndex, count);
            ++draws;
        }
    }
    // Scissor and blending are left off for whatever draws next; depth testing and culling also
    // stay off, so a caller that needs them must enable them again.
    _gl.Disable(GL_SCISSOR_TEST);
    _gl.Disable(GL_BLEND);
    _blending.reset();
    _gl.BindVertexArray(0);
    return draws;
}

}  // namespace Quillo::Render
