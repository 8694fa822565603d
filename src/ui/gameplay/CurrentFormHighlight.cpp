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
    const auto elements = buttons->Elements();
    const auto& forms = buttons->ElementForms();
    for (std::size_t i = 0; i < elements.size() && i < forms.size(); ++i) {
        if (!elements[i]) continue;
        if (auto* mark = elements[i]->GetGameObject().FindChild(FormButtonParts::Highlight))
            mark->SetActive(forms[i] == current && current != Forms::InternalForms::None);
    }
}

}  // namespace Quillo::UI::Gameplay
