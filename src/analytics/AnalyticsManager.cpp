#include "analytics/AnalyticsManager.h"

#include <limits>
#include <utility>

#include "analytics/IAttributionSdk.h"
#include "analytics/IGameAnalyticsSdk.h"
#include "analytics/IPublisherAnalytics.h"
#include "engine/Scene.h"
#include "progression/LevelData.h"
#include "progression/RewardData.h"
#include "repository/SaveDataRepository.h"

namespace Quillo::Analytics {

AnalyticsManager::AnalyticsManager(Settings settings)
    : _rewardData(settings.rewardData),
      _levelData(settings.levelData),
      _gameAnalytics(settings.gameAnalytics),
      _attribution(settings.attribution),
      _publisher(settings.publisher),
      _attributionAppToken(std::move(settings.attributionAppToken)) {}

void AnalyticsManager::Awake() {
    if (_gameAnalytics) _gameAnalytics->Initialize();
    if (_attributionAppToken) InitAttribution(*_attributionAppToken);
}

void AnalyticsManager::InitAttribution(const std::string& appToken) {
    if (!_attribution) return;
    auto config = _attribution->BuildConfiguration(appToken, AttributionEnvironment::Production, true);
    _attribution->SetLogLevel(config, AttributionLogLevel::Info);
    _attribution->SetSendInBackground(config, true);
    _attribution->CreateComponent(GetScene().CreateObject("AttributionSdk"));
    _attribution->Start(config);
}

void AnalyticsManager::Start() {
    if (_publisher) _publisher->HideDebugOverlay();
    if (auto* levelData = _levelData.Get())
        _experienceToken =
            levelData->OnExperienceChange.Subscribe([this](bool isLevelUp) { HandleChangeExperience(isLevelUp); });
}

void AnalyticsManager::OnDestroy() {
    if (auto* levelData = _levelData.Get()) levelData->OnExperienceChange.Unsubscribe(&_experienceToken);
}

int AnalyticsManager::NextAttempt() {
    const std::int32_t attempts = Repository::SaveDataRepository::Instance().AttemptNumber();
    return attempts < std::numeric_limits<std::int32_t>::max() ? attempts + 1 : attempts;
}

int AnalyticsManager::CountAttempt() {
    const int attempt = NextAttempt();
    Repository::SaveDataRepository::Instance().SetAttemptNumber(attempt);
    return attempt;
}

void AnalyticsManager::LevelStart() {
    const int attempt = CountAttempt();
    if (_publisher) _publisher->LevelStart(LevelEvent{0, attempt, {}, {}, {}, {}, {}});
}

void AnalyticsManager::LevelRetry() {
    if (_publisher) _publisher->LevelRestart(LevelEvent{0, NextAttempt(), {}, {}, {}, {}, {}});
}

void AnalyticsManager::HandleChangeExperience(bool isLevelUp) {
    const auto* levelData = _levelData.Get();
    if (!_publisher || !levelData) return;
    _publisher->SetPlayerXp(levelData->CurrentExperience());
    if (!isLevelUp) return;
    if (!levelData->GetNextLevel()) _publisher->ClearPlayerXp();
    const std::int32_t level = levelData->CurrentLevel();
    _publisher->SetPlayerLevel(level);
    std::optional<PublisherReward> record;
    if (const auto* rewards = _rewardData.Get())
        if (const auto* reward = rewards->GetByLevel(level))
            record = PublisherReward{reward->Name(), std::string(Rewards::ToString(reward->RewardType())), 0};
    _publisher->LevelComplete(LevelEvent{level, 1, {}, {}, {}, {}, {}}, record);
}

}  // namespace Quillo::Analytics
