// One call made on the publisher's analytics SDK, with everything it carried.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "analytics/IPublisherAnalytics.h"

namespace Quillo::Analytics {

enum class PublisherAnalyticsCall : std::int32_t {
    GameStart = 0,
    HideDebugOverlay = 1,
    LevelStart = 2,
    LevelRestart = 3,
    LevelComplete = 4,
    LevelFail = 5,
    SetPlayerXp = 6,
    ClearPlayerXp = 7,
    SetPlayerLevel = 8,
};

// The call's name as written to the event log ("LevelFail", ...).
std::string_view ToString(PublisherAnalyticsCall call);

struct PublisherAnalyticsRecord {
    PublisherAnalyticsCall call = PublisherAnalyticsCall::GameStart;
    // Level calls only.
    std::optional<LevelEvent> level;
    // Level complete only.
    std::optional<PublisherReward> reward;
    // Player XP and player level only.
    std::optional<int> value;
};

}  // namespace Quillo::Analytics
