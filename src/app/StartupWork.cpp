#include "app/StartupWork.h"

#include <system_error>
#include <utility>

#include "engine/Threads.h"

namespace Quillo::App {

StartupWork::StartupWork(std::function<void()> work) : _work(std::move(work)) {
    // Without threads the work is done on the caller's thread, in the same order.
    if (Engine::ThreadsAvailable) {
        try {
            _thread = std::thread([this] { Run(); });
            return;
        } catch (const std::system_error&) {
            // No thread to be had: the work is done here instead.
        }
    }
    Run();
}

StartupWork::~StartupWork() {
    if (_thread.joinable()) _thread.join();
}

void StartupWork::Run() noexcept {
    try {
        _work();
    } catch (...) {
        _failure = std::current_exception();
    }
}

void StartupWork::Join() {
    if (_thread.joinable()) _thread.join();
    if (auto failure = std::exchange(_failure, nullptr)) std::rethrow_exception(failure);
}

}  // namespace Quillo::App
