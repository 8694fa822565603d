// The level table and the level-up rule; the level and experience themselves live in the save store.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "progression/LevelInfo.h"

namespace Quillo::Repository {
class SaveDataRepository;
}
namespace Quillo::Levels {

class LevelData : public Engine::Component {
public:
    // The authored rows, in any order; set before the component wakes.
    void SetLevelInfos(std::vector<LevelInfo> levelInfos) { _levelInfos = std::move(levelInfos); }
    const std::vector<LevelInfo>& LevelInfos() const { return _levelInfos; }

    // The rows by Level ascending (equal levels keep authored order), built once when the component wakes.
    const std::vector<LevelInfo>& OrderedLevels() const { return _orderedLevels; }

    // The save store's Level and Experience.
    std::int32_t CurrentLevel() const;
    std::int32_t CurrentExperience() const;

    // The row after the current level's; the first row when the current level has no row; none after the last.
    std::optional<LevelInfo> GetNextLevel() const;
    std::optional<LevelInfo> GetNextLevel(std::int32_t level) const;
    // The first row of this level number, or none.
    std::optional<LevelInfo> GetInfo(std::int32_t level) const;
    // The next level's need minus the current experience; none at the last level.
    std::optional<std::int32_t> GetRemainingExperienceForNextLevel() const;
    // Whether the current level's row is at or after this level's row; a level without a row counts as reached.
    bool IsAchivedLevel(std::int32_t level) const;

    // Adds experience and gains at most one level (see the level-up rule in the source).
    void AddExperience(std::int32_t value);

    // Raised after every change AddExperience makes, with whether a level was gained.
    Engine::Event<bool> OnExperienceChange;
    // Raised after OnExperienceChange when a level was gained.
    Engine::Event<> OnLevelUp;

    // Where the level and experience live; none: level 0 with no experience, and gains are not kept.
    void SetSaveDataRepository(Repository::SaveDataRepository* store) { _saveData = store; }

protected:
    void Awake() override;

private:
    Repository::SaveDataRepository* _saveData = nullptr;
    // Index in OrderedLevels of the first row of this level number, or -1.
    int PositionOf(std::int32_t level) const;
    // Holds the saved level and experience to what the table allows, at load.
    void ClampSavedLevel();

    std::vector<LevelInfo> _levelInfos;
    std::vector<LevelInfo> _orderedLevels;
};

}  // namespace Quillo::Levels
