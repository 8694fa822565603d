/*
 * Puts the daily mission components on one scene object and joins them by pointers. The container
 * comes first and the factory second, because the creator takes the addresses of both in its
 * settings. The container and the creator work on the same save store. The experience adder, level
 * table and form catalogue come from the progression handles.
 */
#include "scene/installers/MissionsInstaller.h"

#include "forms/InternalFormData.h"
#include "missions/ActiveDailyMissionsContainer.h"
#include "missions/DailyMissionCreator.h"
#include "missions/DailyMissionFactory.h"
#include "progression/SessionSummaryCollector.h"

namespace Quillo::SceneSetup {

// The factory makes its generator before the creator fills the container.
MissionsHandles InstallMissions(const SceneLayout& layout, SceneAssets& assets, const ProgressionHandles& progression,
                                const SceneStores& stores) {
    const Content::GameContent& content = assets.GameContent();
    auto& object = layout.dailyMissions;
    DailyMissions::Core::ActiveDailyMissionsContainer::Settings containerSettings;
    containerSettings.reloadValueInSeconds = content.Missions.ReloadValueInSeconds;
    containerSettings.maxMissionsCount = content.Missions.MaxMissionsCount;
    auto& container = object.AddComponent<DailyMissions::Core::ActiveDailyMissionsContainer>(containerSettings);
    container.SetSaveDataRepository(stores.saveData);
    DailyMissions::Core::DailyMissionFactory::Settings factorySettings;
    // These pointers are read from the handles now, so the progression installer has to fill them
    // before this runs.
    factorySettings.internalFormData = progression.formData;
    factorySettings.levelData = progression.levelData;
    factorySettings.sessionExperienceAdder = progression.experienceAdder;
    auto& factory = object.AddComponent<DailyMissions::Core::DailyMissionFactory>(factorySettings);
    object
        .AddComponent<DailyMissions::Core::DailyMissionCreator>(
            DailyMissions::Core::DailyMissionCreator::Settings{&factory, &container})
        .SetSaveDataRepository(stores.saveData);

    // The statistics pointer is followed without a null check, so the collector must already exist
    // here.
    progression.statistics->SetActiveDailyMissionsContainer(&container);
    return MissionsHandles{&container, &factory};
}

}  // namespace Quillo::SceneSetup
