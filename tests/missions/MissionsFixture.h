// The least scene the daily missions need: levels, the form catalogue, the experience adder, a passing
// detector to report walls, and the mission container, factory and creator, on a simulated wall clock in a
// fixed time zone. Restart() plays a new process on the same save file at a later moment.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/SimulatedClock.h"
#include "forms/InternalFormData.h"
#include "missions/ActiveDailyMissionsContainer.h"
#include "missions/DailyMissionCreator.h"
#include "missions/DailyMissionFactory.h"
#include "player/detectors/WallPassingDetector.h"
#include "progression/LevelData.h"
#include "progression/SessionExperienceAdder.h"
#include "progression/TestSaveStore.h"
#include "repository/IsoDateTime.h"
#include "repository/ScopedTimeZone.h"
#include "walls/Wall.h"
#include "walls/constructor/details/WallInternalDetail.h"

namespace QuilloTest {

using namespace Quillo;
using DailyMissions::Core::DateTime;
using Forms::InternalForms;

// Builds a scene wired for daily missions and gives tests short calls to drive it. A test may
// change the form lists, settings and seed first; Load then creates the components, joins them up
// and fills the plain pointers, which the other helpers need. Pass raises the detector's event,
// the missions count it, and what the experience adder reports ends up in paid. Restart quits and
// drops the scene but keeps the save and paid. At turns text into a moment; unreadable text fails
// the test without stopping it and gives a default DateTime.
inline DateTime At(const char* text) {
    const auto moment = Repository::IsoDateTime::Parse(text);
    EXPECT_TRUE(moment) << text;
    return moment.value_or(DateTime{});
}

struct MissionsFixture : ::testing::Test {
    // Declared first and so destroyed last: the time zone holds for as long as the save and the
    // scene exist.
    Tests::ScopedTimeZone zone{"Europe/Berlin"};
    // Must outlive the scene, whose components are given a pointer to its store.
    TestSaveStore save;
    std::unique_ptr<Engine::Scene> scene;
    // Authored before Load().
    std::vector<Forms::InternalFormModel> startForms{{InternalForms::Cube, "Cube"},
                                                     {InternalForms::Sphere, "Sphere"},
                                                     {InternalForms::Cone, "Cone"},
                                                     {InternalForms::Torus, "Torus"},
                                                     {InternalForms::Star, "Star"}};
    std::vector<Forms::InternalFormReward> rewardForms{{InternalForms::A, "Letter a", 5}};
    // Three places, and a wait of 600 seconds before a completed mission is replaced.
    DailyMissions::Core::ActiveDailyMissionsContainer::Settings missionSettings{{600}, 3};
    // Each Load seeds the scene afresh with this value, so draws repeat from run to run.
    std::uint64_t seed = 5;

    // The scene owns all of these components. The pointers are null before Load, and Restart
    // replaces them, so a pointer or reference taken earlier must not be used afterwards.
    Levels::LevelData* levels = nullptr;
    Forms::InternalFormData* forms = nullptr;
    Levels::SessionExperienceAdder* adder = nullptr;
    Player::Detectors::WallPassingDetector* detector = nullptr;
    DailyMissions::Core::ActiveDailyMissionsContainer* container = nullptr;
    DailyMissions::Core::DailyMissionFactory* factory = nullptr;
    DailyMissions::Core::DailyMissionCreator* creator = nullptr;
    // Amounts in the order they were reported, zeros included. Restart does not empty it.
    std::vector<int> paid;

    void Load(DateTime now = At("2026-03-28T10:00:00")) {
        scene = std::make_unique<Engine::Scene>(seed);
        // The clock is built on the scene's own time, so it moves on as frames are played. It is
        // set before the components are created, so none of them starts on another clock.
        scene->SetClock(std::make_unique<Engine::SimulatedClock>(now, scene->GetTime()));
        scene->Load([this](Engine::Scene& s) {
            auto& progression = s.CreateObject("Progression");
            // Levels come first because the form catalogue, the adder and the factory are all
            // handed this pointer.
            levels = &progression.AddComponent<Levels::LevelData>();
            levels->SetSaveDataRepository(&save.Store());
            std::vector<Levels::LevelInfo> rows;
            // 51 rows, so that level 50, the highest the tests set, has one. Level 0 gets 0 and
            // the others 1000 each.
            for (int level = 0; level <= 50; ++level) rows.emplace_back(level, level == 0 ? 0 : 1000);
            levels->SetLevelInfos(rows);
            forms = &progression.AddComponent<Forms::InternalFormData>();
            forms->SetStartForms(startForms);
            forms->SetFormsRewards(rewardForms);
            forms->SetLevelData(levels);
            adder = &progression.AddComponent<Levels::SessionExperienceAdder>();
            adder->SetLevelData(levels);
            // The adder is new at every Load, so subscribing again after a restart does not record
            // a payment twice.
            adder->OnAddExperience.Subscribe([this](int amount) { paid.push_back(amount); });
            detector = &s.CreateObject("WallPassingDetector").AddComponent<Player::Detectors::WallPassingDetector>();

            auto& missions = s.CreateObject("DailyMissions");
            container = &missions.AddComponent<DailyMissions::Core::ActiveDailyMissionsContainer>(missionSettings);
            container->SetSaveDataRepository(&save.Store());
            DailyMissions::Core::DailyMissionFactory::Settings factorySettings;
            factorySettings.wallPassingDetector = detector;
            factorySettings.internalFormData = forms;
            factorySettings.levelData = levels;
            factorySettings.sessionExperienceAdder = adder;
            factory = &missions.AddComponent<DailyMissions::Core::DailyMissionFactory>(factorySettings);
            // Created last, as it needs both the factory and the container.
            creator = &missions.AddComponent<DailyMissions::Core::DailyMissionCreator>(
                DailyMissions::Core::DailyMissionCreator::Settings{factory, container});
            creator->SetSaveDataRepository(&save.Store());
        });
    }

    // Quits (the container saves), then starts again from the save file at a later moment.
    void Restart(DateTime now) {
        scene->Quit();
        // The old components still point to the store, so they go before it is restarted.
        scene.reset();
        save.Restart();
        Load(now);
    }

    DateTime Now() const { return scene->GetClock().Now(); }
    // Plays frames until the clock has moved on by about this much (frames of a quarter second).
    void Wait(double seconds) {
        // Whole frames only: Wait(0.6) plays three and moves the clock by 0.75 seconds.
        for (double waited = 0.0; waited < seconds; waited += 0.25) scene->Tick(0.25f);
    }

    // Reports passed walls with this hole form, as the detector does during a run.
    void Pass(InternalForms hole, int count = 1) {
        // Builds a throwaway wall whose hole panel carries the form and raises the event directly,
        // with no physics or frames. The same wall is reported count times, and a count of zero
        // reports nothing.
        auto& object = scene->CreateObject("Wall");
        auto& wall = object.AddComponent<Walls::Wall>();
        auto& panel = object.CreateChild("HolePanel")
                          .AddComponent<Walls::Constructor::Details::WallInternalDetail>(hole, nullptr);
        wall.InitializeDetails(&panel, nullptr);
        for (int i = 0; i < count; ++i) detector->OnWallPassing.Raise(wall);
        scene->Destroy(object);
    }

    DailyMissions::Core::DailyMission& Mission(std::size_t index) const {
        // A bad index throws here rather than reading past the end.
        return *container->DailyMissions().at(index);
    }
    DailyMissions::Core::DailyMissionModel& Model(std::size_t index) const { return *Mission(index).Model(); }
    // Passes the walls the mission still needs.
    void Complete(std::size_t index) {
        const auto& model = Model(index);
        // With a total of 20 and 3 already counted this passes 17 walls; for a completed mission
        // it passes none.
        Pass(*model.InternalForm(), model.TotalCount() - model.CompleteCount());
    }
    std::vector<InternalForms> MissionForms() const {
        std::vector<InternalForms> result;
        // In the order of the container's places, so the index matches Mission and Model. Each
        // record must have a form, since it is read unchecked.
        for (const auto& mission : container->DailyMissions()) result.push_back(*mission->Model()->InternalForm());
        return result;
    }
};

}  // namespace QuilloTest
