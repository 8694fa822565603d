/*
 * Takes a wall's hole form from the upcoming rewards: VirtualInitialize fetches the reward data
 * from the scene, and Define asks it first, then falls back on the run's set.
 */
#include "forms/definers/RewardInternalFormDefiner.h"

#include "engine/RequiredRef.h"
#include "forms/InternalFormReward.h"
#include "forms/SessionFormsSettings.h"
#include "progression/RewardData.h"
#include "session/ObjectsInScene.h"

namespace Quillo::Forms::Definers {

void RewardInternalFormDefiner::VirtualInitialize(SessionContainers::ObjectsInScene& objectsInScene) {
    _rewardData = objectsInScene.RewardData();
    Engine::RequireRef("RewardInternalFormDefiner", _rewardData, "rewardData");
}

InternalForms RewardInternalFormDefiner::Define(Walls::Wall& /*wall*/) {
    if (const Rewards::RewardData* rewards = _rewardData.Get())
        if (const auto* next = rewards->GetNext<InternalFormReward>()) return next->InternalForm();
    // Also reached when the reward data is none; the fallback stays the same form while the set is
    // unchanged.
    if (const Configurations::SessionFormsSettings* settings = _sessionFormsSettings.Get())
        if (!settings->FormTypes().empty()) return settings->FormTypes().front();
    return InternalForms::None;
}

}  // namespace Quillo::Forms::Definers
