// The HUD's bar towards the next level: the share of the next level's experience gained, hidden at the last level.
#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"

namespace Quillo::Rewards {
class SessionRewardMeter;
}
namespace Quillo::UI {
class BarItem;
}

namespace Quillo::UI::Gameplay {

class SessionRewardMeterItem : public Engine::Component {
public:
    SessionRewardMeterItem(Rewards::SessionRewardMeter* meter, BarItem* bar);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Refresh();

    Engine::Ref<Rewards::SessionRewardMeter> _sessionRewardMeter;
    Engine::Ref<BarItem> _bar;
    Engine::EventToken _meterToken;
};

}  // namespace Quillo::UI::Gameplay
