// Owns the player's lasting progress and its mirror in the save file data.dat.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/BackgroundFileWriter.h"
#include "repository/SaveData.h"

namespace Quillo::Repository {

class SaveDataRepository {
public:
    using SaveData = Repository::SaveData;

    static constexpr const char* FileName = "data.dat";

    // The app makes one, in DataPaths::DataDirectory() once it holds the directory's lock, and hands it to every
    // scene: scene reloads do not reload it. Loads directory/data.dat at once. A missing file leaves the defaults; a file that was read but does not
    // parse (or is no regular file, or far too large) is set aside (never deleted), logged in one line, and the
    // defaults apply. A file that exists but cannot be read (permissions, I/O error) is left as it is: the store
    // keeps the defaults, never saves over it, and says why in LoadFailure.
    explicit SaveDataRepository(const std::filesystem::path& directory);
    // write stands in for the atomic file write in tests.
    SaveDataRepository(const std::filesystem::path& directory, Engine::BackgroundFileWriter::WriteFunction write);
    SaveDataRepository(const SaveDataRepository&) = delete;
    SaveDataRepository& operator=(const SaveDataRepository&) = delete;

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

    // True while the store holds changes the file does not have yet: set by every setter, cleared once the
    // writer has put a snapshot holding them in the file. A failed write leaves it set, so the next timed save
    // tries again.
    bool OldSavesInFile() const;

    // Writes the whole store to the file now, replacing it atomically, and waits for it. On failure the store
    // stays marked changed and false is returned, with the reason in LastSaveError.
    bool SaveInFile();
    // Hands a snapshot to the background writer and returns at once, so a frame never waits for the disk. A
    // snapshot of the same changes still on its way is not handed over again. How a write went reaches the game
    // thread through OldSavesInFile and LastSaveError, and a failure is logged here, once per run of failures.
    void SaveInBackground();
    // Whether the writer has finished everything handed to it, so a new snapshot would be written at once.
    bool WriterIdle() const { return !_writer.Busy(); }
    // How many snapshots were encoded for the writer, for measuring the save's cost.
    std::uint64_t EncodeCount() const { return _encodes; }
    // Waits until the writer has finished everything handed to it (at quit and at the end of a run); true when
    // the file holds every change.
    bool WaitForWriter();
    // Why the newest save failed, for telling the player ("progress not saved: ..."); none while saves succeed.
    std::optional<std::string> LastSaveError() const;
    // "progress not saved: <reason>" while the file lacks changes (after the final save at quit), else none.
    std::optional<std::string> ProgressNotSaved() const;
    // One line naming the save file and why it could not be read, when it exists but could not be; none after
    // a normal load. The game stops on it rather than play on progress it would later save over.
    const std::optional<std::string>& LoadFailure() const { return _loadFailure; }

    const std::filesystem::path& SaveFilePath() const { return _saveFilePath; }

private:
    void MarkChanged() { ++_changeGeneration; }
    std::optional<SaveData> LoadFromFile();
    // Encodes the snapshot and hands it to the writer; false when it cannot be encoded or must not be written.
    bool HandOver(const SaveData& data);
    // Logs a newly failed write once per run of failures.
    void ReportWrites();

    std::filesystem::path _saveFilePath;
    std::int32_t _level = 0;
    std::int32_t _experience = 0;
    std::int32_t _recordPoints = 0;
    std::shared_ptr<DailyMissionModelList> _dailyMissionModels;
    std::shared_ptr<InternalFormsList> _pickedInternalForms;
    std::int32_t _attemptNumber = 0;
    // Counts the setters' changes; the file is in step when the writer has written the latest count.
    std::uint64_t _changeGeneration = 0;
    std::uint64_t _handedOverGeneration = 0;
    std::uint64_t _encodes = 0;
    std::optional<std::string> _loadFailure;
    std::optional<std::string> _encodeFailure;
    std::uint64_t _reportedAttempts = 0;
    bool _lastSaveFailed = false;
    // Last, so its thread finishes the pending write before the rest of the store goes.
    Engine::BackgroundFileWriter _writer;
};

}  // namespace Quillo::Repository
