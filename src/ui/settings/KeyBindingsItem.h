// The settings panel's key list: every action of the key table with its keys, a page at a time; a row pressed
// listens for the new key, and each change is stored at once.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/InputBindings.h"
#include "engine/Ref.h"

namespace Quillo::Engine {
class PreferenceStore;
struct KeyEvent;
namespace Ui {
class Button;
class Text;
}  // namespace Ui
}  // namespace Quillo::Engine

namespace Quillo::UI::PlayerSettings {

class KeyBindingsItem : public Engine::Component {
public:
    struct Row {
        Engine::Ref<Engine::Ui::Button> button;
        Engine::Ref<Engine::Ui::Text> action;
        Engine::Ref<Engine::Ui::Text> keys;
    };
    struct Settings {
        // The live table the screens read; must outlive the item. None: the list shows the defaults, unchangeable.
        Engine::InputBindings* bindings = nullptr;
        // Where the rebound keys are kept; none: they last until the game ends.
        Engine::PreferenceStore* preferences = nullptr;
        std::vector<Row> rows;  // one page
        Engine::Ref<Engine::Ui::Button> previousPage;
        Engine::Ref<Engine::Ui::Button> nextPage;
        Engine::Ref<Engine::Ui::Text> pageCaption;
        Engine::Ref<Engine::Ui::Button> reset;
        // The one line that tells what the last press did.
        Engine::Ref<Engine::Ui::Text> message;
    };
    explicit KeyBindingsItem(Settings settings);

    // The list's caption of an action ("FORM BUTTON 1") and of a key ("SHIFT+TAB").
    static std::string ActionCaption(Engine::InputAction action);
    static std::string KeyCaption(const std::string& key);

    // Starts listening for the action's new key; the same action again stops.
    void Listen(Engine::InputAction action);
    std::optional<Engine::InputAction> Listening() const { return _listening; }
    // Takes a key press while listening (true: the key is spent here, the screens must not hear it). Escape stops
    // listening and keeps the old key; a key the game cannot bind keeps listening.
    bool Capture(const Engine::KeyEvent& key);
    void ResetToDefaults();
    void ShowPage(int page);
    int Page() const { return _page; }
    int PageCount() const;
    const std::string& Message() const { return _message; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Store(std::string message);
    void SetMessage(std::string message);
    void ShowRows();
    std::string KeysOf(Engine::InputAction action) const;

    Settings _settings;
    Engine::InputBindings _unchangeable = Engine::InputBindings::Defaults();
    std::optional<Engine::InputAction> _listening;
    int _page = 0;
    std::string _message;
    std::vector<Engine::EventToken> _rowTokens;
    Engine::EventToken _previousToken;
    Engine::EventToken _nextToken;
    Engine::EventToken _resetToken;
};

}  // namespace Quillo::UI::PlayerSettings
