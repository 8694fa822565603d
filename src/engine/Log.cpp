#include "engine/Log.h"

#include <cstdio>
#include <string>
#include <utility>

namespace Quillo::Engine {
namespace {
// The log is process-wide by nature: every part of the game writes to the same one.
Log::Sink& CurrentSink() {
    static Log::Sink sink = Log::StandardErrorSink();
    return sink;
}
}  // namespace

void Log::Write(Level level, std::string_view message) {
    // A copy: the sink may replace itself (and so destroy the original) while it writes.
    const Log::Sink sink = CurrentSink();
    if (sink) sink(level, message);
}

Log::Sink Log::SetSink(Sink sink) { return std::exchange(CurrentSink(), std::move(sink)); }

Log::Sink Log::StandardErrorSink() {
    return [](Level level, std::string_view message) {
        const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
        std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
    };
}

}  // namespace Quillo::Engine
