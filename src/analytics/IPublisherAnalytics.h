// The calls the game makes on the publisher's analytics SDK: game start, level progress and player XP.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace Quillo::Analytics {

// Free-form key-value data some level events may carry; the game sends none.
using AnalyticsExtraData = std::map<std::string, std::string>;

// One level start, restart, completion or failure as the SDK takes it.
struct LevelEvent {
    int levelNumber = 0;
    int attemptNumber = 0;
    std::optional<int> score;
    std::optional<std::string> levelName;
    std::optional<std::string> levelMode;
    std::optional<std::string> levelType;
    AnalyticsExtraData extraData;
};

// The SDK's own reward record, sent with a completed level.
struct PublisherReward {
    std::string name;
    std::string type;
    int amount = 0;
};

class IPublisherAnalytics {
public:
    virtual ~IPublisherAnalytics() = default;

    virtual void GameStart() = 0;
    virtual void HideDebugOverlay() = 0;
    virtual void LevelStart(const LevelEvent& event) = 0;
    virtual void LevelRestart(const LevelEvent& event) = 0;
    virtual void LevelComplete(const LevelEvent& event, const std::optional<PublisherReward>& reward) = 0;
    virtual void LevelFail(const LevelEvent& event) = 0;
    virtual void SetPlayerXp(int experience) = 0;
    virtual void ClearPlayerXp() = 0;
    virtual void SetPlayerLevel(int level) = 0;
};

}  // namespace Quillo::Analytics
