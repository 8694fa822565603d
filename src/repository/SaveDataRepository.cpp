#include "repository/SaveDataRepository.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/AtomicFile.h"
#include "engine/DataDirectoryLock.h"
#include "engine/Log.h"
#include "repository/SaveDataJson.h"

namespace Quillo::Repository {
namespace {

// A save file is a few hundred bytes; one far larger cannot be ours and is not read into memory.
constexpr std::size_t MaxFileBytes = 4 << 20;
// Set-aside copies of damaged files kept for the player or support to recover from.
constexpr std::size_t KeptBrokenFiles = 5;

}  // namespace

SaveDataRepository::SaveDataRepository(const std::filesystem::path& directory)
    : SaveDataRepository(directory, &Engine::AtomicFile::Write) {}

SaveDataRepository::SaveDataRepository(const std::filesystem::path& directory,
                                       Engine::BackgroundFileWriter::WriteFunction write)
    : _saveFilePath(directory / FileName), _writer(_saveFilePath, std::move(write)) {
    if (auto data = LoadFromFile()) {
        _level = data->Level();
        _experience = data->Experience();
        _recordPoints = data->RecordPoints();
        _dailyMissionModels = data->DailyMissionModels();
        _pickedInternalForms = data->PickedInternalForms();
        _attemptNumber = data->AttemptNumber();
    }
}

void SaveDataRepository::SetLevel(std::int32_t level) {
    _level = level;
    MarkChanged();
}

void SaveDataRepository::SetExperience(std::int32_t experience) {
    _experience = experience;
    MarkChanged();
}

void SaveDataRepository::SetRecordPoints(std::int32_t points) {
    _recordPoints = points;
    MarkChanged();
}

void SaveDataRepository::SetAttemptNumber(std::int32_t attempts) {
    _attemptNumber = attempts;
    MarkChanged();
}

void SaveDataRepository::SetDailyMissionModels(std::shared_ptr<DailyMissionModelList> models) {
    _dailyMissionModels = std::move(models);
    MarkChanged();
}

void SaveDataRepository::SetPickedInternalForms(std::shared_ptr<InternalFormsList> forms) {
    _pickedInternalForms = std::move(forms);
    MarkChanged();
}

bool SaveDataRepository::OldSavesInFile() const { return _changeGeneration > _writer.WrittenGeneration(); }

bool SaveDataRepository::SaveInFile() {
    const bool handedOver = HandOver(
        SaveData(_level, _experience, _recordPoints, _dailyMissionModels, _pickedInternalForms, _attemptNumber));
    _writer.WaitUntilIdle();
    ReportWrites();
    if (!handedOver) return false;
    const auto attempt = _writer.LastAttempt();
    return attempt && attempt->ok && attempt->generation == _handedOverGeneration;
}

void SaveDataRepository::SaveInBackground() {
    ReportWrites();
    // The writer already has these very changes; a second copy would only be written twice.
    if (_handedOverGeneration == _changeGeneration && _writer.Busy()) return;
    HandOver(SaveData(_level, _experience, _recordPoints, _dailyMissionModels, _pickedInternalForms, _attemptNumber));
}

bool SaveDataRepository::WaitForWriter() {
    _writer.WaitUntilIdle();
    ReportWrites();
    return !OldSavesInFile();
}

std::optional<std::string> SaveDataRepository::LastSaveError() const {
    if (_loadFailure) return *_loadFailure;
    if (_encodeFailure) return *_encodeFailure;
    const auto attempt = _writer.LastAttempt();
    if (attempt && !attempt->ok) return attempt->error;
    return std::nullopt;
}

std::optional<std::string> SaveDataRepository::ProgressNotSaved() const {
    if (!OldSavesInFile()) return std::nullopt;
    return "progress not saved: " + LastSaveError().value_or("the last save did not complete");
}

bool SaveDataRepository::HandOver(const SaveData& data) {
    // The progress in a file that could not be read is still the player's: never write over it.
    if (_loadFailure) return false;
    std::string text;
    try {
        // Encoded here on the game thread: the mission records are shared with the live missions.
        ++_encodes;
        text = SaveDataJson::Write(data);
    } catch (const std::exception& error) {
        if (!_encodeFailure) Engine::Log::Error(std::string("save data: cannot encode the progress: ") + error.what());
        _encodeFailure = std::string("cannot encode the progress: ") + error.what();
        return false;
    }
    _encodeFailure.reset();
    _handedOverGeneration = _changeGeneration;
    _writer.Submit(std::move(text), _changeGeneration);
    return true;
}

void SaveDataRepository::ReportWrites() {
    const auto attempt = _writer.LastAttempt();
    if (!attempt || attempt->number == _reportedAttempts) return;
    _reportedAttempts = attempt->number;
    if (attempt->ok) {
        _lastSaveFailed = false;
        return;
    }
    // One line per run of failures: a full disk would otherwise log five times a second.
    if (!_lastSaveFailed) Engine::Log::Warning("save data: " + attempt->error);
    _lastSaveFailed = true;
}

std::optional<SaveData> SaveDataRepository::LoadFromFile() {
    // A save cut short by the process dying leaves its temporary file; data.dat itself is whole. Only the
    // process holding the directory's lock may tell: another game's save in progress looks the same.
    if (Engine::DataDirectoryLock::Holds(_saveFilePath.parent_path()))
        Engine::AtomicFile::RemoveLeftovers(_saveFilePath);
    const auto read = Engine::AtomicFile::Read(_saveFilePath, MaxFileBytes);
    if (read.status == Engine::AtomicFile::ReadResult::Status::Missing) return std::nullopt;

    if (read.status == Engine::AtomicFile::ReadResult::Status::Failed && read.errorNumber != 0) {
        // The file is there but the system would not give it to us: it may well hold the player's progress.
        _loadFailure = "the save file " + _saveFilePath.string() + " " + read.error +
                       "; it is left as it is and nothing is saved over it";
        return std::nullopt;  // not logged: the game stops on it, or shows it, in one line of its own
    }

    std::string problem;
    if (read.status == Engine::AtomicFile::ReadResult::Status::Read) {
        try {
            SaveDataJson::ReadNotes notes;
            auto data = SaveDataJson::Read(read.text, &notes);
            // One line for them all: the missions replace such records at once, and the rest of the file stands.
            if (notes.unreadableDates > 0)
                Engine::Log::Warning("save data: " + std::to_string(notes.unreadableDates) +
                                     (notes.unreadableDates == 1 ? " daily mission has" : " daily missions have") +
                                     " a ReloadDate that cannot be read; replaced as due, the rest of " +
                                     _saveFilePath.filename().string() + " is kept");
            return data;
        } catch (const std::exception& error) {
            problem = error.what();
        }
    } else {
        problem = read.error;
    }
    // Keep the damaged file for recovery instead of deleting the player's progress with it.
    const auto aside = Engine::AtomicFile::SetAside(_saveFilePath, KeptBrokenFiles);
    Engine::Log::Warning("save data: " + _saveFilePath.string() + " is unusable (" + problem + "); " +
                         (aside ? "kept as " + aside->filename().string() : std::string("left in place")) +
                         "; starting from the defaults");
    return std::nullopt;
}

}  // namespace Quillo::Repository
