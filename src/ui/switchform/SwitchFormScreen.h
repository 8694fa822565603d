// The form choice panel: a grid of forms, a countdown, and the row of forms picked so far.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ObjectTemplate.h"
#include "engine/Ref.h"
#include "forms/InternalForms.h"
#include "ui/switchform/SwitchFormAnimatorNames.h"
#include "ui/switchform/SwitchFormItem.h"

namespace Quillo::Forms {
class InternalFormModel;
}
namespace Quillo::Session {
class IStateAnimator;
}
namespace Quillo::UI::Common {
class BarTimerItem;
}
namespace Quillo::UI::Gameplay {
class SessionFormButtonContainer;
}

namespace Quillo::UI::SwitchForm {

class SwitchFormItem;

class SwitchFormScreen : public Engine::Component {
public:
    // The choice ends when this many forms are picked.
    static constexpr std::size_t PickedFormsCount = 4;
    static constexpr const char* ShowBoolName = SwitchFormAnimatorNames::ShowBoolName;
    // The show animation's event that starts the countdown once the panel has appeared.
    static constexpr const char* StartTimerEventName = SwitchFormAnimatorNames::StartTimerEventName;

    struct Settings {
        Engine::Ref<Engine::GameObject> chooseArea;
        // Outlives the scene.
        const Engine::TemplateOf<SwitchFormItem>* switchFormItemTemplate = nullptr;
        Engine::Ref<Common::BarTimerItem> barTimerItem;
        Engine::Ref<Gameplay::SessionFormButtonContainer> sessionFormButtonContainer;
        // The panel's show animation; it calls StartTimer once the panel has appeared. Without one the
        // countdown starts at once.
        Engine::Ref<Session::IStateAnimator> screenAnimator;
        float timerSeconds = 6.0f;
    };
    SwitchFormScreen() = default;
    explicit SwitchFormScreen(Settings settings);

    // Builds the grid for the models and starts the show animation.
    void Render(const std::vector<const Forms::InternalFormModel*>& internalForms, glm::vec4 figureColor);
    // Completes the choice: random forms of the grid not yet picked fill up to four, while any are left.
    void Switch();
    void StartTimer();

    const std::vector<Engine::Ref<SwitchFormItem>>& FormsInstances() const { return _formsInstances; }
    const std::vector<Forms::InternalForms>& PickedForms() const { return _pickedForms; }
    float TimerSeconds() const { return _settings.timerSeconds; }

    // The choice is complete: the picked forms in pick order (fewer than four when the grid ran out).
    Engine::Event<std::vector<Forms::InternalForms>> OnPickForms;

protected:
    void Awake() override;

private:
    void AddPickedFigure(Forms::InternalForms form);
    void AddToPicked(Forms::InternalForms form);
    bool IsPicked(Forms::InternalForms form) const;
    void Complete();

    Settings _settings;
    std::vector<Engine::Ref<SwitchFormItem>> _formsInstances;
    std::vector<Engine::EventToken> _pickTokens;
    std::vector<Forms::InternalForms> _pickedForms;
    Engine::EventToken _timerEndToken;
    bool _completing = false;
};

}  // namespace Quillo::UI::SwitchForm
