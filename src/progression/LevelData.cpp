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
// hold. A level below the first row stays where it is, before the first row.
// The saved experience is held to what the table can spend: never below 0 (a negative amount would take
// endless walls to make up), and below the last level never above the needs of all the levels still ahead:
// that much already gains one level with every gain up to the last, as any more would (an edited file).
void LevelData::ClampSavedLevel() {
    if (!_saveData) return;
    const std::int32_t savedLevel = CurrentLevel();
    const std::int32_t savedExperience = CurrentExperience();
    std::int32_t level = savedLevel;
    if (!_orderedLevels.empty()) level = std::min(level, _orderedLevels.back().Level());
    std::int64_t most = std::numeric_limits<std::int32_t>::max();
    if (level == savedLevel && GetNextLevel(level)) {
        std::int64_t ahead = 0;
        const int after = PositionOf(level) + 1;  // 0 for a level before the first row
        for (auto i = static_cast<std::size_t>(after); i < _orderedLevels.size(); ++i)
            ahead += std::max<std::int64_t>(_orderedLevels[i].ExperienceNeeded(), 0);
        most = std::min(most, ahead);
    }
    const auto experience = static_cast<std::int32_t>(std::clamp<std::int64_t>(savedExperience, 0, most));
    if (level == savedLevel && experience == savedExperience) return;
    Engine::Log::Warning("levels: the saved level " + std::to_string(savedLevel) + " with " +
                         std::to_string(savedExperience) + " experience lies outside what the level table allows; " +
                         "playing on at level " + std::to_string(level) + " with " + std::to_string(experience) +
                         " experience");
    _saveData->SetLevel(level);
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
