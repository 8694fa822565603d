/*
 * Passes stamped lines straight to the sink; snprintf cuts a stamp longer than 31 characters.
 */
#include "engine/TraceLog.h"

#include <cstdio>

namespace Quillo::Engine {

void TraceLog::Write(double gameSeconds, const std::string& text) const {
    if (!_sink) return;
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "t=%.2f ", gameSeconds);
    _sink(stamp + text);
}

}  // namespace Quillo::Engine
