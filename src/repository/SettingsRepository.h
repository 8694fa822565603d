// Owns the sound switch in the preference store.
#pragma once

namespace Quillo::Engine {
class PreferenceStore;
}

namespace Quillo::Repository {

class SettingsRepository {
public:
    static constexpr const char* SoundOnKey = "SOUND_ON";

    // Over the store handed in; none: the key reads as absent and nothing is kept.
    explicit SettingsRepository(Engine::PreferenceStore* store) : _store(store) {}

    // On unless the stored number is 0, so sound is on on a fresh install.
    bool GetSoundOn() const;
    void SaveSoundOn(bool soundOn) const;

private:
    Engine::PreferenceStore* _store;
};

}  // namespace Quillo::Repository
