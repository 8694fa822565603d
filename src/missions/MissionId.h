// A live daily mission's identity: a fresh random 128-bit value, never saved.
#pragma once

#include <cstdint>

namespace Quillo::DailyMissions::Core {

struct MissionId {
    std::uint64_t high = 0;
    std::uint64_t low = 0;

    static MissionId NewRandom();
    friend bool operator==(const MissionId&, const MissionId&) = default;
};

}  // namespace Quillo::DailyMissions::Core
