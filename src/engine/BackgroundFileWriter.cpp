#include "engine/BackgroundFileWriter.h"

#include <algorithm>
#include <exception>
#include <system_error>
#include <utility>

#include "engine/Threads.h"

namespace Quillo::Engine {

BackgroundFileWriter::BackgroundFileWriter(std::filesystem::path path, WriteFunction write)
    : _path(std::move(path)), _write(std::move(write)) {}

BackgroundFileWriter::~BackgroundFileWriter() {
    {
        const std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    if (_thread.joinable()) _thread.join();
}

void BackgroundFileWriter::Submit(std::string text, std::uint64_t generation) {
    {
        std::unique_lock lock(_mutex);
        // Without threads the writer writes on the caller's thread from the outset.
        if (!_thread.joinable() && ThreadsAvailable) {
            try {
                _thread = std::thread([this] { Run(); });
            } catch (const std::system_error&) {
                // No thread to be had: fall through and write on the caller's thread, still whole and atomic.
            }
        }
        if (_thread.joinable()) {
            _pending = std::move(text);
            _pendingGeneration = generation;
            _busy.store(true, std::memory_order_release);
            // Woken after the unlock, so that the writer does not wake only to wait for the lock.
            lock.unlock();
            _wake.notify_one();
            return;
        }
    }
    WriteOne(text, generation);
}

void BackgroundFileWriter::WaitUntilIdle() {
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [this] { return !_pending && !_writing; });
}

std::uint64_t BackgroundFileWriter::WrittenGeneration() const {
    const std::lock_guard lock(_mutex);
    return _writtenGeneration;
}

std::optional<BackgroundFileWriter::Attempt> BackgroundFileWriter::LastAttempt() const {
    const std::lock_guard lock(_mutex);
    return _lastAttempt;
}

void BackgroundFileWriter::Run() {
    std::unique_lock lock(_mutex);
    while (true) {
        _wake.wait(lock, [this] { return _pending || _stopping; });
        // Pending text is written even when stopping: it is the newest progress.
        if (!_pending) return;
        std::string text = std::move(*_pending);
        const std::uint64_t generation = _pendingGeneration;
        _pending.reset();
        _writing = true;
        lock.unlock();
        WriteOne(text, generation);
        lock.lock();
        _writing = false;
        if (!_pending) {
            _busy.store(false, std::memory_order_release);
            _idle.notify_all();
        }
    }
}

void BackgroundFileWriter::WriteOne(const std::string& text, std::uint64_t generation) {
    Attempt attempt;
    attempt.generation = generation;
    try {
        const auto result = _write(_path, text);
        attempt.ok = result.ok;
        attempt.error = result.error;
    } catch (const std::exception& error) {
        // Nothing may escape the writer's thread: that would end the game without a word.
        attempt.error = error.what();
    }
    const std::lock_guard lock(_mutex);
    attempt.number = ++_attempts;
    if (attempt.ok) _writtenGeneration = std::max(_writtenGeneration, generation);
    _lastAttempt = std::move(attempt);
}

}  // namespace Quillo::Engine
