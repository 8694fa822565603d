/*
 * Each points change above zero refills a countdown, _left, which Update runs down to 0. Apply
 * derives both the scale and the tint from that one value, so a pass during a punch simply
 * restarts it from the top.
 */
#include "ui/gameplay/PassReactionItem.h"

#include <algorithm>

#include "engine/RequiredRef.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "session/SessionPointsCounter.h"

namespace Quillo::UI::Gameplay {

void PassReactionItem::Awake() {
    Engine::RequireRef(*this, _settings.pointsCounter, "pointsCounter");
    _graphic = GetComponent<Engine::Ui::Graphic>();
    // Read once, before any punch tints the graphic; Apply blends from this colour and returns to
    // it.
    if (auto* graphic = _graphic.Get()) _restColor = graphic->Color();
}

void PassReactionItem::Start() {
    if (auto* counter = _settings.pointsCounter.Get())
        _pointsToken = counter->OnPointsChange.Subscribe([this] { React(); });
}

void PassReactionItem::OnDestroy() {
    if (auto* counter = _settings.pointsCounter.Get()) counter->OnPointsChange.Unsubscribe(&_pointsToken);
}

float PassReactionItem::Punch() const {
    // A settle time of 0 or less turns the punch off and avoids the division.
    return _settings.settleSeconds > 0.0f ? std::clamp(_left / _settings.settleSeconds, 0.0f, 1.0f) : 0.0f;
}

void PassReactionItem::React() {
    // The points going back to 0 at the run's teardown is no pass.
    const auto* counter = _settings.pointsCounter.Get();
    if (!counter || counter->Points() <= 0 || !IsActiveAndEnabled()) return;
    _left = _settings.settleSeconds;
    Apply();
}

void PassReactionItem::Update() {
    if (_left <= 0.0f) return;
    _left = std::max(0.0f, _left - GetScene().GetTime().DeltaTime());
    Apply();
}

void PassReactionItem::OnDisable() {
    // Snaps back to rest, so the object is not left enlarged or tinted while disabled.
    _left = 0.0f;
    Apply();
}

void PassReactionItem::Apply() {
    const float punch = Punch();
    // Eased so the number jumps up at once and settles softly.
    const float eased = punch * punch;
    // Halfway through, punch 0.5 is eased to 0.25, and a punchScale of 1.3 gives a scale of 1.075.
    GetTransform().SetLocalScale(glm::vec3(1.0f + (_settings.punchScale - 1.0f) * eased));
    if (auto* graphic = _graphic.Get()) graphic->SetColor(glm::mix(_restColor, _settings.tint, eased));
}

}  // namespace Quillo::UI::Gameplay
