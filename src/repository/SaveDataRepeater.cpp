/*
 * Each tick saves at once if the writer is idle, or else starts a routine that looks again every
 * frame; _waiting stops later ticks from starting another.
 */
#include "repository/SaveDataRepeater.h"

#include "repository/SaveDataRepository.h"

namespace Quillo::Helpers {

void SaveDataRepeater::Awake() {
    InvokeRepeating([this] { TrySave(); }, Period, Period);
}

void SaveDataRepeater::TrySave() {
    if (!_saveData || !_saveData->OldSavesInFile() || _waiting) return;
    if (_saveData->WriterIdle()) {
        _saveData->SaveInBackground();
        return;
    }
    StartRoutine(SaveWhenWriterIdle());
}

Engine::Routine SaveDataRepeater::SaveWhenWriterIdle() {
    _waiting = true;
    while (_saveData && !_saveData->WriterIdle()) co_await Engine::NextFrame{};
    _waiting = false;
    // Tested again because the store or its unsaved state may have changed during the wait.
    if (_saveData && _saveData->OldSavesInFile()) _saveData->SaveInBackground();
}

}  // namespace Quillo::Helpers
