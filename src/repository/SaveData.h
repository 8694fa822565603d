// Owns one snapshot of the lasting progress: the unit the save file is written from and read into.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "forms/InternalForms.h"
#include "missions/DailyMissionModel.h"

namespace Quillo::Repository {

// The store's lists are shared, not copied: the live missions progress the very records the store
// writes, and the form picker keeps the list it stores. A null list is "no list".
using DailyMissionModelList = std::vector<std::shared_ptr<DailyMissions::Core::DailyMissionModel>>;
using InternalFormsList = std::vector<Forms::InternalForms>;

class SaveData {
public:
    SaveData(std::int32_t level, std::int32_t experience, std::int32_t recordPoints,
             std::shared_ptr<DailyMissionModelList> dailyMissionModels,
             std::shared_ptr<InternalFormsList> pickedInternalForms, std::int32_t attemptNumber);

    std::int32_t Level() const { return _level; }
    std::int32_t Experience() const { return _experience; }
    std::int32_t RecordPoints() const { return _recordPoints; }
    const std::shared_ptr<DailyMissionModelList>& DailyMissionModels() const { return _dailyMissionModels; }
    const std::shared_ptr<InternalFormsList>& PickedInternalForms() const { return _pickedInternalForms; }
    std::int32_t AttemptNumber() const { return _attemptNumber; }

private:
    std::int32_t _level = 0;
    std::int32_t _experience = 0;
    std::int32_t _recordPoints = 0;
    std::shared_ptr<DailyMissionModelList> _dailyMissionModels;
    std::shared_ptr<InternalFormsList> _pickedInternalForms;
    std::int32_t _attemptNumber = 0;
};

}  // namespace Quillo::Repository
