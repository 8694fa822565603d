/*
 * Writes the version label on request, looking up the text component on first use and keeping it
 * for later calls.
 */
#include "ui/Version.h"

#include "engine/RequiredRef.h"
#include "engine/ui/Text.h"

namespace Quillo::UI {

void Version::Awake() { Engine::RequireRef(*this, GetComponent<Engine::Ui::Text>(), "text"); }

void Version::ChangeText() {
    if (!_text) _text = GetComponent<Engine::Ui::Text>();
    if (auto* text = _text.Get()) text->SetText("ver. " + _version);
}

}  // namespace Quillo::UI
