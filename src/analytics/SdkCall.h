// One call made on a local SDK stand-in: which SDK, which call, and what it carried (never a secret).
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace Quillo::Analytics {

// The SDK kinds as the event log names them.
namespace SdkKinds {
inline constexpr const char* GameAnalytics = "game-analytics";
inline constexpr const char* Attribution = "attribution";
inline constexpr const char* Publisher = "publisher";
inline constexpr const char* AdMediation = "ad-mediation";
inline constexpr const char* Social = "social";
}  // namespace SdkKinds

struct SdkCall {
    std::string sdk;
    std::string call;
    nlohmann::json data = nlohmann::json::object();
};

}  // namespace Quillo::Analytics
