// The kinds of daily mission; the save file keeps the values.
#pragma once

#include <cstdint>

namespace Quillo::DailyMissions::Core {

enum class DailyMissionType : std::int32_t {
    InternalForm = 0,  // pass a number of walls whose hole has a given form
};

}  // namespace Quillo::DailyMissions::Core
