#include "scene/SceneAssets.h"

#include "scene/WallTemplate.h"

namespace Quillo::SceneSetup {

SceneAssets::SceneAssets()
    : _wallTemplate(MakeWallTemplate()),
      _commonWallPreset(std::make_unique<Walls::Constructor::Presets::WallPreset>()),
      _switchFormWallPreset(std::make_unique<Walls::Constructor::Presets::WallPreset>()) {
    _switchFormWallPreset->SetWallType(Walls::Constructor::WallTypes::SwitchFigure);
    _switchFormWallPreset->SetInternalForm(Forms::InternalForms::SwitchSphere);
}

}  // namespace Quillo::SceneSetup
