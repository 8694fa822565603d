// The automatic player's hand on the form choice screen: it taps the first four forms of the grid, one at a time.
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace Quillo::UI::SwitchForm {
class SwitchFormScreen;
}

namespace Quillo::Tests {

class AutoSwitchFormChooser : public Engine::Component {
public:
    // Scaled seconds between two taps, about a person's pace.
    static constexpr float TapSeconds = 0.3f;

    explicit AutoSwitchFormChooser(UI::SwitchForm::SwitchFormScreen* screen);

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::Ref<UI::SwitchForm::SwitchFormScreen> _screen;
    float _sinceLastTap = 0.0f;
};

}  // namespace Quillo::Tests
