// A publisher analytics SDK that keeps every call in memory, in order: for tests and tools.
#pragma once

#include <cstddef>
#include <vector>

#include "analytics/IPublisherAnalytics.h"
#include "analytics/PublisherAnalyticsRecord.h"

namespace Quillo::Analytics {

class RecordingPublisherAnalytics : public IPublisherAnalytics {
public:
    void GameStart() override;
    void HideDebugOverlay() override;
    void LevelStart(const LevelEvent& event) override;
    void LevelRestart(const LevelEvent& event) override;
    void LevelComplete(const LevelEvent& event, const std::optional<PublisherReward>& reward) override;
    void LevelFail(const LevelEvent& event) override;
    void SetPlayerXp(int experience) override;
    void ClearPlayerXp() override;
    void SetPlayerLevel(int level) override;

    const std::vector<PublisherAnalyticsRecord>& Records() const { return _records; }
    std::size_t Count(PublisherAnalyticsCall call) const;
    // The most recent call of that kind, or none.
    const PublisherAnalyticsRecord* Last(PublisherAnalyticsCall call) const;
    void Clear() { _records.clear(); }

private:
    std::vector<PublisherAnalyticsRecord> _records;
};

}  // namespace Quillo::Analytics
