/*
 * Turns each publisher call into a PublisherAnalyticsRecord, renders it as a JSON object and
 * appends that as a line to the log. The SDK methods differ only in the record slots they fill.
 * Append joins ToJsonLine, which touches no state, to AppendLine, which does the writing to _file.
 */
#include "analytics/JsonLinesPublisherAnalytics.h"

#include <nlohmann/json.hpp>

namespace Quillo::Analytics {
namespace {

// An empty optional becomes JSON null, so the key still appears in the line.
template <class T>
nlohmann::json OrNull(const std::optional<T>& value) {
    return value ? nlohmann::json(*value) : nlohmann::json(nullptr);
}

}  // namespace

std::string JsonLinesPublisherAnalytics::ToJsonLine(const PublisherAnalyticsRecord& record) {
    // The default nlohmann object sorts its keys, so the order of the assignments below does not
    // show in the output: attempt comes before event.
    nlohmann::json line = nlohmann::json::object();
    line["sdk"] = "publisher";
    line["event"] = std::string(ToString(record.call));
    if (record.level) {
        const LevelEvent& level = *record.level;
        line["level"] = level.levelNumber;
        line["attempt"] = level.attemptNumber;
        line["score"] = OrNull(level.score);
        line["levelName"] = OrNull(level.levelName);
        line["levelMode"] = OrNull(level.levelMode);
        line["levelType"] = OrNull(level.levelType);
        line["extraData"] = nlohmann::json(level.extraData);
    }
    // A completed level without a reward writes null; for the other calls the key is left out.
    if (record.call == PublisherAnalyticsCall::LevelComplete) {
        if (record.reward)
            line["reward"] = {
                {"name", record.reward->name}, {"type", record.reward->type}, {"amount", record.reward->amount}};
        else
            line["reward"] = nullptr;
    }
    // Tests the optional, not the number: an XP of 0 is written as 0, while ClearPlayerXp writes
    // no value key.
    if (record.value) line["value"] = *record.value;
    // Without an indent, dump puts in no line breaks and escapes those inside strings, so one
    // record stays one line.
    return line.dump();
}

void JsonLinesPublisherAnalytics::Append(const PublisherAnalyticsRecord& record) { AppendLine(ToJsonLine(record)); }

void JsonLinesPublisherAnalytics::AppendLine(const std::string& line) { (void)_file.Append(line); }

void JsonLinesPublisherAnalytics::GameStart() { Append({PublisherAnalyticsCall::GameStart, {}, {}, {}}); }

void JsonLinesPublisherAnalytics::HideDebugOverlay() { Append({PublisherAnalyticsCall::HideDebugOverlay, {}, {}, {}}); }

void JsonLinesPublisherAnalytics::LevelStart(const LevelEvent& event) {
    Append({PublisherAnalyticsCall::LevelStart, event, {}, {}});
}

void JsonLinesPublisherAnalytics::LevelRestart(const LevelEvent& event) {
    Append({PublisherAnalyticsCall::LevelRestart, event, {}, {}});
}

void JsonLinesPublisherAnalytics::LevelComplete(const LevelEvent& event, const std::optional<PublisherReward>& reward) {
    Append({PublisherAnalyticsCall::LevelComplete, event, reward, {}});
}

void JsonLinesPublisherAnalytics::LevelFail(const LevelEvent& event) {
    Append({PublisherAnalyticsCall::LevelFail, event, {}, {}});
}

void JsonLinesPublisherAnalytics::SetPlayerXp(int experience) {
    Append({PublisherAnalyticsCall::SetPlayerXp, {}, {}, experience});
}

void JsonLinesPublisherAnalytics::ClearPlayerXp() { Append({PublisherAnalyticsCall::ClearPlayerXp, {}, {}, {}}); }

void JsonLinesPublisherAnalytics::SetPlayerLevel(int level) {
    Append({PublisherAnalyticsCall::SetPlayerLevel, {}, {}, level});
}

}  // namespace Quillo::Analytics
