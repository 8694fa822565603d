// Chooses the preset of a wall from its number.
#pragma once

#include "engine/Component.h"
#include "walls/constructor/presets/WallPreset.h"

namespace Quillo::Walls::Constructor::Presets {

class WallPresetFactory : public Engine::Component {
public:
    void SetCommonWallPreset(WallPreset* preset) { _commonWallPreset = preset; }
    void SetSwitchFormWallPreset(WallPreset* preset) { _switchFormWallPreset = preset; }
    void SetSwitchFormSpawnPeriod(int period) { _switchFormSpawnPeriod = period; }

    WallPreset& Get(int wallPoint) const;

private:
    WallPreset* _commonWallPreset = nullptr;
    WallPreset* _switchFormWallPreset = nullptr;
    int _switchFormSpawnPeriod = 70;
};

}  // namespace Quillo::Walls::Constructor::Presets
