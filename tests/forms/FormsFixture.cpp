#include "forms/FormsFixture.h"

#include <unistd.h>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/DataPaths.h"
#include "repository/SaveDataRepository.h"

namespace QuilloTest {
namespace {

// Nothing here writes the store to a file, so the folder stays empty.
std::filesystem::path StoreDirectory() {
    return std::filesystem::temp_directory_path() / ("quillo-forms-tests-" + std::to_string(::getpid()));
}

Quillo::Repository::SaveDataRepository& Store() { return Quillo::Repository::SaveDataRepository::Instance(); }

}  // namespace

void ResetSaveStore() {
    std::filesystem::remove_all(StoreDirectory());
    std::filesystem::create_directories(StoreDirectory());
    Quillo::Repository::SaveDataRepository::ResetInstance(StoreDirectory());
}

void ReleaseSaveStore() {
    Quillo::Repository::SaveDataRepository::ResetInstance(Quillo::Engine::DataPaths::Current().DataDirectory());
    std::error_code ignored;
    std::filesystem::remove_all(StoreDirectory(), ignored);
}

std::optional<Forms> SavedPicks() {
    const auto& picks = Store().PickedInternalForms();
    if (!picks) return std::nullopt;
    return *picks;
}

void SetSavedPicks(std::optional<Forms> picks) {
    Store().SetPickedInternalForms(picks ? std::make_shared<Forms>(*picks) : nullptr);
}

void SetSavedLevel(int level) { Store().SetLevel(level); }

}  // namespace QuilloTest
