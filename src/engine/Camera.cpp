/*
 * Picks the drawing camera in one pass over the scene.
 */
#include "engine/Camera.h"

#include "engine/Scene.h"

namespace Quillo::Engine {

const Camera* Camera::Drawing(Scene& scene) {
    const Camera* chosen = nullptr;
    // Enabled cameras with priorities 0, 5, 5 yield the second.
    for (const auto* camera : scene.FindAll<Camera>(false))
        if (camera->IsActiveAndEnabled() && (!chosen || camera->Priority() > chosen->Priority())) chosen = camera;
    return chosen;
}

}  // namespace Quillo::Engine
