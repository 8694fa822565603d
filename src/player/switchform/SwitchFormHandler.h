// Gives the run a new form set when the figure arrives at a switch-form wall, then lets the run fly on.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "forms/InternalForms.h"
#include "session/interfaces/IEndSessionHandler.h"
#include "session/interfaces/IStartSessionHandler.h"

namespace Quillo::Move {
class PlayerMover;
}
namespace Quillo::Player {
class PlayerFigureSpawner;
}
namespace Quillo::Forms {
class InternalFormsChanger;
}
namespace Quillo::Configurations {
class SessionFormsSettings;
}
namespace Quillo::Forms {
class InternalFormData;
}
namespace Quillo::Colors {
class ColorPalletePicker;
}
namespace Quillo::UI {
class UIScreenSwitcher;
namespace SwitchForm {
class SwitchFormScreen;
}
}  // namespace Quillo::UI

namespace Quillo::SwitchForm {

class SwitchFormHandler : public Engine::Component,
                          public Session::Interfaces::IStartSessionHandler,
                          public Session::Interfaces::IEndSessionHandler {
public:
    // Forms offered on the choice screen.
    static constexpr int FormsCount = 9;

    struct Settings {
        Engine::Ref<Move::PlayerMover> playerMover;
        Engine::Ref<Player::PlayerFigureSpawner> playerFigureSpawner;
        Engine::Ref<Forms::InternalFormsChanger> internalFormsChanger;
        Engine::Ref<Configurations::SessionFormsSettings> sessionFormsSettings;
        Engine::Ref<Forms::InternalFormData> internalFormData;
        Engine::Ref<Colors::ColorPalletePicker> colorPalletePicker;
        Engine::Ref<UI::UIScreenSwitcher> screenSwitcher;
        Engine::Ref<UI::SwitchForm::SwitchFormScreen> switchFormScreen;
    };
    SwitchFormHandler() = default;
    explicit SwitchFormHandler(Settings settings);

    // Skip the choice screen and draw the new set at random.
    bool RandomAllFigures() const { return _randomAllFigures; }
    void SetRandomAllFigures(bool random) { _randomAllFigures = random; }

    // The choice screen and what it needs, for scenes that author the screens after the handler.
    void SetChoiceScreen(Forms::InternalFormData* formData, Colors::ColorPalletePicker* palettePicker,
                         UI::UIScreenSwitcher* screenSwitcher, UI::SwitchForm::SwitchFormScreen* switchFormScreen);

    // Listens for arrivals at switch-form walls while a run is started.
    void HandleStart() override;
    void HandleEnd() override;

    // The player's choice from the screen: the forms become the set, a figure of one of them flies on.
    void SwitchForms(std::vector<Forms::InternalForms> forms);
    // One form in place of the figure's current one.
    void SwitchForm(Forms::InternalForms form);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The figure stands on a switch-form wall with every body at rest.
    void StartSwitchForm();
    // The random mode: a new set drawn from the picked forms.
    void SwitchForms();
    // Shows the form choice screen and waits for its pick; false when the scene has no choice screen, so the
    // run takes the random path rather than halting on the wall.
    bool StartFormChoice();
    // A figure of a uniformly random form of the current set.
    void SpawnRandomFormOfSet();
    void ReturnToGameplay();
    // One trace line with the run's new set.
    void TraceSet(const char* how) const;

    Settings _settings;
    bool _randomAllFigures = false;
    Engine::EventToken _reachWallToken;
    Engine::EventToken _pickFormsToken;
};

}  // namespace Quillo::SwitchForm
