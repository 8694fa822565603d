// The main camera's fly-in as a small state machine: "Empty" until triggered, "MoveToTrackingCamera" while it
// glides from its menu pose to the tracking camera's pose, then "TrackingCamera". Stands in for an authored clip
// on the engine's animator.
#pragma once

#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "session/IStateAnimator.h"

namespace Quillo::SceneSetup {

class CameraFlyIn : public Engine::Component, public Session::IStateAnimator {
public:
    static constexpr const char* FinishedStateName = "TrackingCamera";

    // target: where the flight ends (the tracking camera's object); seconds: the flight's length.
    CameraFlyIn(Engine::GameObject* target, float seconds) : _target(target), _seconds(seconds) {}

    // The flight's length from the next flight on; 0 cuts straight to the tracking camera.
    void SetSeconds(float seconds) { _seconds = seconds > 0.0f ? seconds : 0.0f; }
    float Seconds() const { return _seconds; }

    void SetTrigger(const std::string& name) override;
    void SetBool(const std::string&, bool) override {}
    std::string CurrentStateName() const override { return _state; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Runs in the scene's animation phase: a trigger changes the state in the next update, as on an animator.
    void Advance();

    Engine::Ref<Engine::GameObject> _target;
    float _seconds;
    std::string _state = "Empty";
    bool _triggered = false;
    float _elapsed = 0.0f;
    glm::vec3 _fromPosition{0.0f};
    glm::quat _fromRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Engine::EventToken _phaseToken;
};

}  // namespace Quillo::SceneSetup
