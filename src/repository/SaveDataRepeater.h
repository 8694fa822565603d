// Writes the save store to its file on a repeating game-clock timer whenever it holds unsaved changes.
#pragma once

#include "engine/Component.h"

namespace Quillo::Repository {
class SaveDataRepository;
}

namespace Quillo::Helpers {

class SaveDataRepeater : public Engine::Component {
public:
    static constexpr float Period = 0.2f;

    // Hands the store to its background writer when it is marked changed, never waiting for the disk; a failed
    // write keeps the mark, so the next tick retries it.
    void TrySave();

    // The store it writes; none: nothing is written.
    void SetSaveDataRepository(Repository::SaveDataRepository* store) { _saveData = store; }

protected:
    // The timer runs in scaled time, so nothing is saved on a timer while the game is paused.
    void Awake() override;

private:
    Repository::SaveDataRepository* _saveData = nullptr;
};

}  // namespace Quillo::Helpers
