/*
 * Prices an event through the reward settings, then sends the amount through Pay, the single step
 * that changes the level data and reports. The priced methods also return what they paid, so a
 * caller can show it without a second lookup.
 */
#include "progression/SessionExperienceAdder.h"

#include <algorithm>
#include <limits>

#include "engine/RequiredRef.h"

namespace Quillo::Levels {

void SessionExperienceAdder::Awake() {
    Engine::RequireRef(*this, _levelData, "levelData");
    Engine::RequireRef(*this, _experienceRewardSettings, "experienceRewardSettings");
}

void SessionExperienceAdder::Pay(std::int32_t amount) {
    // Paid before the event is raised, so its listeners already see the new level and experience.
    // Without level data the amount is still reported.
    if (_levelData) _levelData->AddExperience(amount);
    OnAddExperience.Raise(amount);
}

void SessionExperienceAdder::AddExperience(std::int32_t experience) { Pay(experience); }

// Without authored settings a wall is worth nothing rather than a crash.
std::int32_t SessionExperienceAdder::AddForPassingWall(std::int32_t wallPoint) {
    const auto amount = _experienceRewardSettings ? _experienceRewardSettings->GetExperienceForWall(wallPoint) : 0;
    Pay(amount);
    return amount;
}

std::int32_t SessionExperienceAdder::AddForSoClose(std::int32_t wallPoint) {
    const auto amount = _experienceRewardSettings ? _experienceRewardSettings->GetExperienceForSoClose(wallPoint) : 0;
    Pay(amount);
    return amount;
}

std::int32_t SessionExperienceAdder::AddForCombo(std::int32_t wallPoint, std::int32_t combo) {
    // Widened to 64 bits before multiplying: 50,000 for each near miss times a combo of 50,000 is
    // 2,500,000,000, which is then held to 2,147,483,647.
    const std::int64_t perNearMiss =
        _experienceRewardSettings ? _experienceRewardSettings->GetExperienctForMaxCombo(wallPoint) : 0;
    const auto amount = static_cast<std::int32_t>(std::clamp<std::int64_t>(
        perNearMiss * combo, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    Pay(amount);
    return amount;
}

}  // namespace Quillo::Levels
