#include "repository/SettingsRepository.h"

#include "engine/PreferenceStore.h"

namespace Quillo::Repository {

bool SettingsRepository::GetSoundOn() const { return !_store || _store->GetInt(SoundOnKey, -1) != 0; }

void SettingsRepository::SaveSoundOn(bool soundOn) const {
    if (_store) _store->SetInt(SoundOnKey, soundOn ? 1 : 0);
}

}  // namespace Quillo::Repository
