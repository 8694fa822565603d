// A process killed in the middle of saving leaves the file of one complete save, never a cut-off one.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "repository/SaveFileFixture.h"

namespace Quillo::Tests {
namespace {

using Repository::DailyMissionModelList;
using Repository::InternalFormsList;
using Repository::SaveDataRepository;
using ::testing::IsEmpty;

class SaveDataCrashSafety : public SaveFileFixture {
protected:
    // Every value, and the file's length, follows from the generation, so a loaded store shows which
    // save it came from and whether it is whole.
    static void Fill(SaveDataRepository& store, int generation) {
        store.SetLevel(generation);
        store.SetExperience(generation * 3 % 1000);
        store.SetRecordPoints(generation * 7);
        store.SetAttemptNumber(generation + 100);
        auto missions = std::make_shared<DailyMissionModelList>();
        for (int k = 0; k <= generation % 3; ++k) {
            missions->push_back(
                Mission(static_cast<Forms::InternalForms>(1 + k), generation % 50 + k, 60,
                        "mission " + std::to_string(generation) + std::string(k * 17, '*'),
                        k % 2 == 1 ? std::optional(DateTime{} + std::chrono::seconds(generation)) : std::nullopt));
        }
        store.SetDailyMissionModels(missions);
        auto forms = std::make_shared<InternalFormsList>();
        for (int k = 0; k <= generation % 6; ++k)
            forms->push_back(static_cast<Forms::InternalForms>((generation + k) % 33));
        store.SetPickedInternalForms(forms);
    }

    void ExpectGeneration(const SaveDataRepository& loaded, int generation) const {
        Repository::SaveDataRepository expected(dir / "expected");  // never saved: only holds the values
        Fill(expected, generation);
        EXPECT_EQ(loaded.Experience(), expected.Experience());
        EXPECT_EQ(loaded.RecordPoints(), expected.RecordPoints());
        EXPECT_EQ(loaded.AttemptNumber(), expected.AttemptNumber());
        ASSERT_TRUE(loaded.DailyMissionModels() && loaded.PickedInternalForms());
        ASSERT_EQ(loaded.DailyMissionModels()->size(), expected.DailyMissionModels()->size());
        for (std::size_t i = 0; i < expected.DailyMissionModels()->size(); ++i) {
            EXPECT_EQ(*(*loaded.DailyMissionModels())[i], *(*expected.DailyMissionModels())[i]);
        }
        EXPECT_EQ(*loaded.PickedInternalForms(), *expected.PickedInternalForms());
    }
};

TEST_F(SaveDataCrashSafety, AfterEveryKillTheFileLoadsWholeWithTheValuesOfOneSave) {
    // Kills land anywhere within about two saves' time, however fast this disk syncs.
    long long saveMicroseconds = 0;
    {
        auto store = Load();
        Fill(store, 1);
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < 5; ++i) ASSERT_TRUE(store.SaveInFile());
        saveMicroseconds =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count() / 5;
    }
    HoldLock();  // as the game does, so each load clears what the killed save left behind
    const auto window = static_cast<unsigned>(std::clamp(2 * saveMicroseconds, 1000LL, 10'000LL));
    std::mt19937 random(20240229);
    int generation = 1;
    int kills = 0;
    for (; kills < 300; ++kills) {
        const pid_t child = ::fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            // Carries on from the file, saving as fast as it can until it is killed.
            auto store = Load();
            for (int next = store.Level() + 1;; ++next) {
                Fill(store, next);
                store.SaveInFile();
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random() % window));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);

        const auto loaded = Load();
        ASSERT_THAT(BrokenCopies(), IsEmpty()) << "after kill " << kills;
        ASSERT_THAT(log, IsEmpty());
        ASSERT_GE(loaded.Level(), generation) << "a save went back in time";
        generation = loaded.Level();
        ExpectGeneration(loaded, generation);
        if (HasFatalFailure() || HasNonfatalFailure()) break;
    }
    EXPECT_GT(generation, 1) << "no save completed between kills";
    // The load after each kill cleared what the interrupted saves left behind.
    EXPECT_THAT(dir.Names(), ::testing::ElementsAre("data.dat", "quillo.lock"));
}

}  // namespace
}  // namespace Quillo::Tests
