// Writes the camera's shakes to the scene's trace: when the shaker first moves the camera off its rest, and when
// the shake ends, with how far it went.
#pragma once

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace Quillo::Cameras {
class ShakeCamera;
}

namespace Quillo::SceneSetup {

class ShakeTracer : public Engine::Component {
public:
    explicit ShakeTracer(Cameras::ShakeCamera* shakeCamera) : _shakeCamera(shakeCamera) {}

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    Engine::Ref<Cameras::ShakeCamera> _shakeCamera;
    glm::vec3 _rest{0.0f};
    bool _moving = false;
    float _maxOffset = 0.0f;
};

}  // namespace Quillo::SceneSetup
