#include "repository/SaveDataRepeater.h"

#include "repository/SaveDataRepository.h"

namespace Quillo::Helpers {

void SaveDataRepeater::Awake() {
    InvokeRepeating([this] { TrySave(); }, Period, Period);
}

void SaveDataRepeater::TrySave() {
    if (_saveData && _saveData->OldSavesInFile()) _saveData->SaveInBackground();
}

}  // namespace Quillo::Helpers
