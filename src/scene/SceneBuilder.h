// Builds the game's one scene in authored order and wires the references between its components.
#pragma once

#include <utility>

#include "engine/Scene.h"
#include "scene/SceneAssets.h"
#include "scene/SceneOptions.h"

namespace Quillo::SceneSetup {

class SceneBuilder {
public:
    explicit SceneBuilder(SceneAssets& assets, SceneOptions options = {})
        : _assets(assets), _options(std::move(options)) {}

    void Build(Engine::Scene& scene) const;

private:
    SceneAssets& _assets;
    SceneOptions _options;
};

}  // namespace Quillo::SceneSetup
