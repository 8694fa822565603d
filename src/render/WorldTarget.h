// Owns the offscreen colour texture + depth target the world is drawn into, at the window's resolution or below
// it, and its drawing up into the window's target (one screen-covering quad: a copy at full scale, linear sampling
// below it).
#pragma once

#include <optional>

#include "render/FrameState.h"
#include "render/GlFunctions.h"
#include "render/ShaderProgram.h"

namespace Quillo::Render {

class WorldTarget {
public:
    WorldTarget(const GlFunctions& gl, bool gles);
    ~WorldTarget();
    WorldTarget(const WorldTarget&) = delete;
    WorldTarget& operator=(const WorldTarget&) = delete;

    // The world's size for a window of this size at this scale: at least one pixel a side.
    static Viewport SizeFor(int width, int height, float scale);

    // Binds the target with the world's viewport in its lower-left corner and returns true; false when no such
    // target can be made, and the world is then drawn straight into the window's. The target is made at least
    // `capacity` large and kept while the world fits in it, so a change of scale does not make it again.
    // Drawing the world here, not into the window, leaves the window needing no depth buffer of its own.
    bool Begin(const Viewport& world, const Viewport& capacity);
    // Draws the world drawn since Begin up into the framebuffer bound before it, over width x height, and binds
    // that framebuffer again.
    void End(int width, int height);

    // The size of the target as made, or none before the first Begin.
    std::optional<Viewport> Capacity() const;

private:
    bool Make(int width, int height);
    void Release();

    const GlFunctions& _gl;
    const bool _gles;
    ShaderProgram _program;
    GLuint _vao = 0;
    GLuint _framebuffer = 0;
    GLuint _color = 0;
    GLuint _depth = 0;
    int _width = 0;
    int _height = 0;
    Viewport _world{};
    GLint _filter = 0;  // the colour texture's filter as last set
    GLint _window = 0;  // the framebuffer bound before Begin
};

}  // namespace Quillo::Render
