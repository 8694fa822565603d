// Collects what the debug log writes while it is in scope, and puts the previous sink back afterwards.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Log.h"

namespace QuilloTest {

class CapturedLog {
public:
    CapturedLog()
        : _previous(Quillo::Engine::Log::SetSink(
              [this](Quillo::Engine::Log::Level, std::string_view message) { lines.emplace_back(message); })) {}
    ~CapturedLog() { Quillo::Engine::Log::SetSink(std::move(_previous)); }
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    std::vector<std::string> lines;

private:
    Quillo::Engine::Log::Sink _previous;
};

}  // namespace QuilloTest
