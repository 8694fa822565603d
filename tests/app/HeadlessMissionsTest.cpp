// Twenty headless runs from a given local moment: summary lines that agree with the content's experience and
// level tables, missions completed along the way and a save file that loads with them, the same on a second
// try; and twenty runs through the change to summer time, whose missions are dated and replaced on time.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "repository/IsoDateTime.h"
#include "repository/SaveDataRepository.h"
#include "repository/ScopedTimeZone.h"
#include "repository/TemporaryDirectory.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Quillo::Repository::IsoDateTime;
using Moment = IsoDateTime::DateTime;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

json ReadJson(const fs::path& path) { return json::parse(ReadFile(path)); }

// The value of the greatest key not above `at` in a step table of experience.json.
int StepValue(const json& table, int at) {
    const json* best = nullptr;
    for (const json& row : table)
        if (row["key"].get<int>() <= at && (!best || row["key"].get<int>() > (*best)["key"].get<int>())) best = &row;
    return best ? (*best)["value"].get<int>() : 0;
}

// One summary line with what the trace told of its run.
struct RunLine {
    int level = 0;
    int experience = 0;
    int soClose = 0;
    int maxCombo = 0;
    int missions = 0;
    int earned = 0;
    std::vector<int> nearMisses;  // the walls near-missed
    double startedAt = 0.0;       // game seconds at the start and when the game-over panel showed
    double overAt = 0.0;
};

std::vector<RunLine> ParseRuns(const std::string& out) {
    const std::regex summary(
        "run (\\d+): points=30 record=30 level=(\\d+) experience=(\\d+) walls=30 so_close=(\\d+) max_combo=(\\d+) "
        "missions=(\\d+) earned=(\\d+)");
    const std::regex trace("t=([0-9.]+) (.+)");
    std::vector<RunLine> runs;
    RunLine current;
    std::istringstream lines(out);
    std::string text;
    std::smatch match;
    while (std::getline(lines, text)) {
        if (std::regex_match(text, match, summary)) {
            EXPECT_EQ(std::stoul(match[1]), runs.size() + 1);
            current.level = std::stoi(match[2]);
            current.experience = std::stoi(match[3]);
            current.soClose = std::stoi(match[4]);
            current.maxCombo = std::stoi(match[5]);
            current.missions = std::stoi(match[6]);
            current.earned = std::stoi(match[7]);
            runs.push_back(current);
            current = {};
        } else if (std::regex_match(text, match, trace)) {
            const double at = std::stod(match[1]);
            const std::string event = match[2];
            if (event == "run Started") current.startedAt = at;
            if (event == "screen GameOver") current.overAt = at;
            if (event.starts_with("near-miss ")) current.nearMisses.push_back(std::stoi(event.substr(10)));
        } else {
            ADD_FAILURE() << "neither a summary nor a trace line: " << text;
        }
    }
    return runs;
}

// The level and experience that `earned` more gives by levels.json, where each row's need is gathered inside
// the level before it.
std::pair<int, int> LevelAfter(const json& levels, int level, int experience, int earned) {
    std::vector<std::pair<int, int>> rows;  // level, the experience gathered from level 0 to reach it
    for (const json& row : levels["levels"])
        rows.emplace_back(row["level"].get<int>(), row["experienceNeeded"].get<int>());
    std::sort(rows.begin(), rows.end());
    for (std::size_t i = 1; i < rows.size(); ++i) rows[i].second += rows[i - 1].second;
    const auto from = std::find_if(rows.begin(), rows.end(), [&](const auto& row) { return row.first == level; });
    if (from == rows.end()) return {-1, -1};
    const int total = from->second + experience + earned;
    const auto reached =
        std::prev(std::find_if(rows.begin(), rows.end(), [&](const auto& row) { return row.second > total; }));
    return {reached->first, total - reached->second};
}

const json* Member(const json& mission, const char* name) {
    return mission.contains(name) && !mission[name].is_null() ? &mission[name] : nullptr;
}

// Whether the list holds a completed mission with the same replacement date.
bool HoldsCompleted(const json& missions, const json& mission) {
    return std::any_of(missions.begin(), missions.end(), [&](const json& other) {
        return Member(other, "ReloadDate") && other["ReloadDate"] == mission["ReloadDate"];
    });
}

// A data directory on a memory file system when there is one, so the runs' saves do not wait for the disk.
struct HeadlessMissionsTest : ::testing::Test {
    Quillo::Tests::TemporaryDirectory temporary{Quillo::Tests::TemporaryDirectory::MemoryRoot()};
    const fs::path dir = temporary.Path();
    const fs::path content = QUILLO_CONTENT_DIR;
    Quillo::Tests::ScopedTimeZone zone{"Europe/Berlin"};  // the child process inherits TZ
    std::string now;                                      // the local moment the runs start from
    std::string whole;                                    // the output of all twenty runs
    std::map<int, json> saved;                            // the saved missions after the first k runs

    std::string Run(const std::string& arguments, const std::string& data) const {
        fs::create_directories(dir / data);
        const fs::path out = dir / "out.txt";
        const std::string command = std::string("'") + QUILLO_BINARY + "' --headless --data-dir '" +
                                    (dir / data).string() + "' " + arguments + " >'" + out.string() + "' 2>/dev/null";
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
        return ReadFile(out);
    }

    std::string Arguments(int runs) const {
        return "--auto --walls 30 --runs " + std::to_string(runs) + " --seed 3 --trace --now " + now;
    }

    // The missions saved after the first `runs` runs, by a process of its own that plays only those: the same
    // runs, as its output is the start of the whole one.
    const json& SavedAfter(int runs) {
        if (saved.contains(runs)) return saved[runs];
        if (runs == 0) return saved[0] = json::array();  // a fresh data directory
        const std::string data = "after" + std::to_string(runs);
        EXPECT_TRUE(whole.starts_with(Run(Arguments(runs), data))) << runs << " runs play differently";
        return saved[runs] =
                   ReadJson(dir / data / Quillo::Repository::SaveDataRepository::FileName)["DailyMissionModels"];
    }

    // The missions completed in run k: held completed after it, with a date the save before it does not have.
    std::vector<json> CompletedIn(int k) {
        const json before = SavedAfter(k - 1);
        std::vector<json> completed;
        for (const json& mission : SavedAfter(k))
            if (Member(mission, "ReloadDate") && !HoldsCompleted(before, mission)) completed.push_back(mission);
        return completed;
    }

    Moment At(double gameSeconds) const {
        return *IsoDateTime::Parse(now) +
               std::chrono::duration_cast<Moment::duration>(std::chrono::duration<double>(gameSeconds));
    }
};

TEST_F(HeadlessMissionsTest, TwentyRunsEarnWhatTheTablesSayCompleteMissionsAndSaveThem) {
    ASSERT_FALSE(dir.empty());
    now = "2026-03-28T10:00:00";
    whole = Run(Arguments(20), "first");
    const auto runs = ParseRuns(whole);
    ASSERT_EQ(runs.size(), 20u) << whole;

    // Each run pays its walls, near misses and best combo by experience.json and its completed missions their
    // rewards; its level and experience follow from the line before by levels.json (a payment raises one level
    // at most, but in these runs a later payment always spends what a mission's reward carried over).
    const json experience = ReadJson(content / "experience.json");
    const json levels = ReadJson(content / "levels.json");
    int wallExperience = 0;
    for (int point = 1; point <= 30; ++point) wallExperience += StepValue(experience["perWall"], point);
    int level = 0;
    int gathered = 0;
    int missions = 0;
    for (std::size_t k = 1; k <= runs.size(); ++k) {
        SCOPED_TRACE("run " + std::to_string(k));
        const RunLine& run = runs[k - 1];
        int rewards = 0;
        if (run.missions > 0) {
            const auto completed = CompletedIn(static_cast<int>(k));
            EXPECT_EQ(completed.size(), static_cast<std::size_t>(run.missions));
            for (const json& mission : completed) rewards += mission["RewardExperienceValue"].get<int>();
        }
        int nearMisses = 0;
        for (const int point : run.nearMisses) nearMisses += StepValue(experience["perNearMiss"], point);
        EXPECT_EQ(run.nearMisses.size(), static_cast<std::size_t>(run.soClose));
        EXPECT_EQ(run.earned,
                  wallExperience + nearMisses + run.maxCombo * StepValue(experience["perBestCombo"], 30) + rewards);
        EXPECT_EQ(std::make_pair(run.level, run.experience), LevelAfter(levels, level, gathered, run.earned));
        level = run.level;
        gathered = run.experience;
        missions += run.missions;
    }
    EXPECT_GT(missions, 0) << whole;
    EXPECT_GT(level, 1) << "the missions' rewards raise levels";

    const Quillo::Repository::SaveDataRepository save(dir / "first");
    EXPECT_EQ(save.Level(), runs.back().level);
    EXPECT_EQ(save.Experience(), runs.back().experience);
    ASSERT_TRUE(save.DailyMissionModels());
    ASSERT_EQ(save.DailyMissionModels()->size(), 3u);
    for (const auto& model : *save.DailyMissionModels()) {
        EXPECT_EQ(model->IsCompleted(), model->ReloadDate().has_value());
        if (model->ReloadDate()) {
            EXPECT_TRUE(IsoDateTime::Format(*model->ReloadDate()).ends_with("+01:00"))
                << "a moment of that winter morning";
        }
    }

    EXPECT_EQ(Run(Arguments(20), "second"), whole) << "one seed and one moment give one and the same runs";
}

TEST_F(HeadlessMissionsTest, RunsThroughTheChangeToSummerTimeDateAndReplaceMissionsOnTime) {
    // Twenty runs of thirty walls last about nineteen minutes: from 01:50 they play past 02:00 winter time,
    // which is 03:00 summer time.
    now = "2026-03-29T01:50:00";
    const Moment change = *IsoDateTime::Parse("2026-03-29T03:00:00+02:00");
    whole = Run(Arguments(20), "whole");
    const auto runs = ParseRuns(whole);
    ASSERT_EQ(runs.size(), 20u) << whole;
    ASSERT_GT(At(runs.back().overAt), change + std::chrono::minutes(5));
    const auto coolingOff = ReadJson(content / "missions.json")["reloadValueInSeconds"].get<std::vector<int>>();
    const auto slack = std::chrono::milliseconds(10);  // the trace gives game time to a hundredth

    int waitedIntoSummerTime = 0;
    int replaced = 0;
    for (std::size_t k = 1; k <= runs.size(); ++k) {
        SCOPED_TRACE("after run " + std::to_string(k));
        const RunLine& run = runs[k - 1];
        const Moment over = At(run.overAt);
        const json& after = SavedAfter(static_cast<int>(k));
        ASSERT_EQ(after.size(), 3u);
        for (const json& mission : after) {
            if (!Member(mission, "ReloadDate")) continue;
            const std::string text = mission["ReloadDate"];
            const auto date = IsoDateTime::Parse(text);
            ASSERT_TRUE(date) << text;
            EXPECT_TRUE(text.ends_with(*date < change ? "+01:00" : "+02:00")) << text;
            EXPECT_GT(*date + std::chrono::seconds(1), over)
                << text << " is still held at " << IsoDateTime::Format(over);
        }
        // A mission completed in this run is due one of the cooling-off times after a moment of the run.
        const auto completed = CompletedIn(static_cast<int>(k));
        EXPECT_EQ(completed.size(), static_cast<std::size_t>(run.missions));
        for (const json& mission : completed) {
            const std::string text = mission["ReloadDate"];
            const Moment date = *IsoDateTime::Parse(text);
            EXPECT_TRUE(std::any_of(coolingOff.begin(), coolingOff.end(),
                                    [&](int seconds) {
                                        const Moment done = date - std::chrono::seconds(seconds);
                                        return done >= At(run.startedAt) - slack && done <= over + slack;
                                    }))
                << text << " is no cooling-off time after run " << k;
            if (over < change && date >= change) ++waitedIntoSummerTime;
        }
        // A mission gone since the run before was replaced in this run, at its time or later.
        for (const json& mission : SavedAfter(static_cast<int>(k) - 1)) {
            if (!Member(mission, "ReloadDate") || HoldsCompleted(after, mission)) continue;
            EXPECT_LE(*IsoDateTime::Parse(mission["ReloadDate"].get<std::string>()), over + slack)
                << mission["ReloadDate"] << " replaced by " << IsoDateTime::Format(over);
            ++replaced;
        }
    }
    EXPECT_GT(waitedIntoSummerTime, 0) << "a mission completed in winter time waits into summer time";
    EXPECT_GT(replaced, 0);
}

// The whole game on a save whose one mission has an impossible date: the player keeps the level and the other
// missions, and only that mission is replaced.
TEST_F(HeadlessMissionsTest, ASaveWithOneUnreadableMissionDateKeepsItsLevelAndItsOtherMissions) {
    const auto mission = [](int form, int complete, const char* name, const json& date) {
        return json{{"Type", 0},
                    {"InternalForm", form},
                    {"CompleteCount", complete},
                    {"Description", std::string("Pass 20 <form>") + name + "</form> walls"},
                    {"RewardExperienceValue", 200},
                    {"TotalCount", 20},
                    {"IsCompleted", complete >= 20},
                    {"ReloadDate", date}};
    };
    const json save = {{"Level", 7},
                       {"Experience", 20},
                       {"RecordPoints", 15},
                       {"DailyMissionModels",
                        {mission(1, 4, "CUBE", nullptr), mission(3, 20, "SPHERE", "2026-02-30T10:00:00+01:00"),
                         mission(2, 5, "CONE", nullptr)}},
                       {"PickedInternalForms", nullptr},
                       {"AttemptNumber", 3}};
    fs::create_directories(dir / "edited");
    std::ofstream(dir / "edited" / Quillo::Repository::SaveDataRepository::FileName) << save.dump();

    const std::string out = Run("--auto --walls 3 --seed 3 --now 2026-03-28T10:00:00", "edited");
    std::smatch match;
    ASSERT_TRUE(std::regex_search(out, match, std::regex("run 1: points=\\d+ record=\\d+ level=(\\d+)"))) << out;
    EXPECT_GE(std::stoi(match[1]), 7) << out;

    for (const auto& entry : fs::directory_iterator(dir / "edited"))
        EXPECT_EQ(entry.path().filename().string().find(".broken-"), std::string::npos) << entry.path();
    const json after = ReadJson(dir / "edited" / Quillo::Repository::SaveDataRepository::FileName);
    EXPECT_GE(after["Level"].get<int>(), 7);
    ASSERT_EQ(after["DailyMissionModels"].size(), 3u);
    const json& kept = after["DailyMissionModels"];
    EXPECT_EQ(kept[0]["InternalForm"], 1);
    EXPECT_GE(kept[0]["CompleteCount"].get<int>(), 4);
    EXPECT_EQ(kept[2]["InternalForm"], 2);
    EXPECT_GE(kept[2]["CompleteCount"].get<int>(), 5);
    EXPECT_TRUE(kept[1]["ReloadDate"].is_null()) << kept[1];
    EXPECT_LT(kept[1]["CompleteCount"].get<int>(), 20) << "a new mission in its place";
}

}  // namespace
