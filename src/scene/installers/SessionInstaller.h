// Installs the run's state, the registry of shared objects, the dispatcher, the points counter and the pause.
#pragma once

#include "scene/SceneOptions.h"
#include "scene/installers/SceneLayout.h"

namespace Quillo::Session {
class PauseController;
class SessionPointsCounter;
class SessionStateProvider;
}  // namespace Quillo::Session
namespace Quillo::SessionContainers {
class ObjectsInScene;
class SessionObjects;
}  // namespace Quillo::SessionContainers

namespace Quillo::SceneSetup {

struct SessionHandles {
    Session::SessionStateProvider* provider = nullptr;
    SessionContainers::ObjectsInScene* objectsInScene = nullptr;
    SessionContainers::SessionObjects* dispatcher = nullptr;
    Session::SessionPointsCounter* pointsCounter = nullptr;
    Session::PauseController* pauseController = nullptr;
};

SessionHandles InstallSession(const SceneLayout& layout, const SceneStores& stores);

}  // namespace Quillo::SceneSetup
