/*
 * Builds a snapshot by moving both list pointers in. The snapshot shares those lists with their
 * other holders, so a later change to a mission record shows through it, while the four numbers
 * stay fixed.
 */
#include "repository/SaveData.h"

#include <utility>

namespace Quillo::Repository {

SaveData::SaveData(std::int32_t level, std::int32_t experience, std::int32_t recordPoints,
                   std::shared_ptr<DailyMissionModelList> dailyMissionModels,
                   std::shared_ptr<InternalFormsList> pickedInternalForms, std::int32_t attemptNumber)
    : _level(level),
      _experience(experience),
      _recordPoints(recordPoints),
      _dailyMissionModels(std::move(dailyMissionModels)),
      _pickedInternalForms(std::move(pickedInternalForms)),
      _attemptNumber(attemptNumber) {}

}  // namespace Quillo::Repository
