#include "scene/WallTemplate.h"

#include "engine/BoxCollider.h"
#include "engine/MeshRenderer.h"
#include "engine/ParticleSystem.h"
#include "engine/RenderContract.h"
#include "scene/PhysicsLayers.h"
#include "walls/WallTrigger.h"
#include "walls/vfx/WallVFXVisualizer.h"

namespace Quillo::SceneSetup {

using Walls::WallTrigger;
using Walls::WallTriggers;

namespace {
// Volumes span more than the panel so nothing that flies through the hole can miss them.
constexpr float VolumeWidth = 8.0f;

struct VolumeLayout {
    const char* name;
    WallTriggers type;
    bool collideTrigger;
    int layer;
    float nearZ;  // relative to the panel, along the track
    float farZ;
};

// Positions are those of the detectors at the figure's centre. A figure's front meets the panel when its
// centre is 0.8 before it, and its back has cleared the panel 0.8 after it. The near-miss zone covers the
// last 0.3 s before the figure meets the panel at the start speed of 10.
constexpr VolumeLayout Volumes[] = {
    {"Before", WallTriggers::Before, true, WallTriggerLayer, -8.5f, -8.0f},
    {"SoClose", WallTriggers::SoClose, false, SoCloseZoneLayer, -3.8f, -0.8f},
    {"Pass", WallTriggers::Pass, true, WallTriggerLayer, 1.0f, 1.5f},
    {"After", WallTriggers::After, true, WallTriggerLayer, 3.0f, 3.5f},
};
// The wall's standing effect: a sparse glitter round the frame, drifting towards the figure.
Engine::ParticleSystem& MakeStaticParticle(Engine::GameObject& root) {
    Engine::ParticleSystem::Settings settings;
    settings.shape = Engine::ParticleSystem::Shape::Circle;
    settings.radius = Engine::RenderContract::PanelHalfSize + 0.6f;
    settings.boxExtent = {0.15f, 0.15f, 0.1f};
    settings.direction = {0.0f, 0.0f, -1.0f};
    settings.emissionRate = 40.0f;
    settings.startSpeed = 0.8f;
    settings.spread = 0.6f;
    settings.startLifetime = 1.2f;
    settings.startSize = 0.07f;
    settings.maxParticles = 64;
    auto& object = root.CreateChild("StaticParticle");
    object.GetTransform().SetLocalPosition({0.0f, 0.0f, -0.3f});
    return object.AddComponent<Engine::ParticleSystem>(settings);
}

// The near-miss ring, just before the panel; hidden until an impulse shows and sizes it.
Engine::MeshRenderer& MakeCircleImpulse(Engine::GameObject& root) {
    auto material = std::make_shared<Engine::Material>(Engine::RenderContract::ShaderKind::Ring);
    material->SetFloat(Engine::RenderContract::RingSize, 0.0f);
    material->SetFloat(Engine::RenderContract::RingThickness, 0.0f);
    auto& object = root.CreateChild("CircleImpulse");
    object.GetTransform().SetLocalPosition({0.0f, 0.0f, -0.5f * Engine::RenderContract::PanelThickness - 0.05f});
    auto& ring = object.AddComponent<Engine::MeshRenderer>(std::string(Engine::RenderContract::RingMesh), material);
    ring.SetVisible(false);
    return ring;
}
}  // namespace

Engine::TemplateOf<Walls::Wall> MakeWallTemplate() {
    return Engine::TemplateOf<Walls::Wall>("Wall", [] {
        auto root = std::make_unique<Engine::GameObject>("Wall");
        WallTrigger* triggers[4] = {};
        for (int i = 0; i < 4; ++i) {
            const VolumeLayout& volume = Volumes[i];
            auto& object = root->CreateChild(volume.name);
            object.SetLayer(volume.layer);
            object.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.5f * (volume.nearZ + volume.farZ)});
            auto& collider = object.AddComponent<Engine::BoxCollider>();
            collider.SetIsTrigger(true);
            collider.SetSize({VolumeWidth, VolumeWidth, volume.farZ - volume.nearZ});
            triggers[i] = &object.AddComponent<WallTrigger>(volume.type, volume.collideTrigger);
        }
        Walls::VFX::WallVFXVisualizer::Settings effects;
        effects.staticParticle = &MakeStaticParticle(*root);
        effects.circleImpulse = &MakeCircleImpulse(*root);
        auto& visualizer = root->AddComponent<Walls::VFX::WallVFXVisualizer>(effects);
        Walls::Wall::Parts parts;
        parts.visualizer = &visualizer;
        parts.before = triggers[0];
        parts.soClose = triggers[1];
        parts.pass = triggers[2];
        parts.after = triggers[3];
        root->AddComponent<Walls::Wall>(parts);
        return root;
    });
}

}  // namespace Quillo::SceneSetup
