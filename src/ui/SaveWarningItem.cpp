/*
 * Asks its source for a failure reason on enabling and on each update, and shows it as a line.
 */
#include "ui/SaveWarningItem.h"

#include "engine/RequiredRef.h"
#include "engine/ui/Text.h"

namespace Quillo::UI {

void SaveWarningItem::Awake() { Engine::RequireRef(*this, GetComponent<Engine::Ui::Text>(), "text"); }

void SaveWarningItem::Refresh() {
    if (!_text) _text = GetComponent<Engine::Ui::Text>();
    Engine::Ui::Text* text = _text.Get();
    if (text == nullptr) return;
    const auto reason = _source ? _source() : std::nullopt;
    std::string line = reason ? "progress not saved: " + *reason : std::string();
    // The text is touched just when the line changes, although this runs every frame.
    if (line == _shown) return;
    _shown = std::move(line);
    text->SetText(_shown);
}

}  // namespace Quillo::UI
