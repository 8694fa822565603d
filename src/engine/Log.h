// The debug log: one line per message to a settable sink (standard error by default).
#pragma once

#include <functional>
#include <string_view>

namespace Quillo::Engine {

class Log {
public:
    enum class Level { Info, Warning, Error };
    using Sink = std::function<void(Level, std::string_view)>;

    static void Info(std::string_view message) { Write(Level::Info, message); }
    static void Warning(std::string_view message) { Write(Level::Warning, message); }
    static void Error(std::string_view message) { Write(Level::Error, message); }
    static void Write(Level level, std::string_view message);

    // Replaces the sink and returns the previous one; an empty sink drops every message.
    static Sink SetSink(Sink sink);
    static Sink StandardErrorSink();
};

}  // namespace Quillo::Engine
