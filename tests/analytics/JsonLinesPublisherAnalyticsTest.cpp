// The publisher analytics event log: one JSON object per call, appended line by line, values as sent.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "analytics/JsonLinesPublisherAnalytics.h"
#include "engine/Log.h"
#include "repository/FileSizeLimit.h"
#include "repository/TemporaryDirectory.h"

namespace {

using namespace Quillo::Analytics;

// Checks the event log by writing through JsonLinesPublisherAnalytics and reading the file back,
// one parsed object per line, so that a torn or malformed line throws and fails the test. The
// other tests make the path unusable in different ways and count the log lines: events may be
// lost, but each writer reports its trouble once. They swap in a log sink of their own and restore
// the former one before checking.
std::vector<nlohmann::json> ReadLines(const std::filesystem::path& path) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

TEST(JsonLinesPublisherAnalyticsTest, EveryCallAppendsOneObjectWithExactlyWhatWasSent) {
    Quillo::Tests::TemporaryDirectory directory;
    const auto path = JsonLinesPublisherAnalytics::PathInDataDirectory(directory.Path());
    {
        // The first writer is destroyed at the end of this block, so the second opens a log that
        // already has two lines and must add to them.
        JsonLinesPublisherAnalytics first(path);
        first.GameStart();
        LevelEvent failure;
        failure.attemptNumber = 3;
        failure.score = 12;
        first.LevelFail(failure);
    }
    JsonLinesPublisherAnalytics second(path);
    LevelEvent complete;
    complete.levelNumber = 4;
    complete.attemptNumber = 1;
    second.LevelComplete(complete, PublisherReward{"Stone", "Skin", 0});
    // Level 0, attempt 5 and an empty score, which has to appear in the file as null.
    second.LevelStart(LevelEvent{0, 5, {}, {}, {}, {}, {}});
    second.SetPlayerXp(40);

    const auto lines = ReadLines(path);
    ASSERT_EQ(lines.size(), 5u) << "a second writer appends to the same log";
    // Whole objects are compared, so a field too many fails as surely as one missing; the order of
    // the keys does not matter.
    EXPECT_EQ(lines[0], nlohmann::json({{"event", "GameStart"}}));
    EXPECT_EQ(lines[1], nlohmann::json::parse(R"({"event":"LevelFail","level":0,"attempt":3,"score":12,
        "levelName":null,"levelMode":null,"levelType":null,"extraData":{}})"));
    EXPECT_EQ(lines[2]["reward"], nlohmann::json::parse(R"({"name":"Stone","type":"Skin","amount":0})"));
    EXPECT_EQ(lines[2]["level"], 4);
    EXPECT_TRUE(lines[3]["score"].is_null()) << "no score is sent as none, not as 0";
    EXPECT_EQ(lines[4], nlohmann::json({{"event", "SetPlayerXp"}, {"value", 40}}));
}

TEST(JsonLinesPublisherAnalyticsTest, AnUnwritableLogLosesEventsWithOneLogLine) {
    Quillo::Tests::TemporaryDirectory directory;
    int logged = 0;
    const auto previous = Quillo::Engine::Log::SetSink([&](auto, std::string_view) { ++logged; });
    // The directory in between is never created, so the file cannot be opened. Two events are then
    // sent, and one log line must cover both.
    JsonLinesPublisherAnalytics analytics(directory / "missing" / JsonLinesPublisherAnalytics::FileName);
    analytics.GameStart();
    analytics.ClearPlayerXp();
    Quillo::Engine::Log::SetSink(previous);
    EXPECT_EQ(logged, 1);
}

// A pipe at the path is refused at once instead of hanging the run; a full disk is noticed, not buffered away.
TEST(JsonLinesPublisherAnalyticsTest, APipeOrAFullDiskLosesEventsWithOneLogLineAndNoHang) {
    Quillo::Tests::TemporaryDirectory directory;
    // Opening a pipe for writing normally blocks until someone reads from it, and nobody does
    // here, so a plain open would hang the test.
    ASSERT_EQ(::mkfifo((directory / "pipe.jsonl").c_str(), 0600), 0);
    std::vector<std::string> logged;
    const auto previous =
        Quillo::Engine::Log::SetSink([&](auto, std::string_view message) { logged.emplace_back(message); });
    JsonLinesPublisherAnalytics toPipe(directory / "pipe.jsonl");
    toPipe.GameStart();
    toPipe.GameStart();
    EXPECT_EQ(logged.size(), 1u);

    JsonLinesPublisherAnalytics toFullDisk(directory / JsonLinesPublisherAnalytics::FileName);
    {
        // With a limit of 0 not one byte fits. Both events fail inside this block, yet they add a
        // single line to the pipe's one, making 2.
        const Quillo::Tests::FileSizeLimit full(0);
        toFullDisk.GameStart();
        toFullDisk.SetPlayerLevel(3);
    }
    Quillo::Engine::Log::SetSink(previous);
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_NE(logged[1].find("cannot write"), std::string::npos) << logged[1];
}

}  // namespace
