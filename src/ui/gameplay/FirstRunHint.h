// The first-run hint over the form buttons: what the buttons do and which keys press them, shown until the player
// has passed a few walls once (remembered in the preferences as "FIRST_RUN_HINT_DONE").
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/InputBindings.h"
#include "engine/Ref.h"
#include "ui/common/UiBuild.h"

namespace Quillo::Engine {
class PreferenceStore;
}
namespace Quillo::Engine::Ui {
class Text;
}
namespace Quillo::Session {
class SessionPointsCounter;
}

namespace Quillo::UI::Gameplay {

class FirstRunHint : public Engine::Component {
public:
    static constexpr const char* DoneKey = "FIRST_RUN_HINT_DONE";

    struct Settings {
        // Where the hint remembers it is no longer needed; it outlives the scene. None: shown in every run.
        Engine::PreferenceStore* preferences = nullptr;
        Engine::Ref<Session::SessionPointsCounter> pointsCounter;
        // The live key table the hint names the keys from; it outlives the scene. None: the default keys.
        const Engine::InputBindings* keyBindings = nullptr;
        Engine::Ref<Engine::Ui::Text> text;
        // What shows the hint (a child of the hint's object); hidden for good once the hint is done.
        Engine::Ref<Engine::GameObject> content;
        // Walls passed in one run after which the player knows the game.
        int wallsToLearn = 3;
    };
    FirstRunHint() = default;
    explicit FirstRunHint(Settings settings);

    // The hint's words with the keys of the table.
    static std::string HintText(const Engine::InputBindings& keys);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void HandlePoints();
    void Show(bool on);

    Settings _settings;
    Engine::InputBindings _defaultKeys = Engine::InputBindings::Defaults();
    Engine::EventToken _pointsToken;
    bool _done = false;
};

// The hint's strip just above the form buttons, on the gameplay panel.
FirstRunHint& BuildFirstRunHint(Engine::GameObject& panel, FirstRunHint::Settings settings, const Build::Theme& theme);

}  // namespace Quillo::UI::Gameplay
