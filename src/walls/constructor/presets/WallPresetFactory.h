// Chooses the preset of a wall from its number, and points both presets at the scene when created.
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "walls/constructor/presets/WallPreset.h"

namespace Quillo::SessionContainers {
class ObjectsInScene;
}
namespace Quillo::Forms {
class InternalFormsPicker;
}

namespace Quillo::Walls::Constructor::Presets {

class WallPresetFactory : public Engine::Component {
public:
    // More picked forms than this are needed before switch-form walls appear.
    static constexpr int SwitchFormMinPickedCount = 8;

    void SetObjectsInScene(SessionContainers::ObjectsInScene* objectsInScene);
    void SetInternalFormsPicker(Forms::InternalFormsPicker* picker);
    // The presets are authored assets that outlive the scene; the factory only points at them.
    void SetCommonWallPreset(WallPreset* preset) { _commonWallPreset = preset; }
    void SetSwitchFormWallPreset(WallPreset* preset) { _switchFormWallPreset = preset; }
    void SetSwitchFormSpawnPeriod(int period) { _switchFormSpawnPeriod = period; }
    int SwitchFormSpawnPeriod() const { return _switchFormSpawnPeriod; }

    // The switch-form preset for a wall number divisible by the period once more than eight forms are
    // picked; the common preset otherwise.
    WallPreset& Get(int wallPoint) const;

protected:
    void Awake() override;

private:
    Engine::Ref<SessionContainers::ObjectsInScene> _objectsInScene;
    Engine::Ref<Forms::InternalFormsPicker> _internalFormsPicker;
    WallPreset* _commonWallPreset = nullptr;
    WallPreset* _switchFormWallPreset = nullptr;
    int _switchFormSpawnPeriod = 70;
};

}  // namespace Quillo::Walls::Constructor::Presets
