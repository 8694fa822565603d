#include "repository/SaveDataRepository.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/AtomicFile.h"
#include "engine/DataPaths.h"
#include "engine/Log.h"
#include "repository/SaveDataJson.h"

namespace Quillo::Repository {
namespace {

// A save file is a few hundred bytes; one far larger cannot be ours and is not read into memory.
constexpr std::size_t MaxFileBytes = 4 << 20;
// Set-aside copies of damaged files kept for the player or support to recover from.
constexpr std::size_t KeptBrokenFiles = 5;

// Process-wide by design: the progress is one per player and outlives scene reloads.
std::unique_ptr<SaveDataRepository>& InstanceSlot() {
    static std::unique_ptr<SaveDataRepository> instance;
    return instance;
}

}  // namespace

SaveDataRepository::SaveDataRepository(std::filesystem::path directory)
    : _saveFilePath(std::move(directory) / FileName) {
    if (auto data = LoadFromFile()) {
        _level = data->Level();
        _experience = data->Experience();
        _recordPoints = data->RecordPoints();
        _dailyMissionModels = data->DailyMissionModels();
        _pickedInternalForms = data->PickedInternalForms();
        _attemptNumber = data->AttemptNumber();
    }
}

SaveDataRepository& SaveDataRepository::Instance() {
    auto& instance = InstanceSlot();
    if (!instance) instance = std::make_unique<SaveDataRepository>(Engine::DataPaths::Current().DataDirectory());
    return *instance;
}

SaveDataRepository& SaveDataRepository::ResetInstance(std::filesystem::path directory) {
    auto& instance = InstanceSlot();
    instance.reset();
    instance = std::make_unique<SaveDataRepository>(std::move(directory));
    return *instance;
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

bool SaveDataRepository::SaveInFile() {
    return SaveInFile(
        SaveData(_level, _experience, _recordPoints, _dailyMissionModels, _pickedInternalForms, _attemptNumber));
}

bool SaveDataRepository::SaveInFile(const SaveData& data) {
    std::string text;
    try {
        text = SaveDataJson::Write(data);
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("save data: cannot encode the progress: ") + error.what());
        return false;
    }
    const auto written = Engine::AtomicFile::Write(_saveFilePath, text);
    if (!written) {
        // One line per run of failures: a full disk would otherwise log five times a second.
        if (!_lastSaveFailed) Engine::Log::Warning("save data: " + written.error);
        _lastSaveFailed = true;
        return false;
    }
    _lastSaveFailed = false;
    _oldSavesInFile = false;
    return true;
}

std::optional<SaveData> SaveDataRepository::LoadFromFile() {
    // A save cut short by the process dying leaves its temporary file; data.dat itself is whole.
    Engine::AtomicFile::RemoveLeftovers(_saveFilePath);
    const auto read = Engine::AtomicFile::Read(_saveFilePath, MaxFileBytes);
    if (read.status == Engine::AtomicFile::ReadResult::Status::Missing) return std::nullopt;

    std::string problem;
    if (read.status == Engine::AtomicFile::ReadResult::Status::Read) {
        try {
            return SaveDataJson::Read(read.text);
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
