// The store's state: its defaults, the changed mark, shared lists, failed saves, and a store that loads once.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/AtomicFile.h"
#include "engine/BackgroundFileWriter.h"
#include "repository/SaveFileFixture.h"

namespace Quillo::Tests {
namespace {

using Forms::InternalForms;
using Repository::DailyMissionModelList;
using Repository::InternalFormsList;
using Repository::SaveDataRepository;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// Exercises the store as an object in memory and its dealings with the disk. Setters raise a
// changed mark, and a finished save clears it; a failed one leaves it up, so that a later save
// tries again. Saves run either directly through SaveInFile or on a writer thread through
// SaveInBackground, where WaitForWriter brings the result back to the caller. SlowDisk replaces
// the real write to make the timing and the failures of that thread repeatable. A file that could
// not be read blocks both kinds of save.
class SaveDataStore : public SaveFileFixture {};

TEST_F(SaveDataStore, AFreshInstallStartsFromTheDefaultsAndWritesNothing) {
    const auto store = Load();
    EXPECT_EQ(store.Level(), 0);
    EXPECT_EQ(store.Experience(), 0);
    EXPECT_EQ(store.RecordPoints(), 0);
    EXPECT_EQ(store.AttemptNumber(), 0);
    EXPECT_EQ(store.DailyMissionModels(), nullptr);
    EXPECT_EQ(store.PickedInternalForms(), nullptr);
    EXPECT_FALSE(store.OldSavesInFile());
    EXPECT_EQ(store.SaveFilePath(), dir / "data.dat");
    // Loading leaves no trace in the directory; the first file appears with the first save.
    EXPECT_THAT(dir.Names(), IsEmpty());
}

TEST_F(SaveDataStore, EverySetterMarksTheStoreChangedEvenWithTheSameValue) {
    // Each entry hands the store its own current value, so a setter that compared before marking
    // would fail here. The name identifies the setter in the failure message.
    const std::vector<std::pair<const char*, std::function<void(SaveDataRepository&)>>> setters = {
        {"Level", [](SaveDataRepository& s) { s.SetLevel(s.Level()); }},
        {"Experience", [](SaveDataRepository& s) { s.SetExperience(s.Experience()); }},
        {"RecordPoints", [](SaveDataRepository& s) { s.SetRecordPoints(s.RecordPoints()); }},
        {"AttemptNumber", [](SaveDataRepository& s) { s.SetAttemptNumber(s.AttemptNumber()); }},
        {"DailyMissionModels", [](SaveDataRepository& s) { s.SetDailyMissionModels(s.DailyMissionModels()); }},
        {"PickedInternalForms", [](SaveDataRepository& s) { s.SetPickedInternalForms(s.PickedInternalForms()); }},
    };
    auto store = Load();
    for (const auto& [name, set] : setters) {
        // Clears the mark left by the previous setter; without this just the first one would
        // really be tested.
        ASSERT_TRUE(store.SaveInFile());
        ASSERT_FALSE(store.OldSavesInFile());
        set(store);
        EXPECT_TRUE(store.OldSavesInFile()) << name;
    }
}

TEST_F(SaveDataStore, ListsAreSharedSoRecordChangesReachTheNextSaveWithoutMarkingIt) {
    auto store = Load();
    const auto mission = Mission(InternalForms::Cube, 0, 3, "Pass 3 <form>CUBE</form> walls");
    const auto missions = std::make_shared<DailyMissionModelList>(DailyMissionModelList{mission});
    const auto forms = std::make_shared<InternalFormsList>(InternalFormsList{InternalForms::Cube});
    store.SetDailyMissionModels(missions);
    store.SetPickedInternalForms(forms);
    EXPECT_EQ(store.DailyMissionModels(), missions);
    EXPECT_EQ(store.PickedInternalForms(), forms);
    ASSERT_TRUE(store.SaveInFile());

    // Changed through the test's own pointers, which the store shares, so no setter runs and the
    // store cannot notice.
    mission->SetCompleteCount(2);
    forms->push_back(InternalForms::Star);
    EXPECT_FALSE(store.OldSavesInFile());
    // The file still has the count from the save above, as the change lives in memory only.
    EXPECT_EQ((*Load().DailyMissionModels())[0]->CompleteCount(), 0);

    // Any setter would do: the save it leads to writes the lists as they are now, including the
    // changes made behind the store's back.
    store.SetAttemptNumber(1);
    ASSERT_TRUE(store.SaveInFile());
    const auto loaded = Load();
    EXPECT_EQ((*loaded.DailyMissionModels())[0]->CompleteCount(), 2);
    EXPECT_THAT(*loaded.PickedInternalForms(), ElementsAre(InternalForms::Cube, InternalForms::Star));
}

TEST_F(SaveDataStore, AFailedSaveIsReportedKeepsTheMarkAndLogsOnceUntilASaveSucceeds) {
    // A regular file where the data directory should be: no one, not even root, can write below it.
    dir.Write("blocked", "");
    SaveDataRepository store(dir / "blocked");
    store.SetLevel(4);
    EXPECT_FALSE(store.SaveInFile());
    EXPECT_FALSE(store.SaveInFile());
    EXPECT_TRUE(store.OldSavesInFile());
    // Two failed saves, one line: a save that is retried again and again would otherwise flood the
    // log.
    EXPECT_THAT(log, SizeIs(1));
    EXPECT_EQ(dir.Read("blocked"), "");

    // Removes the obstacle. The store still holds level 4 and its mark, so the same object can
    // save without being set again.
    std::filesystem::remove(dir / "blocked");
    EXPECT_TRUE(store.SaveInFile());
    EXPECT_FALSE(store.OldSavesInFile());
    EXPECT_EQ(SaveDataRepository(dir / "blocked").Level(), 4);

    // The path is now a directory with a save in it, hence remove_all before a regular file can
    // block it once more.
    std::filesystem::remove_all(dir / "blocked");
    dir.Write("blocked", "");
    store.SetLevel(5);
    EXPECT_FALSE(store.SaveInFile());
    EXPECT_THAT(log, SizeIs(2));  // a new run of failures is logged again
}

TEST_F(SaveDataStore, SavingCreatesAMissingDirectoryAndLoadingClearsInterruptedSavesOnlyUnderTheLock) {
    // Two directory levels are missing, and the save has to create both.
    SaveDataRepository store(dir / "new" / "quillo");
    store.SetRecordPoints(30);
    ASSERT_TRUE(store.SaveInFile());
    EXPECT_EQ(SaveDataRepository(dir / "new" / "quillo").RecordPoints(), 30);

    // Without the directory's lock a temporary file may be another game's save in progress: it stays.
    dir.Write("data.dat.tmp-a1B2c3", "{\"Level\":");
    // Shares the prefix of a temporary save but not the form of its ending, so it must survive
    // even the clean-up under the lock.
    dir.Write("data.dat.tmp-unrelated-name", "x");
    Load();
    EXPECT_THAT(dir.Names("data.dat"), ElementsAre("data.dat.tmp-a1B2c3", "data.dat.tmp-unrelated-name"));

    HoldLock();
    Load();
    EXPECT_THAT(dir.Names("data.dat"), ElementsAre("data.dat.tmp-unrelated-name"));
}

TEST_F(SaveDataStore, AStoreLoadsItsFileOnceWhenItIsMade) {
    dir.Write("data.dat", R"({"Level":6})");
    const SaveDataRepository store(dir.Path());
    EXPECT_EQ(store.Level(), 6);

    dir.Write("data.dat", R"({"Level":8})");
    EXPECT_EQ(store.Level(), 6);  // not reloaded on later uses
}

// Stands in for the disk under the store's writer: counts writes, can hold one until released, and can fail.
class SlowDisk {
public:
    // The function keeps a pointer to this object and runs on the writer's thread, so the disk has
    // to outlive the store. The tests below declare it first, which destroys it last.
    Engine::BackgroundFileWriter::WriteFunction Function() {
        return [this](const std::filesystem::path& path, std::string_view text) {
            std::unique_lock lock(_mutex);
            // Counted before the wait, so that WaitForWrites can return while the write is still
            // held.
            ++_writes;
            _changed.notify_all();
            _changed.wait(lock, [this] { return _open; });
            // Fails without touching the file; the text is what the store is expected to pass on
            // as its error.
            if (_failing) return Engine::AtomicFile::WriteResult{false, "No space left on device"};
            return Engine::AtomicFile::Write(path, text);
        };
    }
    // Waits for writes that have begun, not for finished ones. It blocks for good if fewer than
    // count are started.
    void WaitForWrites(int count) {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [&] { return _writes >= count; });
    }
    void Open() {
        Set([this] { _open = true; });
    }
    void SetFailing(bool failing) {
        Set([&] { _failing = failing; });
    }
    int Writes() {
        const std::lock_guard lock(_mutex);
        return _writes;
    }

private:
    // Changes the state under the mutex and then wakes the waiters. A change outside the lock
    // could fall between a waiter's check and its sleep, and the wake-up would be lost.
    void Set(const std::function<void()>& change) {
        const std::lock_guard lock(_mutex);
        change();
        _changed.notify_all();
    }
    std::mutex _mutex;
    std::condition_variable _changed;
    int _writes = 0;
    // Closed at first, so writes are held until Open is called; after that the gate stays open.
    bool _open = false;
    bool _failing = false;
};

TEST_F(SaveDataStore, ABackgroundSaveReturnsAtOnceAndWaitingForTheWriterEndsWithTheFileWritten) {
    SlowDisk disk;
    SaveDataRepository store(dir.Path(), disk.Function());
    store.SetLevel(3);
    store.SaveInBackground();  // returns although the disk holds the write
    // Makes sure the write has begun and is held, so the checks below see a save in progress.
    disk.WaitForWrites(1);
    store.SaveInBackground();  // the same changes are on their way: not handed over twice
    // The mark stays up until the text is on disk; handing it to the writer is not enough.
    EXPECT_TRUE(store.OldSavesInFile());
    EXPECT_FALSE(dir.Exists("data.dat"));

    // Opened from a second thread because WaitForWriter blocks this one. The delay makes it likely
    // that the wait has started by then, but the result is the same in either order.
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        disk.Open();
    });
    EXPECT_TRUE(store.WaitForWriter());
    // A std::thread that is still joinable when destroyed ends the program.
    release.join();
    EXPECT_EQ(disk.Writes(), 1);
    EXPECT_FALSE(store.OldSavesInFile());
    EXPECT_EQ(Load().Level(), 3);
}

// The writer keeps each failure; the game thread sees it through the mark and the error, logs it once, and the
// next timed save tries again.
TEST_F(SaveDataStore, AFailedBackgroundWriteReachesTheGameThreadAndIsTriedAgain) {
    SlowDisk disk;
    // Opened at once: the waits below run on this thread, so a closed gate would block them
    // forever.
    disk.Open();
    disk.SetFailing(true);
    SaveDataRepository store(dir.Path(), disk.Function());
    store.SetExperience(40);
    store.SaveInBackground();
    EXPECT_FALSE(store.WaitForWriter());
    EXPECT_TRUE(store.OldSavesInFile());
    EXPECT_EQ(store.LastSaveError(), "No space left on device");
    ASSERT_THAT(log, SizeIs(1));
    EXPECT_THAT(log[0], HasSubstr("No space left on device"));

    // No setter in between: the failed write left the mark up, and that alone is enough for
    // another attempt.
    store.SaveInBackground();
    EXPECT_FALSE(store.WaitForWriter());
    EXPECT_EQ(disk.Writes(), 2);
    // The second failure belongs to the same run and adds no line.
    EXPECT_THAT(log, SizeIs(1));

    disk.SetFailing(false);
    store.SaveInBackground();
    EXPECT_TRUE(store.WaitForWriter());
    // A successful write clears the stored error as well as the mark.
    EXPECT_EQ(store.LastSaveError(), std::nullopt);
    EXPECT_EQ(Load().Experience(), 40);
}

// Permission or I/O errors say nothing about the progress inside: the file stays, and nothing is written over it.
TEST_F(SaveDataStore, ASaveFileThatCannotBeReadIsLeftInPlaceAndNeverSavedOver) {
    // Reading /proc/self/mem at its start fails with EIO, as a failing disk would.
    std::filesystem::create_symlink("/proc/self/mem", dir / "data.dat");
    auto store = Load();
    ASSERT_TRUE(store.LoadFailure());
    EXPECT_THAT(*store.LoadFailure(), HasSubstr((dir / "data.dat").string()));
    EXPECT_THAT(*store.LoadFailure(), HasSubstr("Input/output error"));
    EXPECT_EQ(store.Level(), 0);

    // Progress is still accepted in memory; only writing it is refused.
    store.SetLevel(2);
    EXPECT_FALSE(store.SaveInFile());
    store.SaveInBackground();
    store.WaitForWriter();
    // A save that replaced the path would have left a regular file in place of the link. Nor may
    // the file be set aside, since it was not shown to be damaged.
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "data.dat"));
    EXPECT_THAT(BrokenCopies(), IsEmpty());
    // The reason given for the refused saves is the load's own error, so the player's lost
    // progress can be traced to its cause.
    EXPECT_EQ(store.LastSaveError(), store.LoadFailure());
    EXPECT_TRUE(store.OldSavesInFile());
}

}  // namespace
}  // namespace Quillo::Tests
