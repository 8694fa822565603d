// Writes the save store to its file on a repeating game-clock timer whenever it holds unsaved changes.
#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"

namespace Quillo::Repository {
class SaveDataRepository;
}

namespace Quillo::Helpers {

class SaveDataRepeater : public Engine::Component {
public:
    static constexpr float Period = 0.2f;

    // Hands the store to its background writer when it is marked changed, never waiting for the disk; a failed
    // write keeps the mark, so the next tick retries it. While the writer is still on an earlier save nothing is
    // encoded: the newest progress is encoded on the first frame the writer is idle again, so a written save
    // always holds every change up to the moment its write began.
    void TrySave();
    // Waiting for the writer to finish before encoding.
    bool WaitingForWriter() const { return _waiting; }

    // The store it writes; none: nothing is written.
    void SetSaveDataRepository(Repository::SaveDataRepository* store) { _saveData = store; }

protected:
    // The timer runs in scaled time, so nothing is saved on a timer while the game is paused.
    void Awake() override;
    void OnDisable() override { _waiting = false; }

private:
    Engine::Routine SaveWhenWriterIdle();

    bool _waiting = false;
    Repository::SaveDataRepository* _saveData = nullptr;
};

}  // namespace Quillo::Helpers
