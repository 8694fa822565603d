// The four states a run passes through.
#pragma once

#include <cstdint>

namespace Quillo::Session {

enum class SessionStates : std::int32_t {
    None = 0,
    Initialized = 1,
    Started = 2,
    End = 3,
};

}  // namespace Quillo::Session
