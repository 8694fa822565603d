#include "scene/WallTemplate.h"

#include "walls/WallTrigger.h"
#include "walls/vfx/WallVFXVisualizer.h"

namespace Quillo::SceneSetup {

using Walls::WallTrigger;
using Walls::WallTriggers;

Engine::TemplateOf<Walls::Wall> MakeWallTemplate() {
    return Engine::TemplateOf<Walls::Wall>("Wall", [] {
        auto root = std::make_unique<Engine::GameObject>("Wall");
        auto& visualizer = root->AddComponent<Walls::VFX::WallVFXVisualizer>();
        const auto volume = [&root](const char* name, WallTriggers type, bool collide, float z) -> WallTrigger& {
            auto& object = root->CreateChild(name);
            object.GetTransform().SetLocalPosition({0.0f, 0.0f, z});
            return object.AddComponent<WallTrigger>(type, collide);
        };
        Walls::Wall::Parts parts;
        parts.visualizer = &visualizer;
        parts.before = &volume("Before", WallTriggers::Before, true, -6.0f);
        parts.soClose = &volume("SoClose", WallTriggers::SoClose, false, -1.5f);
        parts.pass = &volume("Pass", WallTriggers::Pass, true, 0.6f);
        parts.after = &volume("After", WallTriggers::After, true, 2.0f);
        root->AddComponent<Walls::Wall>(parts);
        return root;
    });
}

}  // namespace Quillo::SceneSetup
