#include "repository/SettingsRepository.h"

#include "engine/PreferenceStore.h"

namespace Quillo::Repository {

bool SettingsRepository::GetSoundOn() { return Engine::PreferenceStore::Instance().GetInt(SoundOnKey, -1) != 0; }

void SettingsRepository::SaveSoundOn(bool soundOn) {
    Engine::PreferenceStore::Instance().SetInt(SoundOnKey, soundOn ? 1 : 0);
}

}  // namespace Quillo::Repository
