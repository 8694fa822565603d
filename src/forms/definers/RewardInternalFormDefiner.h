// The hole rule that shows the form the player will earn next.
#pragma once

#include "engine/Ref.h"
#include "forms/definers/core/InternalFormDefiner.h"

namespace Quillo::Rewards {
class RewardData;
}

namespace Quillo::Forms::Definers {

class RewardInternalFormDefiner : public Core::InternalFormDefiner {
public:
    // The form of the first form reward opening at or after the player's next level. With no such reward
    // ahead, the first form of the run's set, so the wall still gets a panel the figure can pass; None only
    // when that set is empty too.
    InternalForms Define(Walls::Wall& wall) override;

protected:
    void VirtualInitialize(SessionContainers::ObjectsInScene& objectsInScene) override;

private:
    Engine::Ref<Rewards::RewardData> _rewardData;
};

}  // namespace Quillo::Forms::Definers
