/*
 * Requests scene reloads, optionally leaving a wish for the next scene.
 */
#include "session/SceneHelper.h"

#include "engine/Scene.h"
#include "session/RestartRequest.h"

namespace Quillo::Helpers {

void SceneHelper::RestartScene() {
    if (HasScene()) GetScene().RequestReload();
}

void SceneHelper::RestartIntoRun() {
    // Written to the request because this component does not survive the reload.
    if (_request) _request->startRunOnLoad = true;
    RestartScene();
}

}  // namespace Quillo::Helpers
