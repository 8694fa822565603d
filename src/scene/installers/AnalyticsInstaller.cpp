/*
 * Puts the analytics components on their layout objects and wires them to the data other
 * installers have made. The session, progression and player handles are copied as they stand, so
 * those parts have to be installed first. The manager and the tracer share one level data object.
 */
#include "scene/installers/AnalyticsInstaller.h"

#include "analytics/AdMediationDontDestroyManager.h"
#include "analytics/AnalyticsManager.h"
#include "analytics/PublisherAnalyticsDontDestroyManager.h"
#include "analytics/SocialSdkManager.h"
#include "progression/LevelData.h"
#include "progression/RewardData.h"
#include "scene/GameTracer.h"

namespace Quillo::SceneSetup {

// The three keepers live across reloads, the manager comes with every scene.
AnalyticsHandles InstallAnalytics(const SceneLayout& layout, const SceneOptions& options, KeepersLoaded& keepers,
                                  const SessionHandles& session, const ProgressionHandles& progression,
                                  const PlayerHandles& player) {
    const Analytics::OutsideSdks& sdks = options.sdks;
    // Each keeper is given its own flag from the caller's struct, which has to outlive a single
    // scene for the reloads to see it.
    layout.publisherAnalytics.AddComponent<Analytics::PublisherAnalyticsDontDestroyManager>(options.publisherAnalytics,
                                                                                            keepers.publisherAnalytics);
    layout.adMediation.AddComponent<Analytics::AdMediationDontDestroyManager>(
        sdks.adMediation, sdks.settings.adMediationSdkKey, keepers.adMediation);
    layout.socialSdk.AddComponent<Analytics::SocialSdkManager>(sdks.social, keepers.socialSdk);
    Analytics::AnalyticsManager::Settings analyticsSettings;
    analyticsSettings.rewardData = progression.rewardData;
    analyticsSettings.levelData = progression.levelData;
    analyticsSettings.gameAnalytics = sdks.gameAnalytics;
    analyticsSettings.attribution = sdks.attribution;
    // The same publisher object that its keeper received above, so both work with one instance.
    analyticsSettings.publisher = options.publisherAnalytics;
    analyticsSettings.attributionAppToken = sdks.settings.attributionAppToken;
    AnalyticsHandles handles;
    handles.manager = &layout.analyticsManager.AddComponent<Analytics::AnalyticsManager>(analyticsSettings);
    // The repository is not among the settings and arrives only after the component has been
    // added, so the manager's constructor cannot use it.
    handles.manager->SetSaveDataRepository(options.stores.saveData);

    // These values are matched by position, so their order has to follow the order the tracer's
    // settings expect.
    const GameTracer::Settings tracerSettings{session.provider, player.passingDetector, progression.levelData,
                                              player.figureSpawner};
    layout.gameTracer.AddComponent<GameTracer>(tracerSettings);
    return handles;
}

}  // namespace Quillo::SceneSetup
