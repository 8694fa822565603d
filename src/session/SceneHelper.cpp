#include "session/SceneHelper.h"

#include "engine/Scene.h"

namespace Quillo::Helpers {

void SceneHelper::RestartScene() {
    if (HasScene()) GetScene().RequestReload();
}

}  // namespace Quillo::Helpers
