// The publisher analytics event log: one JSON object per call, appended line by line, values as sent.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "analytics/JsonLinesPublisherAnalytics.h"
#include "engine/Log.h"
#include "repository/TemporaryDirectory.h"

namespace {

using namespace Quillo::Analytics;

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
    second.LevelStart(LevelEvent{0, 5, {}, {}, {}, {}, {}});
    second.SetPlayerXp(40);

    const auto lines = ReadLines(path);
    ASSERT_EQ(lines.size(), 5u) << "a second writer appends to the same log";
    EXPECT_EQ(lines[0], nlohmann::json({{"sdk", "publisher"}, {"event", "GameStart"}}));
    EXPECT_EQ(lines[1],
              nlohmann::json::parse(R"({"sdk":"publisher","event":"LevelFail","level":0,"attempt":3,"score":12,
        "levelName":null,"levelMode":null,"levelType":null,"extraData":{}})"));
    EXPECT_EQ(lines[2]["reward"], nlohmann::json::parse(R"({"name":"Stone","type":"Skin","amount":0})"));
    EXPECT_EQ(lines[2]["level"], 4);
    EXPECT_TRUE(lines[3]["score"].is_null()) << "no score is sent as none, not as 0";
    EXPECT_EQ(lines[4], nlohmann::json({{"sdk", "publisher"}, {"event", "SetPlayerXp"}, {"value", 40}}));
}

TEST(JsonLinesPublisherAnalyticsTest, AnUnwritableLogLosesEventsWithOneLogLine) {
    Quillo::Tests::TemporaryDirectory directory;
    int logged = 0;
    const auto previous = Quillo::Engine::Log::SetSink([&](auto, std::string_view) { ++logged; });
    JsonLinesPublisherAnalytics analytics(directory / "missing" / JsonLinesPublisherAnalytics::FileName);
    analytics.GameStart();
    analytics.ClearPlayerXp();
    Quillo::Engine::Log::SetSink(previous);
    EXPECT_EQ(logged, 1);
}

}  // namespace
