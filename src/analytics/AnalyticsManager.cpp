/*
 * Passes player progress on to SDKs that may each be absent. Awake checks the required references
 * and starts game analytics, then attribution if a token was given; Start subscribes to experience
 * changes and OnDestroy ends that subscription. The attempt count lives in the save repository: a
 * level start stores the next number, while a retry only reports it.
 */
#include "analytics/AnalyticsManager.h"

#include <limits>
#include <utility>

#include "analytics/IAttributionSdk.h"
#include "analytics/IGameAnalyticsSdk.h"
#include "analytics/IPublisherAnalytics.h"
#include "engine/RequiredRef.h"
#include "engine/Scene.h"
#include "progression/LevelData.h"
#include "progression/RewardData.h"
#include "repository/SaveDataRepository.h"

namespace Quillo::Analytics {

AnalyticsManager::AnalyticsManager(Settings settings) : _settings(std::move(settings)) {}

void AnalyticsManager::Awake() {
    Engine::RequireRef(*this, _settings.rewardData, "rewardData");
    Engine::RequireRef(*this, _settings.levelData, "levelData");
    // The SDKs and the attribution token are optional: an SDK that is none is not used.
    if (_settings.gameAnalytics) _settings.gameAnalytics->Initialize();
    if (_settings.attributionAppToken) InitAttribution(*_settings.attributionAppToken);
}

void AnalyticsManager::InitAttribution(const std::string& appToken) {
    if (!_settings.attribution) return;
    auto config = _settings.attribution->BuildConfiguration(appToken, AttributionEnvironment::Production, true);
    _settings.attribution->SetLogLevel(config, AttributionLogLevel::Info);
    _settings.attribution->SetSendInBackground(config, true);
    // The SDK's component gets its scene object before the start call, which comes last, once the
    // configuration is complete.
    _settings.attribution->CreateComponent(GetScene().CreateObject("AttributionSdk"));
    _settings.attribution->Start(config);
}

void AnalyticsManager::Start() {
    if (_settings.publisher) _settings.publisher->HideDebugOverlay();
    if (auto* levelData = _settings.levelData.Get())
        _experienceToken =
            levelData->OnExperienceChange.Subscribe([this](bool isLevelUp) { HandleChangeExperience(isLevelUp); });
}

void AnalyticsManager::OnDestroy() {
    if (auto* levelData = _settings.levelData.Get()) levelData->OnExperienceChange.Unsubscribe(&_experienceToken);
}

// A stored 4 gives 5. At 2147483647 the count stays put, since adding one would overflow. With no
// repository it counts from 0, so the result is 1.
int AnalyticsManager::NextAttempt() const {
    const std::int32_t attempts = _saveData ? _saveData->AttemptNumber() : 0;
    return attempts < std::numeric_limits<std::int32_t>::max() ? attempts + 1 : attempts;
}

int AnalyticsManager::CountAttempt() {
    const int attempt = NextAttempt();
    if (_saveData) _saveData->SetAttemptNumber(attempt);
    return attempt;
}

void AnalyticsManager::LevelStart() {
    const int attempt = CountAttempt();
    if (_settings.publisher) _settings.publisher->LevelStart(LevelEvent{0, attempt, {}, {}, {}, {}, {}});
}

void AnalyticsManager::LevelRetry() {
    if (_settings.publisher) _settings.publisher->LevelRestart(LevelEvent{0, NextAttempt(), {}, {}, {}, {}, {}});
}

// Experience is sent on every change; the rest runs only on a level-up.
void AnalyticsManager::HandleChangeExperience(bool isLevelUp) {
    const auto* levelData = _settings.levelData.Get();
    if (!_settings.publisher || !levelData) return;
    _settings.publisher->SetPlayerXp(levelData->CurrentExperience());
    if (!isLevelUp) return;
    // No next level means the top is reached, so the experience just sent is cleared again.
    if (!levelData->GetNextLevel()) _settings.publisher->ClearPlayerXp();
    const std::int32_t level = levelData->CurrentLevel();
    _settings.publisher->SetPlayerLevel(level);
    // Stays empty when there is no reward data or no reward for this level; the completion is sent
    // either way.
    std::optional<PublisherReward> record;
    if (const auto* rewards = _settings.rewardData.Get())
        if (const auto* reward = rewards->GetByLevel(level))
            record = PublisherReward{reward->Name(), std::string(Rewards::ToString(reward->RewardType())), 0};
    _settings.publisher->LevelComplete(LevelEvent{level, 1, {}, {}, {}, {}, {}}, record);
}

}  // namespace Quillo::Analytics
