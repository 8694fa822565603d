#include "scene/WallTemplate.h"

#include "engine/BoxCollider.h"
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
}  // namespace

Engine::TemplateOf<Walls::Wall> MakeWallTemplate() {
    return Engine::TemplateOf<Walls::Wall>("Wall", [] {
        auto root = std::make_unique<Engine::GameObject>("Wall");
        auto& visualizer = root->AddComponent<Walls::VFX::WallVFXVisualizer>();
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
