/*
 * Names a publisher call through a switch over string literals, so the returned view needs no
 * owner and stays valid for the whole run.
 */
#include "analytics/PublisherAnalyticsRecord.h"

namespace Quillo::Analytics {

std::string_view ToString(PublisherAnalyticsCall call) {
    switch (call) {
        case PublisherAnalyticsCall::GameStart: return "GameStart";
        case PublisherAnalyticsCall::HideDebugOverlay: return "HideDebugOverlay";
        case PublisherAnalyticsCall::LevelStart: return "LevelStart";
        case PublisherAnalyticsCall::LevelRestart: return "LevelRestart";
        case PublisherAnalyticsCall::LevelComplete: return "LevelComplete";
        case PublisherAnalyticsCall::LevelFail: return "LevelFail";
        case PublisherAnalyticsCall::SetPlayerXp: return "SetPlayerXp";
        case PublisherAnalyticsCall::ClearPlayerXp: return "ClearPlayerXp";
        case PublisherAnalyticsCall::SetPlayerLevel: return "SetPlayerLevel";
    }
    // Reached only by a number outside the enum, such as 9 cast to it.
    return "Unknown";
}

}  // namespace Quillo::Analytics
