// Owns one background thread that writes the newest text handed to it to one file, with the atomic file protocol.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "engine/AtomicFile.h"

namespace Quillo::Engine {

// The caller hands over whole file contents, each tagged with a generation that grows with the caller's changes,
// and never waits for the disk. Texts handed over while a write runs replace one another, so the next write is
// always the newest (coalescing); an older text is never written after a newer one. The caller learns how the
// writes went by asking: WrittenGeneration and LastAttempt are safe to read from any thread.
class BackgroundFileWriter {
public:
    using WriteFunction = std::function<AtomicFile::WriteResult(const std::filesystem::path&, std::string_view)>;

    struct Attempt {
        std::uint64_t number = 0;  // 1 for the first finished write, then counting up
        std::uint64_t generation = 0;
        bool ok = false;
        std::string error;  // why the write failed when not ok
    };

    // write stands in for AtomicFile::Write in tests.
    explicit BackgroundFileWriter(std::filesystem::path path, WriteFunction write = &AtomicFile::Write);
    BackgroundFileWriter(const BackgroundFileWriter&) = delete;
    BackgroundFileWriter& operator=(const BackgroundFileWriter&) = delete;
    // Writes what is still pending, then stops the thread.
    ~BackgroundFileWriter();

    // Hands text over and returns at once. The thread starts with the first call; if it cannot start, the
    // text is written here and now instead.
    void Submit(std::string text, std::uint64_t generation);
    // Blocks until nothing is pending or being written.
    void WaitUntilIdle();

    // A text pending or being written; lock-free, so the game thread may ask on every frame.
    bool Busy() const { return _busy.load(std::memory_order_acquire); }
    // The generation of the newest text known to be whole in the file; 0 before any write succeeded.
    std::uint64_t WrittenGeneration() const;
    // The most recent finished write, or none before the first one.
    std::optional<Attempt> LastAttempt() const;
    const std::filesystem::path& Path() const { return _path; }

private:
    void Run();
    // Writes one text and records the outcome; called without the lock held.
    void WriteOne(const std::string& text, std::uint64_t generation);

    const std::filesystem::path _path;
    const WriteFunction _write;

    mutable std::mutex _mutex;
    std::condition_variable _wake;  // a text is pending, or the writer should stop
    std::condition_variable _idle;  // the writer finished everything it had
    std::optional<std::string> _pending;
    std::uint64_t _pendingGeneration = 0;
    bool _writing = false;
    std::atomic<bool> _busy{false};  // _pending || _writing, kept with them under the lock
    bool _stopping = false;
    std::uint64_t _writtenGeneration = 0;
    std::optional<Attempt> _lastAttempt;
    std::uint64_t _attempts = 0;
    std::thread _thread;  // last, so it starts after the state it uses and stops before it goes
};

}  // namespace Quillo::Engine
