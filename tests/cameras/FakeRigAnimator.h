// A rig animation controller for tests: the state is set by the test, fired triggers are recorded.
#pragma once

#include <string>
#include <vector>

#include "cameras/ICameraRigAnimator.h"
#include "engine/Component.h"

namespace QuilloTest {

class FakeRigAnimator : public Quillo::Engine::Component, public Quillo::Cameras::ICameraRigAnimator {
public:
    void SetTrigger(std::string_view name) override { triggers.emplace_back(name); }
    std::string CurrentStateName() const override { return stateName; }
    std::string CurrentStateTag() const override { return stateTag; }

    void Enter(std::string name, std::string tag) {
        stateName = std::move(name);
        stateTag = std::move(tag);
    }

    std::string stateName = "Default";
    std::string stateTag = "Default";
    std::vector<std::string> triggers;
};

}  // namespace QuilloTest
