/*
 * Each LateUpdate goes over the container's buttons, finds every button's key-hint child, shows it
 * only while the last input device was the keyboard, and captions it with the key bound to that
 * button's place in the row. The lookups and captions are kept per slot in _hints, so a frame in
 * which nothing changed searches no children and rebuilds no text.
 */
#include "ui/gameplay/FormButtonKeyHints.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/InputBindings.h"
#include "engine/RequiredRef.h"
#include "engine/Scene.h"
#include "engine/ui/Text.h"
#include "ui/common/PointerDownButton.h"
#include "ui/gameplay/FormButtonParts.h"
#include "ui/gameplay/SessionFormButtonContainer.h"

namespace Quillo::UI::Gameplay {

FormButtonKeyHints::FormButtonKeyHints(Settings settings) : _settings(std::move(settings)) {}

void FormButtonKeyHints::Awake() { Engine::RequireRef(*this, _settings.buttons, "buttons"); }

std::string FormButtonKeyHints::KeyCaption(const std::string& key) {
    std::string caption = key;
    // The character goes through unsigned char because toupper is undefined for negative values.
    std::transform(caption.begin(), caption.end(), caption.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return caption;
}

void FormButtonKeyHints::LateUpdate() {
    const auto* buttons = _settings.buttons.Get();
    if (!buttons) return;
    const bool keyboard = GetScene().Input().LastDevice() == Engine::InputDevice::Keyboard;
    const Engine::InputBindings& keys = _settings.keyBindings ? *_settings.keyBindings : _defaultKeys;
    const auto& elements = buttons->ElementRefs();
    // Slots match buttons by index, so a changed count drops the whole cache.
    if (_hints.size() != elements.size()) _hints.assign(elements.size(), {});
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const Common::PointerDownButton* button = elements[i].Get();
        if (!button) continue;
        Hint& cached = _hints[i];
        // A slot is looked up again when its button was replaced or its hint object is gone.
        // Clearing it also resets captionKnown, so the new text gets its caption below.
        if (cached.button != button || !cached.object) {
            cached = {};
            cached.button = button;
            cached.object = button->GetGameObject().FindChild(FormButtonParts::KeyHint);
            if (Engine::GameObject* found = cached.object.Get())
                if (const auto texts = found->GetComponentsInChildren<Engine::Ui::Text>(true); !texts.empty())
                    cached.text = texts.front();
        }
        Engine::GameObject* hint = cached.object.Get();
        if (!hint) continue;
        // Hidden without a keyboard: its caption is set again before it shows.
        if (!keyboard) {
            hint->SetActive(false);
            continue;
        }
        const bool stale = !cached.captionKnown || cached.keys != &keys || cached.keysRevision != keys.Revision();
        if (stale) {
            const auto action = static_cast<Engine::InputAction>(static_cast<int>(Engine::InputAction::FormButton1) +
                                                                 static_cast<int>(i));
            // Button index 2 reads the action two after FormButton1. From index 4 on no key is
            // asked for, so those hints stay hidden.
            const auto key = i < 4 ? keys.MainKey(action) : std::nullopt;
            cached.caption = key ? std::optional<std::string>(KeyCaption(*key)) : std::nullopt;
            cached.keys = &keys;
            cached.keysRevision = keys.Revision();
        }
        hint->SetActive(cached.caption.has_value());
        if (stale && cached.caption)
            if (Engine::Ui::Text* text = cached.text.Get()) text->SetText(*cached.caption);
        cached.captionKnown = true;
    }
}

}  // namespace Quillo::UI::Gameplay
