#include "missions/DailyMissionModel.h"

namespace Quillo::DailyMissions::Core {

bool DailyMissionModel::IsCompleted() const { return _completeCount >= _totalCount; }

}  // namespace Quillo::DailyMissions::Core
