// A process killed in the middle of saving leaves the file of one complete save, never a cut-off one.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <optional>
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

// Reads one generation the child reported; none at the end of the pipe, or after the timeout.
std::optional<int> ReadReport(int fd, int timeoutMs) {
    pollfd ready{fd, POLLIN, 0};
    if (::poll(&ready, 1, timeoutMs) != 1) return std::nullopt;
    int generation = 0;
    if (::read(fd, &generation, sizeof generation) != static_cast<ssize_t>(sizeof generation)) return std::nullopt;
    return generation;
}

TEST_F(SaveDataCrashSafety, AfterEveryKillTheFileLoadsWholeWithTheValuesOfOneSave) {
    // The child reports every save that has returned through a pipe. Each kill comes after two reports, at
    // a random point of the next save (timed from the last two), so however slow the disk is, every kill
    // falls into a save and every round completes saves: the file must hold the last reported one or the
    // one in flight, whole.
    constexpr int Kills = 300;
    constexpr int ReportTimeoutMs = 30'000;
    {
        auto store = Load();
        Fill(store, 1);
        ASSERT_TRUE(store.SaveInFile());
    }
    HoldLock();  // as the game does, so each load clears what the killed save left behind
    std::mt19937 random(20240229);
    int generation = 1;
    for (int kill = 0; kill < Kills; ++kill) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            // Carries on from the file, saving as fast as it can until it is killed.
            ::close(fds[0]);
            auto store = Load();
            for (int next = store.Level() + 1;; ++next) {
                Fill(store, next);
                if (!store.SaveInFile()) ::_exit(3);
                if (::write(fds[1], &next, sizeof next) != static_cast<ssize_t>(sizeof next)) ::_exit(4);
            }
        }
        ::close(fds[1]);
        const auto first = ReadReport(fds[0], ReportTimeoutMs);
        const auto firstAt = std::chrono::steady_clock::now();
        const auto second = ReadReport(fds[0], ReportTimeoutMs);
        const auto interval = std::chrono::steady_clock::now() - firstAt;
        if (first && second) {
            const auto microseconds =
                std::max<long long>(1, std::chrono::duration_cast<std::chrono::microseconds>(interval).count());
            std::this_thread::sleep_for(std::chrono::microseconds(random() % microseconds));
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        std::optional<int> reported = second;
        while (const auto later = ReadReport(fds[0], 0)) reported = later;
        ::close(fds[0]);
        ASSERT_TRUE(first && second) << "the child completed no two saves before kill " << kill;

        const auto loaded = Load();
        ASSERT_THAT(BrokenCopies(), IsEmpty()) << "after kill " << kill;
        ASSERT_THAT(log, IsEmpty());
        ASSERT_GE(loaded.Level(), *reported) << "a completed save was lost at kill " << kill;
        ASSERT_LE(loaded.Level(), *reported + 1) << "at most the save in flight is newer than the last report";
        ASSERT_GT(loaded.Level(), generation) << "a save went back in time";
        generation = loaded.Level();
        ExpectGeneration(loaded, generation);
        if (HasFatalFailure() || HasNonfatalFailure()) break;
    }
    EXPECT_GE(generation, 1 + 2 * Kills);
    // The load after each kill cleared what the interrupted saves left behind.
    EXPECT_THAT(dir.Names(), ::testing::ElementsAre("data.dat", "quillo.lock"));
}

}  // namespace
}  // namespace Quillo::Tests
