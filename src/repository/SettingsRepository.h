// Owns the sound switch in the preference store.
#pragma once

namespace Quillo::Repository {

class SettingsRepository {
public:
    static constexpr const char* SoundOnKey = "SOUND_ON";

    // On unless the stored number is 0, so sound is on on a fresh install.
    static bool GetSoundOn();
    static void SaveSoundOn(bool soundOn);
};

}  // namespace Quillo::Repository
