// A publisher analytics SDK that appends one JSON object per call, one per line, to a file.
#pragma once

#include <filesystem>
#include <string>
#include <utility>

#include "analytics/IPublisherAnalytics.h"
#include "analytics/JsonLinesLogFile.h"
#include "analytics/PublisherAnalyticsRecord.h"

namespace Quillo::Analytics {

class JsonLinesPublisherAnalytics : public IPublisherAnalytics {
public:
    // The event log's file name inside the data directory.
    static constexpr const char* FileName = "analytics.jsonl";

    explicit JsonLinesPublisherAnalytics(std::filesystem::path filePath) : _file(std::move(filePath)) {}
    JsonLinesPublisherAnalytics(std::filesystem::path filePath, JsonLinesLogFile::Limits limits)
        : _file(std::move(filePath), limits) {}
    static std::filesystem::path PathInDataDirectory(const std::filesystem::path& dataDirectory) {
        return dataDirectory / FileName;
    }

    void GameStart() override;
    void HideDebugOverlay() override;
    void LevelStart(const LevelEvent& event) override;
    void LevelRestart(const LevelEvent& event) override;
    void LevelComplete(const LevelEvent& event, const std::optional<PublisherReward>& reward) override;
    void LevelFail(const LevelEvent& event) override;
    void SetPlayerXp(int experience) override;
    void ClearPlayerXp() override;
    void SetPlayerLevel(int level) override;

    // Appends one ready line (without its line feed); the other SDK stand-ins write through this too.
    void AppendLine(const std::string& line);

    const std::filesystem::path& FilePath() const { return _file.Path(); }
    // One line of the log, without its line feed: {"attempt":1,"event":"LevelFail",...,"sdk":"publisher"}.
    static std::string ToJsonLine(const PublisherAnalyticsRecord& record);

private:
    // Appends the line; a file that cannot be written loses the event and logs it once, nothing more.
    void Append(const PublisherAnalyticsRecord& record);

    JsonLinesLogFile _file;
};

}  // namespace Quillo::Analytics
