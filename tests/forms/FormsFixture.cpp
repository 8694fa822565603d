/*
 * Bridges the repository's pointer to a picked list, where null means nothing saved, and the
 * optional copies the tests compare.
 */
#include "forms/FormsFixture.h"

#include <memory>
#include <optional>

namespace QuilloTest {

void FormsSaves::Reset() {
    // The old repository goes before the folder it was opened on is replaced.
    _store.reset();
    _directory.emplace();
    _store = std::make_unique<Quillo::Repository::SaveDataRepository>(_directory->Path());
}

std::optional<Forms> FormsSaves::SavedPicks() const {
    const auto& picks = _store->PickedInternalForms();
    if (!picks) return std::nullopt;
    return *picks;
}

void FormsSaves::SetSavedPicks(std::optional<Forms> picks) {
    _store->SetPickedInternalForms(picks ? std::make_shared<Forms>(*picks) : nullptr);
}

void FormsSaves::SetSavedLevel(int level) { _store->SetLevel(level); }

}  // namespace QuilloTest
