// The tracking camera rig's view controller: a resting state "Default" and one state per alternative view (tagged
// "From"), each entered by its trigger with a short eased move of the view pivot; "ReturnToDefault" moves back
// through the untagged state "ReturnToDefault". Stands in for an authored clip on the engine's animator.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "cameras/ICameraRigAnimator.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"

namespace Quillo::SceneSetup {

class TrackingCameraRigController : public Engine::Component, public Cameras::ICameraRigAnimator {
public:
    struct Pose {
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    };
    struct View {
        std::string trigger;  // also the state's name
        Pose pose;
    };
    struct Settings {
        Engine::Transform* pivot = nullptr;  // the transform the views move, local to the rig
        Pose rest;
        std::vector<View> views;
        float moveSeconds = 0.8f;
    };
    static constexpr const char* DefaultState = "Default";
    static constexpr const char* ReturnState = "ReturnToDefault";

    explicit TrackingCameraRigController(Settings settings);

    void SetTrigger(std::string_view name) override;
    std::string CurrentStateName() const override { return _state; }
    std::string CurrentStateTag() const override;

    // Whether the pivot is still moving into the current state's pose.
    bool IsMoving() const { return _elapsed < _settings.moveSeconds; }

    // Raised with the new state's name at every state change, for traces.
    Engine::Event<std::string_view> OnStateChange;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Runs in the scene's animation phase, so a trigger changes the state in the next update, as on an animator.
    void Advance();
    void BeginMove(std::string state, const Pose& to);
    void SetState(std::string state);

    Settings _settings;
    Engine::Ref<Engine::GameObject> _pivotObject;
    std::string _state = DefaultState;
    std::optional<std::string> _trigger;
    Pose _from;
    Pose _to;
    float _elapsed = 0.0f;
    Engine::EventToken _phaseToken;
};

}  // namespace Quillo::SceneSetup
