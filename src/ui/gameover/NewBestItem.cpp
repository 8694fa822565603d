/*
 * Decides on each enable whether the badge is shown, by asking the points counter if the run beat
 * the record, and then drives the badge's scale from one elapsed time. OnEnable restarts that
 * time, and Update advances it while the badge is visible. Animate turns it into a pop followed by
 * an endless pulse.
 */
#include "ui/gameover/NewBestItem.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/GameObject.h"
#include "engine/RequiredRef.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "session/SessionPointsCounter.h"

namespace Quillo::UI::GameOver {
namespace {

// The pop starts large and lands on its size; the pulse after it breathes a few percent.
constexpr float PopStartScale = 2.2f;
// The scale swings between 0.96 and 1.04, one swing taking about 0.83 seconds.
constexpr float PulseDepth = 0.04f;
constexpr float PulseHertz = 1.2f;

}  // namespace

NewBestItem::NewBestItem(Settings settings) : _settings(std::move(settings)) {}

void NewBestItem::Awake() {
    Engine::RequireRef(*this, _settings.pointsCounter, "pointsCounter");
    Engine::RequireRef(*this, _settings.badge, "badge");
}

void NewBestItem::OnEnable() {
    const auto* counter = _settings.pointsCounter.Get();
    const bool beaten = counter && counter->BeatRecord();
    if (auto* badge = _settings.badge.Get()) badge->SetActive(beaten);
    _elapsed = 0.0f;
    // Applied at once so the badge does not appear at the scale left from its last showing.
    Animate();
}

bool NewBestItem::IsShown() const {
    const auto* badge = _settings.badge.Get();
    return badge && badge->ActiveInHierarchy();
}

void NewBestItem::Update() {
    if (!IsShown()) return;
    _elapsed += GetScene().GetTime().DeltaTime();
    Animate();
}

void NewBestItem::Animate() {
    auto* badge = _settings.badge.Get();
    if (!badge) return;
    float scale = 1.0f;
    if (_elapsed < _settings.popSeconds) {
        const float p = std::clamp(_elapsed / std::max(_settings.popSeconds, 1e-3f), 0.0f, 1.0f);
        // Eased out: it slams down and settles.
        const float eased = 1.0f - (1.0f - p) * (1.0f - p) * (1.0f - p);
        // Halfway through the pop, p = 0.5 gives eased = 0.875 and a scale of 2.2 - 1.2 * 0.875 =
        // 1.15. It ends at 1, where the sine also starts, so the two phases join without a jump.
        scale = PopStartScale + (1.0f - PopStartScale) * eased;
    } else {
        const float t = _elapsed - _settings.popSeconds;
        scale = 1.0f + PulseDepth * std::sin(2.0f * std::numbers::pi_v<float> * PulseHertz * t);
    }
    badge->GetTransform().SetLocalScale(glm::vec3(scale));
}

}  // namespace Quillo::UI::GameOver
