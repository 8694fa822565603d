// Owns the player's lasting progress and its mirror in the save file data.dat.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "repository/SaveData.h"

namespace Quillo::Repository {

class SaveDataRepository {
public:
    using SaveData = Repository::SaveData;

    static constexpr const char* FileName = "data.dat";

    // Loads directory/data.dat at once. A missing file leaves the defaults; a file that cannot be read
    // or parsed is set aside (never deleted), logged in one line, and the defaults apply.
    explicit SaveDataRepository(std::filesystem::path directory);
    SaveDataRepository(const SaveDataRepository&) = delete;
    SaveDataRepository& operator=(const SaveDataRepository&) = delete;

    // The process-wide store in DataPaths::Current().DataDirectory(), loaded on first use. Scene
    // reloads do not reload it.
    static SaveDataRepository& Instance();
    // Replaces the process-wide store by one loaded from directory (tests use their own directory);
    // references to the previous store become invalid.
    static SaveDataRepository& ResetInstance(std::filesystem::path directory);

    // Every setter marks the store changed, also when the value is the same.
    std::int32_t Level() const { return _level; }
    void SetLevel(std::int32_t level);
    std::int32_t Experience() const { return _experience; }
    void SetExperience(std::int32_t experience);
    std::int32_t RecordPoints() const { return _recordPoints; }
    void SetRecordPoints(std::int32_t points);
    std::int32_t AttemptNumber() const { return _attemptNumber; }
    void SetAttemptNumber(std::int32_t attempts);

    // The stored lists themselves, not copies; null when the store has none. Changing a mission
    // record's fields does not mark the store changed; storing a list does.
    const std::shared_ptr<DailyMissionModelList>& DailyMissionModels() const { return _dailyMissionModels; }
    void SetDailyMissionModels(std::shared_ptr<DailyMissionModelList> models);
    const std::shared_ptr<InternalFormsList>& PickedInternalForms() const { return _pickedInternalForms; }
    void SetPickedInternalForms(std::shared_ptr<InternalFormsList> forms);

    // True while the store holds changes the file does not have yet.
    bool OldSavesInFile() const { return _oldSavesInFile; }

    // Writes the whole store to the file now, replacing it atomically. On failure the store stays
    // marked changed, so the next timed save tries again, and false is returned.
    bool SaveInFile();

    const std::filesystem::path& SaveFilePath() const { return _saveFilePath; }

private:
    void MarkChanged() { _oldSavesInFile = true; }
    std::optional<SaveData> LoadFromFile();
    bool SaveInFile(const SaveData& data);

    std::filesystem::path _saveFilePath;
    std::int32_t _level = 0;
    std::int32_t _experience = 0;
    std::int32_t _recordPoints = 0;
    std::shared_ptr<DailyMissionModelList> _dailyMissionModels;
    std::shared_ptr<InternalFormsList> _pickedInternalForms;
    std::int32_t _attemptNumber = 0;
    bool _oldSavesInFile = false;
    bool _lastSaveFailed = false;
};

}  // namespace Quillo::Repository
