// Builds the game's one scene: lays out its objects in authored order and has each subsystem's installer fill them.
#pragma once

#include <utility>

#include "engine/Scene.h"
#include "scene/SceneAssets.h"
#include "scene/SceneOptions.h"
#include "scene/installers/AnalyticsInstaller.h"

namespace Quillo::SceneSetup {

class SceneBuilder {
public:
    explicit SceneBuilder(SceneAssets& assets, SceneOptions options = {})
        : _assets(assets), _options(std::move(options)) {}

    // Builds one scene; every scene a builder builds after the first is a reload of the same game.
    void Build(Engine::Scene& scene);

private:
    SceneAssets& _assets;
    SceneOptions _options;
    // The keepers of the outside SDKs outlive reloads: only the first scene's copies stay.
    KeepersLoaded _keepers;
};

}  // namespace Quillo::SceneSetup
