// The panel of form buttons: one press-down button per form of a set, each asking for a figure of its form.
#pragma once

#include <span>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ObjectTemplate.h"
#include "engine/Ref.h"
#include "forms/InternalForms.h"
#include "ui/gameplay/GameplayAnimatorNames.h"

namespace Quillo::Player {
class PlayerFigureSpawner;
}
namespace Quillo::Forms {
class InternalFormData;
}
namespace Quillo::Configurations {
class SessionFormsSettings;
}
namespace Quillo::Colors {
class ColorPalletePicker;
}
namespace Quillo::UI {
class UIScreenSwitcher;
namespace Common {
class PointerDownButton;
}
}  // namespace Quillo::UI

namespace Quillo::UI::Gameplay {

class SessionFormButtonContainer : public Engine::Component {
public:
    // The buttons' animation triggers: fade in on entering play, stand still on coming back from the pause.
    static constexpr const char* FadeTrigger = GameplayAnimatorNames::FadeTrigger;
    static constexpr const char* IdleTrigger = GameplayAnimatorNames::IdleTrigger;

    struct Settings {
        Engine::Ref<Player::PlayerFigureSpawner> playerFigureSpawner;
        // Builds one button; outlives the scene.
        const Engine::TemplateOf<Common::PointerDownButton>* buttonTemplate = nullptr;
        Engine::Ref<Forms::InternalFormData> formData;
        Engine::Ref<Configurations::SessionFormsSettings> sessionFormsSettings;
        Engine::Ref<Colors::ColorPalletePicker> colorPalletePicker;
        Engine::Ref<UIScreenSwitcher> screenSwitcher;
        // Follow the run's form set automatically. A row that does not (it only shows forms) needs no player
        // figure spawner, session forms settings or screen switcher.
        bool updateOnChangeForms = true;
    };
    SessionFormButtonContainer() = default;
    explicit SessionFormButtonContainer(Settings settings);

    // Rebuilds the panel: one button per form, in the order the form data returns them.
    void InitializePanel(std::span<const Forms::InternalForms> internalForms);
    void DestroyElements();

    // The buttons in panel order (none for a button destroyed at the end of this frame).
    std::vector<Common::PointerDownButton*> Elements() const;
    // The same buttons as references, for per-frame readers that should not copy them.
    const std::vector<Engine::Ref<Common::PointerDownButton>>& ElementRefs() const { return _elements; }
    // The form each button asks for, in panel order.
    const std::vector<Forms::InternalForms>& ElementForms() const { return _elementForms; }

    // Raised after the panel has been rebuilt, for the look that the scene gives each button.
    Engine::Event<Common::PointerDownButton&, Forms::InternalForms> OnElementCreated;

protected:
    void Awake() override;
    // The buttons come back still after a pause and fade in on a fresh start.
    void OnEnable() override;
    void OnDestroy() override;

private:
    Settings _settings;
    std::vector<Engine::Ref<Common::PointerDownButton>> _elements;
    std::vector<Forms::InternalForms> _elementForms;
    Engine::EventToken _changeFormsToken;
};

}  // namespace Quillo::UI::Gameplay
