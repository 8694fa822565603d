/*
 * Builds a record for each call and pushes it to the end of a vector, so the vector's order is the
 * order of the calls. Count and Last search that vector by the kind of call and leave it
 * unchanged.
 */
#include "analytics/RecordingPublisherAnalytics.h"

#include <algorithm>

namespace Quillo::Analytics {

void RecordingPublisherAnalytics::GameStart() { _records.push_back({PublisherAnalyticsCall::GameStart, {}, {}, {}}); }

void RecordingPublisherAnalytics::HideDebugOverlay() {
    _records.push_back({PublisherAnalyticsCall::HideDebugOverlay, {}, {}, {}});
}

// The event is copied into the record, so the caller may reuse its own afterwards.
void RecordingPublisherAnalytics::LevelStart(const LevelEvent& event) {
    _records.push_back({PublisherAnalyticsCall::LevelStart, event, {}, {}});
}

void RecordingPublisherAnalytics::LevelRestart(const LevelEvent& event) {
    _records.push_back({PublisherAnalyticsCall::LevelRestart, event, {}, {}});
}

void RecordingPublisherAnalytics::LevelComplete(const LevelEvent& event, const std::optional<PublisherReward>& reward) {
    _records.push_back({PublisherAnalyticsCall::LevelComplete, event, reward, {}});
}

void RecordingPublisherAnalytics::LevelFail(const LevelEvent& event) {
    _records.push_back({PublisherAnalyticsCall::LevelFail, event, {}, {}});
}

void RecordingPublisherAnalytics::SetPlayerXp(int experience) {
    _records.push_back({PublisherAnalyticsCall::SetPlayerXp, {}, {}, experience});
}

void RecordingPublisherAnalytics::ClearPlayerXp() {
    _records.push_back({PublisherAnalyticsCall::ClearPlayerXp, {}, {}, {}});
}

void RecordingPublisherAnalytics::SetPlayerLevel(int level) {
    _records.push_back({PublisherAnalyticsCall::SetPlayerLevel, {}, {}, level});
}

std::size_t RecordingPublisherAnalytics::Count(PublisherAnalyticsCall call) const {
    return static_cast<std::size_t>(
        std::count_if(_records.begin(), _records.end(), [call](const auto& record) { return record.call == call; }));
}

// Searches from the back: after LevelStart, LevelFail, LevelStart, asking for LevelStart gives the
// third record. The pointer leads into _records, so a later recorded call or Clear can invalidate
// it.
const PublisherAnalyticsRecord* RecordingPublisherAnalytics::Last(PublisherAnalyticsCall call) const {
    for (auto it = _records.rbegin(); it != _records.rend(); ++it)
        if (it->call == call) return &*it;
    return nullptr;
}

}  // namespace Quillo::Analytics
