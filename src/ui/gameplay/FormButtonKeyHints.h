// Shows on each form button the key that presses it, while the player uses the keyboard: from a key press on,
// until the next touch or click.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/InputBindings.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

namespace Quillo::UI::Gameplay {

class SessionFormButtonContainer;

class FormButtonKeyHints : public Engine::Component {
public:
    struct Settings {
        Engine::Ref<SessionFormButtonContainer> buttons;
        // The live key table; it outlives the scene. None: the default keys.
        const Engine::InputBindings* keyBindings = nullptr;
    };
    FormButtonKeyHints() = default;
    explicit FormButtonKeyHints(Settings settings);

    // The caption of a key name as the hint shows it ("q" reads "Q", "space" reads "SPACE").
    static std::string KeyCaption(const std::string& key);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    // A button's hint object and its caption's text, found once per button rather than on every frame, and the
    // caption read from the key table, read again only when the table changes.
    struct Hint {
        const Engine::Component* button = nullptr;
        Engine::Ref<Engine::GameObject> object;
        Engine::Ref<Engine::Ui::Text> text;
        const Engine::InputBindings* keys = nullptr;
        std::uint64_t keysRevision = 0;
        bool captionKnown = false;
        std::optional<std::string> caption;
    };

    Settings _settings;
    Engine::InputBindings _defaultKeys = Engine::InputBindings::Defaults();
    std::vector<Hint> _hints;
};

}  // namespace Quillo::UI::Gameplay
