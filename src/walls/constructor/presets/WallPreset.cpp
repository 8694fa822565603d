/*
 * Prepares a preset for a scene, skipping the definer or the handler when it is absent.
 */
#include "walls/constructor/presets/WallPreset.h"

namespace Quillo::Walls::Constructor::Presets {

void WallPreset::Initialize(SessionContainers::ObjectsInScene& objectsInScene) {
    // Goes through the virtual accessors, not the fields, so a preset that overrides them has its
    // own objects initialized.
    if (auto* definer = InternalFormDefiner()) definer->Initialize(objectsInScene);
    if (auto* handler = WallEventsHandler()) handler->Initialize(objectsInScene);
}

}  // namespace Quillo::Walls::Constructor::Presets
