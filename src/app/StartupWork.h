// Owns one piece of the start's work that needs no GL context: run on a thread while the window and its context
// are made, or at once on the caller's thread where the build has no threads.
#pragma once

#include <exception>
#include <functional>
#include <thread>

namespace Quillo::App {

class StartupWork {
public:
    // Starts the work at once; without a thread to be had it is done before the constructor returns.
    explicit StartupWork(std::function<void()> work);
    // Waits for the work, so that nothing it uses goes before it ends.
    ~StartupWork();
    StartupWork(const StartupWork&) = delete;
    StartupWork& operator=(const StartupWork&) = delete;

    // Waits for the work and throws what it threw; once.
    void Join();

private:
    void Run() noexcept;

    std::function<void()> _work;
    std::exception_ptr _failure;
    std::thread _thread;
};

}  // namespace Quillo::App
