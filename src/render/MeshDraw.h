// One mesh renderer to draw this frame: its material, its uploaded mesh and its depth along the view.
#pragma once

namespace Quillo::Engine {
class MeshRenderer;
class Material;
}  // namespace Quillo::Engine

namespace Quillo::Render {

class GlMesh;

struct MeshDraw {
    Engine::MeshRenderer* renderer = nullptr;
    const Engine::Material* material = nullptr;
    const GlMesh* mesh = nullptr;
    float distance = 0.0f;
};

}  // namespace Quillo::Render
