// Daily mission scheduling on a simulated wall clock: completion, timed replacement in place, restarts,
// the quit save, and daylight-saving and time-zone changes between completion and replacement.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "missions/MissionsFixture.h"
#include "repository/SaveDataRepository.h"

namespace {

using namespace QuilloTest;
using std::chrono::seconds;

struct DailyMissionSchedulingTest : MissionsFixture {
    std::filesystem::path SaveDirectory() const { return save.Directory(); }
    // Returns copies in the container's order, so they can still be compared by place after a
    // mission has been replaced.
    std::vector<DailyMissions::Core::MissionId> Ids() const {
        std::vector<DailyMissions::Core::MissionId> ids;
        for (const auto& mission : container->DailyMissions()) ids.push_back(mission->Id());
        return ids;
    }
};

TEST_F(DailyMissionSchedulingTest, CompletionPaysThenDatesThenStoresThenAnnouncesAndTheMissionStays) {
    Load();
    auto& store = save.Store();
    const auto listBefore = store.DailyMissionModels();
    const DateTime completedAt = Now();
    // Each listener checks the state at the moment it is called. No date at payment shows that
    // paying comes before dating; a date and a new stored list at the announcement show that both
    // come before it.
    std::vector<std::string> order;
    adder->OnAddExperience.Subscribe([&](int) {
        order.push_back("paid");
        EXPECT_FALSE(Model(1).ReloadDate());
    });
    container->OnMissionComplete.Subscribe([&](DailyMissions::Core::DailyMission& mission) {
        order.push_back("announced");
        EXPECT_EQ(&mission, &Mission(1));
        EXPECT_EQ(mission.Model()->ReloadDate(), completedAt + seconds(600));
        EXPECT_NE(store.DailyMissionModels(), listBefore) << "a new list is stored first";
        EXPECT_EQ(store.DailyMissionModels()->at(1), mission.Model());
    });
    Complete(1);
    EXPECT_EQ(order, (std::vector<std::string>{"paid", "announced"}));
    EXPECT_EQ(container->CurrentMissionCount(), 3);
    EXPECT_TRUE(Model(1).IsCompleted()) << "shown completed in its place";
}

TEST_F(DailyMissionSchedulingTest, TheCoolingOffTimeIsDrawnFromEveryAuthoredValueTheLastIncluded) {
    missionSettings.reloadValueInSeconds = {60, 120, 180};
    Load();
    std::set<std::int64_t> drawn;
    // Ten rounds of three completions give 30 draws. If the three values are equally likely, the
    // chance of missing one is about 3 * (2/3)^30, or 1 in 60,000.
    for (int round = 0; round < 10; ++round) {
        for (std::size_t index = 0; index < 3; ++index) {
            const DateTime completedAt = Now();
            Complete(index);
            // The date minus the moment of completion gives back the drawn time, so the clock is
            // read anew before each completion.
            drawn.insert(std::chrono::duration_cast<seconds>(*Model(index).ReloadDate() - completedAt).count());
        }
        Wait(181.0);  // every completed mission has been replaced
    }
    EXPECT_EQ(drawn, (std::set<std::int64_t>{60, 120, 180}));
}

TEST_F(DailyMissionSchedulingTest, ADueMissionIsReplacedInPlaceByOneOfAnotherForm) {
    missionSettings.reloadValueInSeconds = {600};
    Load();
    const auto ids = Ids();
    const auto formsBefore = MissionForms();
    Complete(1);
    scene->Tick(0.25f);  // queued, then pending
    EXPECT_EQ(creator->PendingReplacements().size(), 1u);
    // With the 0.25 s tick this makes 598.25 s, short of the 600; the next wait of 3 s takes it to
    // 601.25 s and past the moment.
    Wait(598);
    EXPECT_TRUE(Mission(1).Id() == ids[1]) << "not yet due";
    Wait(3);
    ASSERT_EQ(container->CurrentMissionCount(), 3);
    EXPECT_TRUE(Mission(0).Id() == ids[0]);
    EXPECT_FALSE(Mission(1).Id() == ids[1]);
    EXPECT_TRUE(Mission(2).Id() == ids[2]);
    EXPECT_FALSE(Model(1).IsCompleted());
    const auto formsAfter = MissionForms();
    // Three different forms among three missions: the new mission repeats neither of its
    // neighbours.
    EXPECT_EQ(std::set<InternalForms>(formsAfter.begin(), formsAfter.end()).size(), 3u);
    EXPECT_NE(formsAfter[1], formsBefore[1]) << "drawn while the old mission was still there";
    EXPECT_TRUE(creator->PendingReplacements().empty());
}

TEST_F(DailyMissionSchedulingTest, TwoCompletionsDueTogetherAreReplacedInOneFrame) {
    Load();
    const auto ids = Ids();
    Complete(0);
    Complete(2);
    // No time passes between the two completions, so both fall due 600 s later and one wait of 601
    // s covers them.
    Wait(601);
    EXPECT_FALSE(Mission(0).Id() == ids[0]);
    EXPECT_TRUE(Mission(1).Id() == ids[1]);
    EXPECT_FALSE(Mission(2).Id() == ids[2]);
}

TEST_F(DailyMissionSchedulingTest, ARestartReplacesWhatExpiredWhileClosedAndKeepsTheRestCountingDown) {
    Load();
    const DateTime start = Now();
    Complete(0);  // due at start + 600 s
    Wait(400);
    Complete(2);  // due about start + 1000 s
    // Read back from the model because the second completion is only roughly 400 s after the
    // first; the checks below need the exact moment.
    const DateTime due2 = *Model(2).ReloadDate();
    // The form tells whether mission 1 was kept, since identities do not survive a restart.
    const auto form1 = *Model(1).InternalForm();

    // At 700 s mission 0 is 100 s overdue, while mission 2 still has about 300 s to go.
    Restart(start + seconds(700));
    ASSERT_EQ(container->CurrentMissionCount(), 3);
    EXPECT_FALSE(Model(0).IsCompleted()) << "replaced at start, in its place";
    EXPECT_FALSE(Model(0).ReloadDate());
    EXPECT_EQ(Model(1).InternalForm(), form1);
    EXPECT_TRUE(Model(2).IsCompleted()) << "still waiting";
    EXPECT_EQ(Model(2).ReloadDate(), due2);
    // Taken after the restart, because the identities from before it no longer match anything.
    const auto waiting = Mission(2).Id();
    // Just mission 2 is queued; mission 0 was already replaced during the start.
    EXPECT_EQ(creator->QueuedReplacements().size(), 1u);

    // Stops 5 s before the moment; the 10 s wait below ends 5 s after it.
    Wait(std::chrono::duration<double>(due2 - Now()).count() - 5.0);
    EXPECT_TRUE(Mission(2).Id() == waiting);
    Wait(10);
    EXPECT_FALSE(Mission(2).Id() == waiting);
    EXPECT_FALSE(Model(2).IsCompleted());
}

TEST_F(DailyMissionSchedulingTest, QuittingWritesTheProgressAtOnce) {
    Load();
    scene->Tick(0.25f);
    auto& store = save.Store();
    // Writing the file first leaves nothing to save, so the flag checked below can only come from
    // the progress step.
    ASSERT_TRUE(store.SaveInFile());
    Pass(*Model(2).InternalForm(), 2);
    EXPECT_FALSE(store.OldSavesInFile()) << "a progress step marks nothing";
    // As progress does not mark the store as changed, quitting has to write it regardless, or the
    // two steps would be missing from the file.
    scene->Quit();
    // A second repository on the same folder reads what is in the file, not what the running store
    // holds in memory.
    const Repository::SaveDataRepository reread(SaveDirectory());
    ASSERT_TRUE(reread.DailyMissionModels());
    ASSERT_EQ(reread.DailyMissionModels()->size(), 3u);
    EXPECT_EQ(reread.DailyMissionModels()->at(2)->CompleteCount(), 2);
}

TEST_F(DailyMissionSchedulingTest, APendingReplacementOfAMissionGoneWithNewMissionsIsDropped) {
    Load();
    Complete(0);
    // One tick moves the replacement from queued to pending, the state this test is about.
    scene->Tick(0.25f);
    ASSERT_EQ(creator->PendingReplacements().size(), 1u);
    creator->GenerateNewMissions();
    const auto ids = Ids();
    ASSERT_EQ(ids.size(), 3u);
    EXPECT_EQ(creator->PendingReplacements().size(), 1u) << "left as it was";
    // At 601 s the entry falls due, finds its mission gone and is removed without touching the
    // three new ones.
    Wait(601);
    EXPECT_TRUE(creator->PendingReplacements().empty());
    EXPECT_TRUE(Ids() == ids) << "nothing was replaced";
}

TEST_F(DailyMissionSchedulingTest, DatesFromAnEditedFileNeitherWaitBeyondReasonNorStayCompletedForEver) {
    Load();
    Model(0).SetCompleteCount(Model(0).TotalCount());  // completed, but no date
    Model(1).SetCompleteCount(Model(1).TotalCount());
    // The date is far beyond the 600 s a mission can wait. Loading shortens it to 600 s counted
    // from the restart, since the moment of completion is not known.
    Model(1).SetReloadDate(At("2100-01-01T00:00:00Z"));
    const auto form2 = *Model(2).InternalForm();
    Restart(Now() + seconds(1));
    EXPECT_FALSE(Model(0).IsCompleted()) << "replaced at start";
    EXPECT_TRUE(Model(1).IsCompleted());
    EXPECT_EQ(Model(1).ReloadDate(), Now() + seconds(600)) << "at most the longest cooling-off time";
    EXPECT_EQ(Model(2).InternalForm(), form2);
}

struct ClockChange {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    const char* completedAt;  // local time in Berlin
    int coolingOff;
    const char* savedDate;  // as the save file writes the replacement moment
};

// A class of its own, so that only the clock-change test takes a parameter and the plain tests
// share the fixture without one.
class DailyMissionClockChangeTest : public DailyMissionSchedulingTest,
                                    public ::testing::WithParamInterface<ClockChange> {};

// The replacement comes exactly the cooling-off time after completion, whatever the local clock does.
TEST_P(DailyMissionClockChangeTest, TheReplacementComesAfterExactlyTheCoolingOffTime) {
    const auto& change = GetParam();
    missionSettings.reloadValueInSeconds = {change.coolingOff};
    Load(At(change.completedAt));
    const auto ids = Ids();
    Complete(0);
    const DateTime completed = Now();
    EXPECT_EQ(Repository::IsoDateTime::Format(*Model(0).ReloadDate()), change.savedDate);

    // A restart on the far side of the change, shortly before the moment: still waiting.
    Restart(completed + seconds(change.coolingOff - 120));
    // The restart is 120 s before the moment. Waiting 110 s ends 10 s early and 20 s more ends 10
    // s late, so an error of a whole hour either way would show.
    const auto waiting = Mission(0).Id();
    EXPECT_TRUE(Model(0).IsCompleted());
    Wait(110);
    EXPECT_TRUE(Mission(0).Id() == waiting) << "not early";
    Wait(20);
    EXPECT_FALSE(Mission(0).Id() == waiting) << "not late";
    EXPECT_TRUE(Mission(1).Id() != ids[1]) << "every identity is new after a restart";
}

// Spring: 01:30 at +01:00 plus an hour is 02:30, which the clock skips, so 03:30+02:00 is saved.
// Autumn: 02:30 at +02:00 plus an hour reads 02:30 again, now at +01:00, and only the offset tells
// the two apart. Across a day: 23:00 plus four hours is 03:00 at +01:00, saved as 04:00+02:00.
INSTANTIATE_TEST_SUITE_P(
    Berlin, DailyMissionClockChangeTest,
    ::testing::Values(ClockChange{"SpringForward", "2026-03-29T01:30:00", 3600, "2026-03-29T03:30:00+02:00"},
                      ClockChange{"FallBack", "2026-10-25T02:30:00+02:00", 3600, "2026-10-25T02:30:00+01:00"},
                      ClockChange{"AcrossADay", "2026-03-28T23:00:00", 14400, "2026-03-29T04:00:00+02:00"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DailyMissionSchedulingTest, AMoveToAnotherTimeZoneKeepsTheMoment) {
    missionSettings.reloadValueInSeconds = {3600};
    // 10:00 in Berlin is 09:00 UTC, so the mission is due at 10:00 UTC, which New York, already on
    // summer time, writes as 06:00-04:00.
    Load(At("2026-03-28T10:00:00"));
    Complete(0);
    const DateTime due = *Model(0).ReloadDate();
    // The zone changes before the restart, so the saved date, written with Berlin's offset, is
    // read back under New York time and must still give the same moment.
    Tests::ScopedTimeZone travelled("America/New_York");
    Restart(due - seconds(60));
    EXPECT_EQ(Model(0).ReloadDate(), due);
    EXPECT_EQ(Repository::IsoDateTime::Format(due), "2026-03-28T06:00:00-04:00");
    const auto waiting = Mission(0).Id();
    // From 60 s before the moment, 50 s leaves it 10 s ahead and 20 s more passes it by 10 s.
    Wait(50);
    EXPECT_TRUE(Mission(0).Id() == waiting);
    Wait(20);
    EXPECT_FALSE(Mission(0).Id() == waiting);
}

}  // namespace
