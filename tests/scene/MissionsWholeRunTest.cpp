// Whole runs over simulated days in Berlin, through the change to summer time: missions complete, pay and are
// replaced on time, the save file carries them from one process to the next, and each run's summary agrees
// with what was paid, the near misses heard and the content's tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "analytics/RecordingPublisherAnalytics.h"
#include "content/ContentLoader.h"
#include "engine/AudioSource.h"
#include "missions/ActiveDailyMissionsContainer.h"
#include "progression/SessionExperienceAdder.h"
#include "progression/SessionSummaryCollector.h"
#include "repository/IsoDateTime.h"
#include "repository/SaveDataRepository.h"
#include "repository/ScopedTimeZone.h"
#include "repository/TemporaryDirectory.h"
#include "scene/GameRunner.h"

namespace {

using namespace Quillo;
using DailyMissions::Core::DailyMissionModel;
using DailyMissions::Core::DateTime;

DateTime At(const char* text) { return *Repository::IsoDateTime::Parse(text); }

std::string Describe(const DailyMissionModel& model) {
    return "{type " + std::to_string(static_cast<int>(model.Type())) + ", form " +
           (model.InternalForm() ? std::to_string(static_cast<int>(*model.InternalForm())) : "none") + ", " +
           std::to_string(model.CompleteCount()) + "/" + std::to_string(model.TotalCount()) + ", reward " +
           std::to_string(model.RewardExperienceValue()) + ", due " +
           (model.ReloadDate() ? Repository::IsoDateTime::Format(*model.ReloadDate()) : "none") + "}";
}

// The save store in a fresh directory on a memory file system when there is one: thousands of timed saves
// then do not wait for a busy disk.
class MemorySaveStore {
public:
    MemorySaveStore() { Restart(); }
    const std::filesystem::path& Path() const { return _directory.Path(); }
    Repository::SaveDataRepository& Store() { return *_store; }
    // What a new process does: lets the old store finish its writes and go, and loads the file afresh.
    void Restart() {
        _store.reset();
        _store = std::make_unique<Repository::SaveDataRepository>(_directory.Path());
    }

private:
    Tests::TemporaryDirectory _directory{Tests::TemporaryDirectory::MemoryRoot()};
    std::unique_ptr<Repository::SaveDataRepository> _store;
};

struct MissionsWholeRunTest : ::testing::Test {
    Tests::ScopedTimeZone zone{"Europe/Berlin"};
    MemorySaveStore save;
    Analytics::RecordingPublisherAnalytics analytics;
    SceneSetup::SceneAssets assets{Content::LoadContent(QUILLO_CONTENT_DIR)};
    // Every mission completed and not yet seen replaced: its record as it completed, which a restart loads
    // again, when it completed and when it is due.
    struct Completion {
        DailyMissionModel record;
        DateTime completed;
        DateTime due;
    };
    std::vector<Completion> waiting;
    // The missions, level and experience the last process held when it quit.
    std::vector<DailyMissionModel> held;
    int heldLevel = 0;
    int heldExperience = 0;
    int replaced = 0;
    int completedAcrossTheChange = 0;

    // What content/experience.json pays for a run of so many walls, worked out by hand: per wall 1 from
    // point 1, 2 from 10, 3 from 25, 4 from 50; per best-combo step 1 from 0 walls, 2 from 25, 3 from 50.
    struct RunPay {
        int walls;
        int wallExperience;
        int perComboStep;
    };
    static constexpr RunPay Forty{40, 9 * 1 + 15 * 2 + 16 * 3, 2};
    static constexpr RunPay Sixty{60, 9 * 1 + 15 * 2 + 25 * 3 + 11 * 4, 3};
    static constexpr RunPay Twenty{20, 9 * 1 + 11 * 2, 1};

    static int PlayCount(SceneSetup::GameRunner& runner, const char* clip) {
        for (const auto* source : runner.GetScene().FindAll<Engine::AudioSource>(true))
            if (source->Clip() == clip) return source->PlayCount();
        ADD_FAILURE() << "no source plays " << clip;
        return 0;
    }

    // One process: runs from a moment, as `--runs <runs> --walls <walls> --now <start>` plays them.
    void PlayDay(const char* start, int runs, RunPay pay) {
        const int walls = pay.walls;
        SceneSetup::SceneOptions options;
        options.stores.saveData = &save.Store();
        options.autoPlay = true;
        options.autoWallLimit = walls;
        options.publisherAnalytics = &analytics;
        options.simulatedNow = At(start);
        SceneSetup::GameRunner runner(assets, options, static_cast<std::uint64_t>(runs * 31 + walls));
        runner.Load();
        CheckReplacements(runner);
        for (int run = 1; run <= runs; ++run) {
            SCOPED_TRACE(std::string(start) + " run " + std::to_string(run));
            if (run > 1) runner.Reload();
            auto& container = *runner.GetScene().FindAll<DailyMissions::Core::ActiveDailyMissionsContainer>().front();
            int rewards = 0;
            int completions = 0;
            container.OnMissionComplete.Subscribe([&](DailyMissions::Core::DailyMission& mission) {
                rewards += mission.Model()->RewardExperienceValue();
                ++completions;
                waiting.push_back(
                    {*mission.Model(), runner.GetScene().GetClock().Now(), *mission.Model()->ReloadDate()});
            });
            runner.StartRun();
            // Told apart from the collector: every payment of the run, and every near miss by its chime.
            int paid = 0;
            auto& adder = *runner.GetScene().FindAll<Levels::SessionExperienceAdder>().front();
            const Engine::EventToken paying =
                adder.OnAddExperience.Subscribe([&paid](std::int32_t amount) { paid += amount; });
            const int chimesBefore = PlayCount(runner, "so_close");
            const auto summary = runner.PlayUntilEnd(3600.0);
            ASSERT_TRUE(summary.ended);

            const auto& statistics = *runner.FindSummaryCollector();
            EXPECT_EQ(summary.points, walls);
            EXPECT_EQ(summary.walls, walls);
            EXPECT_EQ(summary.soClose, PlayCount(runner, "so_close") - chimesBefore);
            EXPECT_EQ(summary.missions, completions);
            adder.OnAddExperience.Unsubscribe(paying);
            EXPECT_EQ(summary.earned, paid);
            EXPECT_EQ(statistics.PassedWallsStatistics().Reward, pay.wallExperience);
            EXPECT_EQ(statistics.MaxComboStatistic().Reward, summary.maxCombo * pay.perComboStep);
            EXPECT_LE(summary.maxCombo, summary.soClose);
            EXPECT_EQ(statistics.CompleteDailyMissionsStatistic().Reward, rewards);
            EXPECT_EQ(summary.earned, pay.wallExperience + statistics.SoCloseStatistics().Reward +
                                          summary.maxCombo * pay.perComboStep + rewards);
            CheckReplacements(runner);
        }
        held.clear();
        for (const auto& mission :
             runner.GetScene().FindAll<DailyMissions::Core::ActiveDailyMissionsContainer>().front()->DailyMissions())
            held.push_back(*mission->Model());
        runner.Quit();
        const auto& store = save.Store();
        EXPECT_FALSE(store.OldSavesInFile()) << "quitting left changes out of the file";
        heldLevel = store.Level();
        heldExperience = store.Experience();
    }

    // The next process starts from the save file alone: it loads what the last one held.
    void Restart() {
        save.Restart();
        const auto& store = save.Store();
        EXPECT_EQ(store.Level(), heldLevel);
        EXPECT_EQ(store.Experience(), heldExperience);
        ASSERT_TRUE(store.DailyMissionModels());
        ASSERT_EQ(store.DailyMissionModels()->size(), held.size());
        for (std::size_t i = 0; i < held.size(); ++i) {
            const auto& loaded = *store.DailyMissionModels()->at(i);
            EXPECT_TRUE(loaded == held[i]) << Describe(loaded) << " loaded for " << Describe(held[i]);
        }
    }

    // Three missions at all times; a completed one is there until its moment and gone from then on.
    void CheckReplacements(SceneSetup::GameRunner& runner) {
        const auto& container = *runner.GetScene().FindAll<DailyMissions::Core::ActiveDailyMissionsContainer>().front();
        ASSERT_EQ(container.CurrentMissionCount(), 3);
        const DateTime now = runner.GetScene().GetClock().Now();
        for (auto it = waiting.begin(); it != waiting.end();) {
            const bool present = std::any_of(container.DailyMissions().begin(), container.DailyMissions().end(),
                                             [&](const auto& mission) { return *mission->Model() == it->record; });
            if (present) {
                EXPECT_GT(it->due + std::chrono::seconds(1), now) << "not replaced when due";
                ++it;
                continue;
            }
            EXPECT_LE(it->due, now) << "replaced early";
            ++replaced;
            if (Repository::IsoDateTime::Format(it->completed).ends_with("+01:00") &&
                Repository::IsoDateTime::Format(it->due).ends_with("+02:00"))
                ++completedAcrossTheChange;
            it = waiting.erase(it);
        }
    }
};

TEST_F(MissionsWholeRunTest, MissionsCompletePayAndAreReplacedOverDaysAndThroughSummerTime) {
    // Day one from 10:00; the night of the change from 01:50 winter time, playing past 03:00 summer time;
    // the next morning, when what still waited is replaced at start. Each day is a process of its own.
    PlayDay("2026-03-28T10:00:00", 20, Forty);
    const int replacedOnDayOne = replaced;
    Restart();
    PlayDay("2026-03-29T01:50:00", 20, Sixty);
    Restart();
    PlayDay("2026-03-30T09:00:00", 1, Twenty);
    Restart();

    EXPECT_GT(replacedOnDayOne, 0);
    EXPECT_GT(replaced, replacedOnDayOne);
    EXPECT_GT(completedAcrossTheChange, 0) << "a mission completed in winter time was replaced in summer time";
    EXPECT_EQ(analytics.Count(Analytics::PublisherAnalyticsCall::LevelFail), 41u);
    EXPECT_EQ(held.size(), 3u);
}

}  // namespace
