// The background save writer: newest text wins, callers never wait for the disk, failures are kept for them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/BackgroundFileWriter.h"
#include "repository/TemporaryDirectory.h"

namespace Quillo::Tests {
namespace {

using Engine::AtomicFile;
using Engine::BackgroundFileWriter;
using ::testing::ElementsAre;

// Stands in for the disk: records each text and holds the writer inside a write until the gate opens.
class GatedDisk {
public:
    // Notes the text and wakes WaitForWrites before it waits for the gate, so a test can tell that
    // a write has begun but not ended. The function holds this object's address, which is why the
    // tests declare the disk before the writer.
    BackgroundFileWriter::WriteFunction Function() {
        return [this](const std::filesystem::path&, std::string_view text) {
            std::unique_lock lock(_mutex);
            _texts.emplace_back(text);
            _changed.notify_all();
            // The wait gives up the mutex while it sleeps, so Open, SetFailing and Texts can run
            // during a held write.
            _changed.wait(lock, [this] { return _open; });
            AtomicFile::WriteResult result;
            // Read after the gate, so the outcome is settled when the write ends, not when it
            // begins.
            result.ok = !_failing;
            if (_failing) result.error = "disk full";
            return result;
        };
    }
    // Counts writes that have begun, as the text is recorded before the gate.
    void WaitForWrites(std::size_t count) {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [&] { return _texts.size() >= count; });
    }
    // Nothing closes the gate again, so later writes pass straight through.
    void Open() {
        const std::lock_guard lock(_mutex);
        _open = true;
        _changed.notify_all();
    }
    void SetFailing(bool failing) {
        const std::lock_guard lock(_mutex);
        _failing = failing;
    }
    std::vector<std::string> Texts() {
        const std::lock_guard lock(_mutex);
        return _texts;
    }

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    std::vector<std::string> _texts;
    bool _open = false;
    bool _failing = false;
};

TEST(BackgroundFileWriter, TextsHandedOverDuringAWriteCoalesceIntoTheNewest) {
    GatedDisk disk;
    BackgroundFileWriter writer("unused", disk.Function());
    writer.Submit("1", 1);
    // Without this wait, a later text could replace the first before the writer took it, and "1"
    // would be missing from the list below.
    disk.WaitForWrites(1);  // the writer is inside the first write
    for (int generation = 2; generation <= 4; ++generation)
        writer.Submit(std::to_string(generation), static_cast<std::uint64_t>(generation));
    EXPECT_TRUE(writer.Busy());
    // The first write has begun but not finished, so no generation counts as written.
    EXPECT_EQ(writer.WrittenGeneration(), 0u);

    disk.Open();
    writer.WaitUntilIdle();
    // 2 and 3 were replaced while the first write was held, so just two writes take place.
    EXPECT_THAT(disk.Texts(), ElementsAre("1", "4"));
    EXPECT_EQ(writer.WrittenGeneration(), 4u);
    EXPECT_FALSE(writer.Busy());
}

TEST(BackgroundFileWriter, SubmitReturnsWhileTheDiskIsBusyAndWaitingEndsOnlyWithTheWrite) {
    GatedDisk disk;
    BackgroundFileWriter writer("unused", disk.Function());
    writer.Submit("progress", 7);  // returns although the disk holds the write
    disk.WaitForWrites(1);

    std::atomic<bool> opened = false;
    std::thread opener([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        // Set before the gate opens, so finding it true after WaitUntilIdle shows that the wait
        // lasted until the write was let go.
        opened = true;
        disk.Open();
    });
    writer.WaitUntilIdle();
    EXPECT_TRUE(opened);
    EXPECT_EQ(writer.WrittenGeneration(), 7u);
    // The thread uses opened and disk, so it must end before they do; destroying a std::thread
    // that was not joined also ends the program.
    opener.join();
}

TEST(BackgroundFileWriter, AFailedWriteIsKeptForTheCallerAndLeavesTheWrittenGeneration) {
    GatedDisk disk;
    disk.Open();
    BackgroundFileWriter writer("unused", disk.Function());
    writer.Submit("a", 1);
    writer.WaitUntilIdle();
    // Switched while the writer is idle, so the first write keeps its success and only the second
    // fails.
    disk.SetFailing(true);
    writer.Submit("b", 2);
    writer.WaitUntilIdle();

    const auto attempt = writer.LastAttempt();
    ASSERT_TRUE(attempt);
    EXPECT_FALSE(attempt->ok);
    EXPECT_EQ(attempt->error, "disk full");
    EXPECT_EQ(attempt->generation, 2u);
    // The number is 2 after one good and one failed attempt, while the written generation stays at
    // 1.
    EXPECT_EQ(attempt->number, 2u);
    EXPECT_EQ(writer.WrittenGeneration(), 1u);
}

TEST(BackgroundFileWriter, TheLastTextHandedOverIsWrittenBeforeTheWriterGoes) {
    TemporaryDirectory dir;
    {
        // The writer ends with this inner scope, and its destructor must have written the newest
        // text before the file is read. How many of the earlier texts reached the disk does not
        // matter.
        BackgroundFileWriter writer(dir / "data.dat");
        for (int generation = 1; generation <= 50; ++generation)
            writer.Submit("generation " + std::to_string(generation), static_cast<std::uint64_t>(generation));
    }
    EXPECT_EQ(dir.Read("data.dat"), "generation 50");
}

}  // namespace
}  // namespace Quillo::Tests
