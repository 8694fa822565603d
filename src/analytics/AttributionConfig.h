// The install-attribution SDK's start-up configuration, as the game builds it.
#pragma once

#include <cstdint>
#include <string>

namespace Quillo::Analytics {

enum class AttributionEnvironment : std::int32_t { Sandbox = 0, Production = 1 };
enum class AttributionLogLevel : std::int32_t { Verbose = 0, Debug = 1, Info = 2, Warn = 3, Error = 4, Suppress = 5 };

struct AttributionConfig {
    // A secret build setting: kept in memory for the SDK, never logged or written.
    std::string appToken;
    AttributionEnvironment environment = AttributionEnvironment::Production;
    bool allowSuppressLogLevel = false;
    AttributionLogLevel logLevel = AttributionLogLevel::Info;
    bool sendInBackground = false;
};

}  // namespace Quillo::Analytics
