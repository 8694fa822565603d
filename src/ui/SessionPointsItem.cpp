/*
 * Shows a points counter's value with a suffix. Start takes the text, draws once and then
 * subscribes, so later changes redraw it without polling. The subscription lasts until OnDestroy,
 * so the text also follows changes while hidden.
 */
#include "ui/SessionPointsItem.h"

#include <utility>

#include "engine/RequiredRef.h"
#include "engine/ui/Text.h"
#include "session/SessionPointsCounter.h"

namespace Quillo::UI {

SessionPointsItem::SessionPointsItem(Session::SessionPointsCounter* counter, std::string afterPointsText)
    : _sessionPointsController(counter), _afterPointsText(std::move(afterPointsText)) {}

void SessionPointsItem::Awake() {
    Engine::RequireRef(*this, _sessionPointsController, "sessionPointsController");
    Engine::RequireRef(*this, GetComponent<Engine::Ui::Text>(), "text");
}

void SessionPointsItem::Start() {
    _pointsCount = GetComponent<Engine::Ui::Text>();
    Refresh();
    if (auto* counter = _sessionPointsController.Get())
        _pointsToken = counter->OnPointsChange.Subscribe([this] { Refresh(); });
}

void SessionPointsItem::OnDestroy() {
    // The callback holds this object's pointer, so it must be removed before the object goes.
    if (auto* counter = _sessionPointsController.Get()) counter->OnPointsChange.Unsubscribe(&_pointsToken);
}

void SessionPointsItem::Refresh() const {
    auto* text = _pointsCount.Get();
    const auto* counter = _sessionPointsController.Get();
    if (!text || !counter) return;
    // With 12 points and the suffix " pts" the text reads "12 pts".
    text->SetText(std::to_string(counter->Points()) + _afterPointsText);
}

}  // namespace Quillo::UI
