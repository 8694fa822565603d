#include "forms/FormsFixture.h"

#include <memory>
#include <optional>

#include "engine/DataPaths.h"
#include "repository/SaveDataRepository.h"
#include "repository/TemporaryDirectory.h"

namespace QuilloTest {
namespace {

// Nothing here writes the store to a file, so the folder stays empty.
std::optional<Quillo::Tests::TemporaryDirectory>& StoreDirectory() {
    static std::optional<Quillo::Tests::TemporaryDirectory> directory;
    return directory;
}

Quillo::Repository::SaveDataRepository& Store() { return Quillo::Repository::SaveDataRepository::Instance(); }

}  // namespace

void ResetSaveStore() {
    StoreDirectory().emplace();
    Quillo::Repository::SaveDataRepository::ResetInstance(StoreDirectory()->Path());
}

void ReleaseSaveStore() {
    Quillo::Repository::SaveDataRepository::ResetInstance(Quillo::Engine::DataPaths::Current().DataDirectory());
    StoreDirectory().reset();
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
