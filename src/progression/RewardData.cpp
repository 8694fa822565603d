/*
 * Builds one list of rewards from three sources on waking, sorted by opening level, and answers
 * lookups from it. Rewards set after that do not reach the list.
 */
#include "progression/RewardData.h"

#include <algorithm>

#include "engine/RequiredRef.h"
#include "forms/InternalFormData.h"

namespace Quillo::Rewards {

void RewardData::Awake() {
    Engine::RequireRef(*this, _formData, "formData");
    Engine::RequireRef(*this, _levelData, "levelData");
    std::vector<const IReward*> forms;
    if (_formData)
        for (const auto& reward : _formData->FormsRewards()) forms.push_back(&reward);
    // The form pointers gathered above lead into the form catalogue's own records, so those must
    // not move or be freed while this list is in use.
    _rewards = Merge(forms, _wallSkinRewards, _colorPalleteRewards);
}

std::vector<const IReward*> RewardData::Merge(std::span<const IReward* const> forms,
                                              std::span<const IReward* const> skins,
                                              std::span<const IReward* const> palettes) {
    std::vector<const IReward*> merged;
    merged.reserve(forms.size() + skins.size() + palettes.size());
    // Nulls are dropped here, which lets the sort and the lookups dereference without a check.
    for (const auto list : {forms, skins, palettes})
        for (const auto* reward : list)
            if (reward) merged.push_back(reward);
    // Stability settles ties: with a skin and a palette both opening at 5, GetByLevel(5) returns
    // the skin.
    std::stable_sort(merged.begin(), merged.end(),
                     [](const IReward* a, const IReward* b) { return a->OpeningLevel() < b->OpeningLevel(); });
    return merged;
}

const IReward* RewardData::GetByLevel(std::int32_t level) const {
    for (const auto* reward : _rewards)
        if (reward->OpeningLevel() == level) return reward;
    return nullptr;
}

}  // namespace Quillo::Rewards
