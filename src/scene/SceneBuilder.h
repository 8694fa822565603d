// Builds the game's one scene in authored order and wires the references between its components.
#pragma once

#include "engine/Scene.h"
#include "scene/SceneAssets.h"

namespace Quillo::SceneSetup {

class SceneBuilder {
public:
    explicit SceneBuilder(SceneAssets& assets) : _assets(assets) {}

    void Build(Engine::Scene& scene) const;

private:
    SceneAssets& _assets;
};

}  // namespace Quillo::SceneSetup
