/*
 * Picks one of two shared presets from the wall number and the count of picked forms, after Awake
 * has given both presets the scene registry.
 */
#include "walls/constructor/presets/WallPresetFactory.h"

#include "engine/RequiredRef.h"
#include "forms/InternalFormsPicker.h"
#include "session/ObjectsInScene.h"

namespace Quillo::Walls::Constructor::Presets {

void WallPresetFactory::SetObjectsInScene(SessionContainers::ObjectsInScene* objectsInScene) {
    _objectsInScene = objectsInScene;
}

void WallPresetFactory::SetInternalFormsPicker(Forms::InternalFormsPicker* picker) { _internalFormsPicker = picker; }

void WallPresetFactory::Awake() {
    Engine::RequireRef(*this, _objectsInScene, "objectsInScene");
    Engine::RequireRef(*this, _internalFormsPicker, "internalFormsPicker");
    Engine::RequireRef(*this, _commonWallPreset, "commonWallPreset");
    Engine::RequireRef(*this, _switchFormWallPreset, "switchFormWallPreset");
    SessionContainers::ObjectsInScene* objectsInScene = _objectsInScene.Get();
    // Without a registry neither preset is initialized, as Initialize takes it by reference.
    if (!objectsInScene) return;
    if (_commonWallPreset) _commonWallPreset->Initialize(*objectsInScene);
    if (_switchFormWallPreset) _switchFormWallPreset->Initialize(*objectsInScene);
}

// The common preset must be set before this is called, since it is the fallback for every other
// case.
WallPreset& WallPresetFactory::Get(int wallPoint) const {
    const Forms::InternalFormsPicker* picker = _internalFormsPicker.Get();
    // Strictly more than the minimum: 8 picked forms still give the common preset, 9 allow the
    // switch-form one.
    const bool manyPicked = picker && picker->PickedCount() > SwitchFormMinPickedCount;
    // A period below 1 would divide by zero; content refuses it, and here it means no switch-form walls.
    const bool onPeriod = _switchFormSpawnPeriod > 0 && wallPoint % _switchFormSpawnPeriod == 0;
    // With a period of 70 and 9 picked forms, walls 70 and 140 get the switch-form preset and wall
    // 71 the common one.
    if (onPeriod && manyPicked && _switchFormWallPreset) return *_switchFormWallPreset;
    return *_commonWallPreset;
}

}  // namespace Quillo::Walls::Constructor::Presets
