// Starts the game-analytics and install-attribution SDKs with every scene, counts attempts and tells the
// publisher's SDK about level starts, retries, experience and level-ups.
#pragma once

#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"

namespace Quillo::Levels {
class LevelData;
}
namespace Quillo::Rewards {
class RewardData;
}

namespace Quillo::Analytics {

class IGameAnalyticsSdk;
class IAttributionSdk;
class IPublisherAnalytics;

class AnalyticsManager : public Engine::Component {
public:
    struct Settings {
        Rewards::RewardData* rewardData = nullptr;
        Levels::LevelData* levelData = nullptr;
        // The SDKs outlive every scene; none: that SDK is not used.
        IGameAnalyticsSdk* gameAnalytics = nullptr;
        IAttributionSdk* attribution = nullptr;
        IPublisherAnalytics* publisher = nullptr;
        // Checked already; none: the attribution SDK is not started.
        std::optional<std::string> attributionAppToken;
    };
    AnalyticsManager() = default;
    explicit AnalyticsManager(Settings settings);

    // The menu's play control: one more attempt, sent as a level start.
    void LevelStart();
    // The game-over restart control: sent as a level restart with the number of the attempt it leads to. The
    // restart reloads the scene to its menu, whose play control counts that attempt: one attempt per run.
    void LevelRetry();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void InitAttribution(const std::string& appToken);
    // The stored attempt count plus one, held at the 32-bit limit.
    static int NextAttempt();
    // Stores that next count and gives it.
    static int CountAttempt();
    void HandleChangeExperience(bool isLevelUp);

    Engine::Ref<Rewards::RewardData> _rewardData;
    Engine::Ref<Levels::LevelData> _levelData;
    IGameAnalyticsSdk* _gameAnalytics = nullptr;
    IAttributionSdk* _attribution = nullptr;
    IPublisherAnalytics* _publisher = nullptr;
    std::optional<std::string> _attributionAppToken;
    Engine::EventToken _experienceToken;
};

}  // namespace Quillo::Analytics
