// Keeps the missing-reference warnings of the unit fixtures out of the test program's output. A fixture
// builds the smallest scene that shows its behaviour and leaves unwired what the behaviour does not use, so
// those warnings say nothing; every other line still reaches the previous sink. The real scene's wiring is
// checked line by line in tests/scene/SceneWiringTest.cpp, and a test's CapturedLog sees every line.
#include <gtest/gtest.h>

#include <string_view>
#include <utility>

#include "engine/Log.h"

namespace {

class UnwiredFixtures : public ::testing::Environment {
public:
    void SetUp() override {
        _previous = Quillo::Engine::Log::SetSink([this](Quillo::Engine::Log::Level level, std::string_view message) {
            if (message.find(": missing reference ") != std::string_view::npos) return;
            if (_previous) _previous(level, message);
        });
    }
    void TearDown() override { Quillo::Engine::Log::SetSink(std::move(_previous)); }

private:
    Quillo::Engine::Log::Sink _previous;
};

[[maybe_unused]] ::testing::Environment* const Registered = ::testing::AddGlobalTestEnvironment(new UnwiredFixtures);

}  // namespace
