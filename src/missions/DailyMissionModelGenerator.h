// Draws new daily mission records: the form to pass, not used by another mission when one is free, and the
// count by the player's level.
#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Ref.h"
#include "forms/InternalForms.h"
#include "missions/DailyMissionModel.h"

namespace Quillo::Engine {
class Random;
}
namespace Quillo::Forms {
class InternalFormData;
}
namespace Quillo::Levels {
class LevelData;
}

namespace Quillo::DailyMissions::Core {

class ActiveDailyMissionsContainer;

class DailyMissionModelGenerator {
public:
    // The most walls any level's range asks for, and the experience each wall of a mission is worth.
    static constexpr std::int32_t MaxCount = 50;
    static constexpr std::int32_t RewardPerWall = 10;

    DailyMissionModelGenerator(Forms::InternalFormData* internalFormData, Levels::LevelData* levelData,
                               Engine::Random* random);

    // A new record of the type, drawn against the forms of the missions in the container (completed ones
    // included); none for a type it cannot make or when no form is open.
    std::shared_ptr<DailyMissionModel> GetDailyMissionModel(DailyMissionType type,
                                                            const ActiveDailyMissionsContainer& container) const;
    std::shared_ptr<DailyMissionModel> GetInternalFormDailyMissionModel(
        const Forms::InternalFormData& internalFormData, const std::vector<Forms::InternalForms>& excludeForms) const;
    // Walls required, both ends included, by the current level.
    std::pair<std::int32_t, std::int32_t> GetCountRangesForInternalForm() const;

private:
    Engine::Ref<Forms::InternalFormData> _internalFormData;
    Engine::Ref<Levels::LevelData> _levelData;
    Engine::Random* _random;
};

}  // namespace Quillo::DailyMissions::Core
