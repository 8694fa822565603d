/*
 * Each frame, compares the spawned figure's form with the form of every button and switches each
 * button's highlight child on or off to match. The container's button and form lists are read in
 * parallel by index, and _marks follows the same order as a cache of the highlight objects.
 */
#include "ui/gameplay/CurrentFormHighlight.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/RequiredRef.h"
#include "player/PlayerFigureSpawner.h"
#include "player/figures/Figure.h"
#include "ui/common/PointerDownButton.h"
#include "ui/gameplay/FormButtonParts.h"
#include "ui/gameplay/SessionFormButtonContainer.h"

namespace Quillo::UI::Gameplay {

CurrentFormHighlight::CurrentFormHighlight(Settings settings) : _settings(std::move(settings)) {}

void CurrentFormHighlight::Awake() {
    Engine::RequireRef(*this, _settings.buttons, "buttons");
    Engine::RequireRef(*this, _settings.playerFigureSpawner, "playerFigureSpawner");
}

void CurrentFormHighlight::LateUpdate() {
    const auto* buttons = _settings.buttons.Get();
    const auto* spawner = _settings.playerFigureSpawner.Get();
    if (!buttons || !spawner) return;
    const auto* figure = spawner->SpawnedFigure();
    const auto current = figure ? figure->InternalForm() : Forms::InternalForms::None;
    const auto& elements = buttons->ElementRefs();
    const auto& forms = buttons->ElementForms();
    // A change in the number of buttons drops the whole cache; a button replaced at the same index
    // is caught below by its pointer.
    if (_marks.size() != elements.size()) _marks.assign(elements.size(), {});
    for (std::size_t i = 0; i < elements.size() && i < forms.size(); ++i) {
        const Common::PointerDownButton* button = elements[i].Get();
        if (!button) continue;
        Mark& cached = _marks[i];
        if (cached.button != button || !cached.object) {
            cached.button = button;
            cached.object = button->GetGameObject().FindChild(FormButtonParts::Highlight);
        }
        if (Engine::GameObject* mark = cached.object.Get())
            mark->SetActive(forms[i] == current && current != Forms::InternalForms::None);
    }
}

}  // namespace Quillo::UI::Gameplay
