// A routine: a coroutine that a component runs across frames, waiting a frame or scaled seconds.
#pragma once

#include <exception>
#include <utility>

#include "engine/Coroutine.h"

namespace Quillo::Engine {

// co_await NextFrame{} resumes in the next frame, after Update.
struct NextFrame {};
// co_await WaitForSeconds{s} resumes in the first frame after s seconds of scaled time.
struct WaitForSeconds {
    float seconds = 0.0f;
};

class Routine {
public:
    enum class WaitKind { None, Frame, Seconds };

    struct promise_type {
        WaitKind wait = WaitKind::None;
        float seconds = 0.0f;

        Routine get_return_object() { return Routine{Coro::coroutine_handle<promise_type>::from_promise(*this)}; }
        Coro::suspend_always initial_suspend() noexcept { return {}; }
        Coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }

        Coro::suspend_always await_transform(NextFrame) {
            wait = WaitKind::Frame;
            return {};
        }
        Coro::suspend_always await_transform(WaitForSeconds w) {
            wait = WaitKind::Seconds;
            seconds = w.seconds;
            return {};
        }
    };
    using Handle = Coro::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : _handle(handle) {}
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (_handle) _handle.destroy();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (_handle) _handle.destroy();
    }

    // Hands the coroutine over to the scheduler.
    Handle Release() { return std::exchange(_handle, {}); }

private:
    Handle _handle;
};

}  // namespace Quillo::Engine
