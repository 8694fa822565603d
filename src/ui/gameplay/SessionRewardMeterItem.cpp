#include "ui/gameplay/SessionRewardMeterItem.h"

#include "engine/GameObject.h"
#include "engine/RequiredRef.h"
#include "progression/SessionRewardMeter.h"
#include "ui/BarItem.h"

namespace Quillo::UI::Gameplay {

SessionRewardMeterItem::SessionRewardMeterItem(Rewards::SessionRewardMeter* meter, BarItem* bar)
    : _sessionRewardMeter(meter), _bar(bar) {}

void SessionRewardMeterItem::Awake() {
    Engine::RequireRef(*this, _sessionRewardMeter, "sessionRewardMeter");
    Engine::RequireRef(*this, _bar, "bar");
    Refresh();
    if (auto* meter = _sessionRewardMeter.Get()) _meterToken = meter->OnMeterCalculate.Subscribe([this] { Refresh(); });
}

void SessionRewardMeterItem::OnDestroy() {
    if (auto* meter = _sessionRewardMeter.Get()) meter->OnMeterCalculate.Unsubscribe(&_meterToken);
}

void SessionRewardMeterItem::Refresh() {
    const auto* meter = _sessionRewardMeter.Get();
    auto* bar = _bar.Get();
    if (!meter || !bar) return;
    const auto right = meter->RightValue();
    if (!right) {
        bar->GetGameObject().SetActive(false);
        return;
    }
    bar->GetGameObject().SetActive(true);
    // A need of 0 cannot be authored (every level past 0 needs experience); it would read as full.
    const float percent = *right > 0 ? static_cast<float>(*right - meter->RemainingPointsToNextReward()) /
                                           static_cast<float>(*right) * 100.0f
                                     : 100.0f;
    bar->SetFillZone(percent);
}

}  // namespace Quillo::UI::Gameplay
