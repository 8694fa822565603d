#include "app/HeadlessApp.h"

#include <ostream>

#include "content/ContentError.h"
#include "content/ContentLoader.h"
#include "engine/DataPaths.h"
#include "engine/Scene.h"
#include "forms/SessionFormsSettings.h"
#include "scene/SceneAssets.h"
#include "scene/SceneBuilder.h"
#include "walls/Wall.h"
#include "walls/constructor/details/WallInternalDetail.h"
#include "walls/core/SpawnedWallContainer.h"

namespace Quillo::App {

namespace {
constexpr float FrameSeconds = 1.0f / 60.0f;

void PrintStandingWalls(const Engine::Scene& scene, std::ostream& out) {
    for (const auto* settings : scene.FindAll<Configurations::SessionFormsSettings>()) {
        out << "forms:";
        for (const Forms::InternalForms form : settings->FormTypes()) out << ' ' << Forms::ToString(form);
        out << "\n";
    }
    for (const auto* container : scene.FindAll<Walls::Core::SpawnedWallContainer>()) {
        for (const Walls::Wall* wall : container->Container()) {
            const auto* panel = wall->WallInternalDetail();
            out << "wall " << wall->Point() << ": z=" << wall->GetTransform().Position().z
                << " form=" << Forms::ToString(panel ? panel->InternalForm() : Forms::InternalForms::None) << "\n";
        }
    }
}

}  // namespace

int HeadlessApp::Run(std::ostream& out, std::ostream& err) {
    // The stores read these paths on first use, so they are settled before any scene exists.
    Engine::DataPaths::Configure(_options.dataDir ? Engine::DataPaths::InDirectory(*_options.dataDir)
                                                  : Engine::DataPaths::FromEnvironment());
    if (const auto problem = Engine::DataPaths::Current().Prepare()) {
        err << "quillo: " << *problem << "\n";
        return 2;
    }

    Content::GameContent content;
    try {
        content = Content::LoadContent(_options.contentDir ? std::filesystem::path(*_options.contentDir)
                                                           : Content::DefaultContentDirectory());
    } catch (const Content::ContentError& error) {
        err << "quillo: " << error.what() << "\n";
        return 2;
    }

    SceneSetup::SceneAssets assets(std::move(content));
    Engine::Scene scene(_options.seed);
    const SceneSetup::SceneBuilder builder(assets);
    scene.Load([&builder](Engine::Scene& s) { builder.Build(s); });

    for (int frame = 0; frame < 60; ++frame) scene.Tick(FrameSeconds);

    PrintStandingWalls(scene, out);
    return 0;
}

}  // namespace Quillo::App
