#include "forms/definers/core/InternalFormDefiner.h"

#include "forms/SessionFormsSettings.h"
#include "session/ObjectsInScene.h"

namespace Quillo::Forms::Definers::Core {

void InternalFormDefiner::Initialize(SessionContainers::ObjectsInScene& objectsInScene) {
    _sessionFormsSettings = objectsInScene.SessionFormsSettings();
    VirtualInitialize(objectsInScene);
}

}  // namespace Quillo::Forms::Definers::Core
