// The authored assets that outlive a scene: templates and wall presets, made once at start.
#pragma once

#include <memory>

#include "engine/ObjectTemplate.h"
#include "walls/Wall.h"
#include "walls/constructor/presets/WallPreset.h"

namespace Quillo::SceneSetup {

class SceneAssets {
public:
    SceneAssets();

    const Engine::TemplateOf<Walls::Wall>& WallTemplate() const { return _wallTemplate; }
    Walls::Constructor::Presets::WallPreset& CommonWallPreset() { return *_commonWallPreset; }
    Walls::Constructor::Presets::WallPreset& SwitchFormWallPreset() { return *_switchFormWallPreset; }

private:
    Engine::TemplateOf<Walls::Wall> _wallTemplate;
    std::unique_ptr<Walls::Constructor::Presets::WallPreset> _commonWallPreset;
    std::unique_ptr<Walls::Constructor::Presets::WallPreset> _switchFormWallPreset;
};

}  // namespace Quillo::SceneSetup
