/*
 * Binds a definer to a scene's components. The form set is taken before VirtualInitialize runs, so
 * a derived rule can already use it there; Define relies on both.
 */
#include "forms/definers/core/InternalFormDefiner.h"

#include "engine/RequiredRef.h"
#include "forms/SessionFormsSettings.h"
#include "session/ObjectsInScene.h"

namespace Quillo::Forms::Definers::Core {

void InternalFormDefiner::Initialize(SessionContainers::ObjectsInScene& objectsInScene) {
    _sessionFormsSettings = objectsInScene.SessionFormsSettings();
    Engine::RequireRef("InternalFormDefiner", _sessionFormsSettings, "sessionFormsSettings");
    VirtualInitialize(objectsInScene);
}

}  // namespace Quillo::Forms::Definers::Core
