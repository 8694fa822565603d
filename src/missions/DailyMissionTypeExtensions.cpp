/*
 * Classes InternalForm missions as session missions; any other value is not one.
 */
#include "missions/DailyMissionTypeExtensions.h"

namespace Quillo::Extensions {

bool DailyMissionTypeExtensions::IsSessionDailyMission(DailyMissions::Core::DailyMissionType type) {
    return type == DailyMissions::Core::DailyMissionType::InternalForm;
}

}  // namespace Quillo::Extensions
