#include "repository/SaveDataRepeater.h"

#include "repository/SaveDataRepository.h"

namespace Quillo::Helpers {

void SaveDataRepeater::Awake() {
    InvokeRepeating([this] { TrySave(); }, Period, Period);
}

void SaveDataRepeater::TrySave() {
    auto& store = Repository::SaveDataRepository::Instance();
    if (store.OldSavesInFile()) store.SaveInBackground();
}

}  // namespace Quillo::Helpers
