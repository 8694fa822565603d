// Jitters its camera's local position from one random point to the next within a sphere around the origin.
#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "engine/Component.h"

namespace Quillo::Cameras {

class ShakeCamera : public Engine::Component {
public:
    struct Settings {
        float speed = 5.0f;
        float shakePower = 0.7f;
    };
    ShakeCamera() = default;
    explicit ShakeCamera(const Settings& settings) : _settings(settings) {}

    // Asks for a shake; while shaking is switched off the request is kept but the camera stays still.
    void Shake(float shakePower, float speed);
    // Stops where the camera stands; the next shake picks a fresh target.
    void StopShake();
    // The player's screen-shake switch. Off puts the camera back where it rests and keeps it there through every
    // request; on again resumes a shake still asked for.
    void SetShakeAllowed(bool allowed);
    bool ShakeAllowed() const { return _allowed; }

    bool IsShaking() const { return _shakeCamera && _allowed; }
    float Speed() const { return _settings.speed; }
    float ShakePower() const { return _settings.shakePower; }
    const std::optional<glm::vec3>& ShakedPosition() const { return _shakedPosition; }

protected:
    void Awake() override;
    void Update() override;

private:
    Settings _settings;
    Engine::Transform* _camTransform = nullptr;
    std::optional<glm::vec3> _shakedPosition;
    // Where the camera rests, taken at Awake.
    glm::vec3 _restPosition{0.0f};
    bool _shakeCamera = false;
    bool _allowed = true;
};

}  // namespace Quillo::Cameras
