#include "app/HeadlessApp.h"

#include <ostream>

#include "engine/Scene.h"
#include "scene/SceneAssets.h"
#include "scene/SceneBuilder.h"
#include "walls/Wall.h"
#include "walls/core/SpawnedWallContainer.h"

namespace Quillo::App {

namespace {
constexpr float FrameSeconds = 1.0f / 60.0f;
}

int HeadlessApp::Run(std::ostream& out, std::ostream& /*err*/) {
    SceneSetup::SceneAssets assets;
    Engine::Scene scene(_options.seed);
    const SceneSetup::SceneBuilder builder(assets);
    scene.Load([&builder](Engine::Scene& s) { builder.Build(s); });

    for (int frame = 0; frame < 60; ++frame) scene.Tick(FrameSeconds);

    for (auto* container : scene.FindAll<Walls::Core::SpawnedWallContainer>()) {
        for (const Walls::Wall* wall : container->Container())
            out << "wall " << wall->Point() << ": z=" << wall->GetTransform().Position().z << "\n";
    }
    return 0;
}

}  // namespace Quillo::App
