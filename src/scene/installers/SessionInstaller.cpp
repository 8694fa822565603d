/*
 * Makes the components that carry one run and wires them. The dispatcher listens to the state
 * provider and relays its transitions to handlers; the points counter is given the save store.
 */
#include "scene/installers/SessionInstaller.h"

#include "session/ObjectsInScene.h"
#include "session/PauseController.h"
#include "session/SessionObjects.h"
#include "session/SessionPointsCounter.h"
#include "session/SessionStateProvider.h"

namespace Quillo::SceneSetup {

SessionHandles InstallSession(const SceneLayout& layout, const SceneStores& stores) {
    SessionHandles session;
    session.provider = &layout.sessionStateProvider.AddComponent<Session::SessionStateProvider>();
    session.objectsInScene = &layout.objectsInScene.AddComponent<SessionContainers::ObjectsInScene>();
    session.dispatcher = &layout.sessionObjects.AddComponent<SessionContainers::SessionObjects>();
    // The dispatcher subscribes in its Awake, so it needs the provider before it wakes.
    session.dispatcher->SetSessionStateProvider(session.provider);
    session.pointsCounter = &layout.pointsCounter.AddComponent<Session::SessionPointsCounter>();
    session.pointsCounter->SetSaveDataRepository(stores.saveData);
    // Made without a screen switcher, which its Awake requires: SetUIController has to supply one
    // before then.
    session.pauseController = &layout.pauseController.AddComponent<Session::PauseController>();
    return session;
}

}  // namespace Quillo::SceneSetup
