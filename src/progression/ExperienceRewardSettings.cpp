/*
 * Answers each question by passing its own authored table and the caller's key to one shared
 * lookup, so a key without an entry of its own is resolved by the same rule for walls, near misses
 * and combos.
 */
#include "progression/ExperienceRewardSettings.h"

#include "session/PointsKeyValueExtensions.h"

namespace Quillo::Levels {

using Common::PointsKeyValueExtensions;

std::int32_t ExperienceRewardSettings::GetExperienceForWall(std::int32_t wallPoint) const {
    return PointsKeyValueExtensions::GetValue(_pointsExperienceWall, wallPoint);
}

std::int32_t ExperienceRewardSettings::GetExperienceForSoClose(std::int32_t wallPoint) const {
    return PointsKeyValueExtensions::GetValue(_pointsExperienceSoClose, wallPoint);
}

std::int32_t ExperienceRewardSettings::GetExperienctForMaxCombo(std::int32_t key) const {
    return PointsKeyValueExtensions::GetValue(_pointsExperienceMaxCombo, key);
}

}  // namespace Quillo::Levels
