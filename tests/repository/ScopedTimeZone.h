// Owns a temporary change of the process's time zone (TZ), restored at the end of the scope.
#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace Quillo::Tests {

class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) {
        if (const char* previous = std::getenv("TZ")) _previous = previous;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;
    ~ScopedTimeZone() {
        if (_previous) {
            ::setenv("TZ", _previous->c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }

private:
    std::optional<std::string> _previous;
};

}  // namespace Quillo::Tests
