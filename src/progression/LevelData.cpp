#include "progression/LevelData.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/Log.h"
#include "repository/SaveDataRepository.h"

namespace Quillo::Levels {
namespace {

// Experience sums are kept in 64 bits and clamped, so a huge authored or developer-set value cannot overflow.
std::int32_t Clamp(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

void LevelData::Awake() {
    _orderedLevels = _levelInfos;
    std::stable_sort(_orderedLevels.begin(), _orderedLevels.end(),
                     [](const LevelInfo& a, const LevelInfo& b) { return a.Level() < b.Level(); });
    ClampSavedLevel();
}

// A saved level beyond the table (content shipped with fewer levels, a hand edit) would make the next gain
// restart the player at the table's first level. It becomes the table's last level, the most the player can
// hold; the last level has no need to reach, so only negative experience is raised to 0. A level below the
// first row stays where it is, before the first row.
void LevelData::ClampSavedLevel() {
    if (_orderedLevels.empty() || !_saveData) return;
    const std::int32_t saved = CurrentLevel();
    const std::int32_t last = _orderedLevels.back().Level();
    if (saved <= last) return;
    const std::int32_t experience = std::max(CurrentExperience(), 0);
    Engine::Log::Warning("levels: the saved level " + std::to_string(saved) +
                         " is beyond the level table; playing on at level " + std::to_string(last) + " with " +
                         std::to_string(experience) + " experience");
    _saveData->SetLevel(last);
    _saveData->SetExperience(experience);
}

std::int32_t LevelData::CurrentLevel() const { return _saveData ? _saveData->Level() : 0; }

std::int32_t LevelData::CurrentExperience() const { return _saveData ? _saveData->Experience() : 0; }

int LevelData::PositionOf(std::int32_t level) const {
    for (std::size_t i = 0; i < _orderedLevels.size(); ++i)
        if (_orderedLevels[i].Level() == level) return static_cast<int>(i);
    return -1;
}

std::optional<LevelInfo> LevelData::GetNextLevel() const { return GetNextLevel(CurrentLevel()); }

std::optional<LevelInfo> LevelData::GetNextLevel(std::int32_t level) const {
    const int position = PositionOf(level) + 1;  // -1 (no row) gives the first row
    const auto next = static_cast<std::size_t>(position);
    if (next >= _orderedLevels.size()) return std::nullopt;
    return _orderedLevels[next];
}

std::optional<LevelInfo> LevelData::GetInfo(std::int32_t level) const {
    const int position = PositionOf(level);
    if (position < 0) return std::nullopt;
    return _orderedLevels[static_cast<std::size_t>(position)];
}

std::optional<std::int32_t> LevelData::GetRemainingExperienceForNextLevel() const {
    const auto next = GetNextLevel();
    if (!next) return std::nullopt;
    return Clamp(std::int64_t{next->ExperienceNeeded()} - CurrentExperience());
}

bool LevelData::IsAchivedLevel(std::int32_t level) const { return PositionOf(CurrentLevel()) >= PositionOf(level); }

// At most one level per call: experience carried over beyond the next need stays stored and is spent by the next
// non-zero gain. After the last row every gain only resets the stored experience, silently.
void LevelData::AddExperience(std::int32_t value) {
    if (value == 0 || !_saveData) return;
    const std::int64_t experience = CurrentExperience();
    const auto next = GetNextLevel();
    if (!next) {
        _saveData->SetExperience(0);
        return;
    }
    const std::int64_t total = experience + value;
    const bool isLevelUp = total >= next->ExperienceNeeded();
    if (isLevelUp) {
        _saveData->SetLevel(next->Level());
        _saveData->SetExperience(Clamp(total - next->ExperienceNeeded()));
    } else {
        _saveData->SetExperience(Clamp(total));
    }
    OnExperienceChange.Raise(isLevelUp);
    if (isLevelUp) OnLevelUp.Raise();
}

}  // namespace Quillo::Levels
