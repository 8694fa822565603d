// Starts the game-analytics and install-attribution SDKs with every scene, counts attempts and tells the
// publisher's SDK about level starts, retries, experience and level-ups.
#pragma once

#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"

namespace Quillo::Repository {
class SaveDataRepository;
}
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
        Engine::Ref<Rewards::RewardData> rewardData;
        Engine::Ref<Levels::LevelData> levelData;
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

    // Where the attempts are counted; none: every attempt reports 0.
    void SetSaveDataRepository(Repository::SaveDataRepository* store) { _saveData = store; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Repository::SaveDataRepository* _saveData = nullptr;
    void InitAttribution(const std::string& appToken);
    // The stored attempt count plus one, held at the 32-bit limit.
    int NextAttempt() const;
    // Stores that next count and gives it.
    int CountAttempt();
    void HandleChangeExperience(bool isLevelUp);

    Settings _settings;
    Engine::EventToken _experienceToken;
};

}  // namespace Quillo::Analytics
