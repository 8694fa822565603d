// The base of the material binders: one shader program, and how a mesh renderer is drawn with it.
#pragma once

#include <string>

#include "render/GlFunctions.h"
#include "render/ShaderProgram.h"

namespace Quillo::Engine {
class MeshRenderer;
class Material;
}  // namespace Quillo::Engine

namespace Quillo::Render {

class GlMesh;
struct FrameState;

class MaterialBinder {
public:
    MaterialBinder(const GlFunctions& gl, bool gles, const std::string& vertex, const std::string& fragment)
        : _gl(gl), _program(gl, gles, vertex, fragment) {}
    virtual ~MaterialBinder() = default;
    MaterialBinder(const MaterialBinder&) = delete;
    MaterialBinder& operator=(const MaterialBinder&) = delete;

    // Once a frame, before the first bind: the view, light, sky and fog.
    void BeginFrame(const FrameState& frame);
    // Sets the program, the state and the uniforms the material asks for.
    virtual void Bind(const Engine::MeshRenderer& renderer, const Engine::Material& material,
                      const FrameState& frame) = 0;
    // Draws the mesh where the renderer's object is, with what Bind set.
    void Draw(const Engine::MeshRenderer& renderer, const GlMesh& mesh);

protected:
    const GlFunctions& _gl;
    ShaderProgram _program;
};

}  // namespace Quillo::Render
