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
    std::transform(caption.begin(), caption.end(), caption.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return caption;
}

void FormButtonKeyHints::LateUpdate() {
    const auto* buttons = _settings.buttons.Get();
    if (!buttons) return;
    const bool keyboard = GetScene().Input().LastDevice() == Engine::InputDevice::Keyboard;
    const Engine::InputBindings& keys = _settings.keyBindings ? *_settings.keyBindings : _defaultKeys;
    const auto elements = buttons->Elements();
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (!elements[i]) continue;
        auto* hint = elements[i]->GetGameObject().FindChild(FormButtonParts::KeyHint);
        if (!hint) continue;
        // Hidden without a keyboard: its caption is set again before it shows.
        if (!keyboard) {
            hint->SetActive(false);
            continue;
        }
        const auto action =
            static_cast<Engine::InputAction>(static_cast<int>(Engine::InputAction::FormButton1) + static_cast<int>(i));
        const auto key = i < 4 ? keys.MainKey(action) : std::nullopt;
        hint->SetActive(key.has_value());
        if (!key) continue;
        if (const auto texts = hint->GetComponentsInChildren<Engine::Ui::Text>(true); !texts.empty())
            texts.front()->SetText(KeyCaption(*key));
    }
}

}  // namespace Quillo::UI::Gameplay
