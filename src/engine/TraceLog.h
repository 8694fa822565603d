// A scene's trace: one line per notable game event, stamped with the game time, for people and tests.
#pragma once

#include <functional>
#include <string>
#include <utility>

namespace Quillo::Engine {

class TraceLog {
public:
    using Sink = std::function<void(const std::string& line)>;

    // Where finished lines go; none switches the trace off.
    void SetSink(Sink sink) { _sink = std::move(sink); }
    bool Enabled() const { return static_cast<bool>(_sink); }

    // Writes "t=12.34 text" at the given game time; does nothing while the trace is off.
    void Write(double gameSeconds, const std::string& text) const;

private:
    Sink _sink;
};

}  // namespace Quillo::Engine
