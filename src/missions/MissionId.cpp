#include "missions/MissionId.h"

#include <random>

namespace Quillo::DailyMissions::Core {

// From the operating system's entropy, not the shared game random source: identities must not shift the
// draws that make one seed one run.
MissionId MissionId::NewRandom() {
    std::random_device device;
    const auto draw64 = [&device] {
        return (static_cast<std::uint64_t>(device()) << 32) | static_cast<std::uint64_t>(device());
    };
    MissionId id;
    id.high = draw64();
    id.low = draw64();
    return id;
}

}  // namespace Quillo::DailyMissions::Core
