// What each kind of daily mission is: whether it progresses during runs and pays through the run's adder.
#pragma once

#include "missions/DailyMissionType.h"

namespace Quillo::Extensions {

class DailyMissionTypeExtensions {
public:
    // True for missions progressed during runs, whose reward counts as experience earned in the run.
    static bool IsSessionDailyMission(DailyMissions::Core::DailyMissionType type);
};

}  // namespace Quillo::Extensions
