// Pins the debug log: messages reach the settable sink with their level; an empty sink drops them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/Log.h"

using namespace Quillo::Engine;
using ::testing::ElementsAre;
using ::testing::Pair;

namespace {

// Puts a capturing sink in place for one test and puts the previous one back afterwards.
class EngineLog : public ::testing::Test {
protected:
    void SetUp() override {
        _previous = Log::SetSink(
            [this](Log::Level level, std::string_view message) { lines.emplace_back(level, std::string(message)); });
    }
    void TearDown() override { Log::SetSink(std::move(_previous)); }

    std::vector<std::pair<Log::Level, std::string>> lines;

private:
    Log::Sink _previous;
};

TEST_F(EngineLog, MessagesReachTheSinkWithTheirLevel) {
    Log::Info("wall spawned");
    Log::Warning("slow frame");
    Log::Error("content broken");
    Log::Write(Log::Level::Info, "direct");
    EXPECT_THAT(lines, ElementsAre(Pair(Log::Level::Info, "wall spawned"), Pair(Log::Level::Warning, "slow frame"),
                                   Pair(Log::Level::Error, "content broken"), Pair(Log::Level::Info, "direct")));
}

TEST_F(EngineLog, SetSinkHandsBackThePreviousSinkAndAnEmptySinkDropsMessages) {
    Log::Sink capturing = Log::SetSink({});
    Log::Info("dropped");
    EXPECT_TRUE(lines.empty());

    const Log::Sink empty = Log::SetSink(std::move(capturing));
    EXPECT_FALSE(empty);
    Log::Info("kept");
    EXPECT_THAT(lines, ElementsAre(Pair(Log::Level::Info, "kept")));
}

TEST_F(EngineLog, ASinkMayReplaceItselfWhileWriting) {
    // A sink that swaps itself out on its first message (as a one-shot capture does) must finish safely.
    std::vector<std::string> oneShot;
    Log::Sink outer = Log::SetSink([&oneShot, &outer, marker = std::string(64, 'x')](Log::Level, std::string_view m) {
        Log::SetSink(std::move(outer));
        oneShot.push_back(std::string(m) + marker.substr(0, 1));
    });
    Log::Info("first");
    Log::Info("second");
    EXPECT_THAT(oneShot, ElementsAre("firstx"));
    EXPECT_THAT(lines, ElementsAre(Pair(Log::Level::Info, "second")));
}

}  // namespace
