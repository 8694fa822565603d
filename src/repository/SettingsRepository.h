// Owns the player's settings in the preference store: sound, volume, shake, motion, hole outlines.
#pragma once

#include <cstdint>

namespace Quillo::Engine {
class PreferenceStore;
}

namespace Quillo::Repository {

class SettingsRepository {
public:
    static constexpr const char* SoundOnKey = "SOUND_ON";
    static constexpr const char* MasterVolumeKey = "MASTER_VOLUME";
    static constexpr const char* ScreenShakeKey = "SCREEN_SHAKE";
    static constexpr const char* ReducedMotionKey = "REDUCED_MOTION";
    static constexpr const char* ColorBlindHolesKey = "COLOR_BLIND_HOLES";

    static constexpr std::int32_t MaxVolume = 100;

    // Over the store handed in; none: every key reads as its default and nothing is kept.
    explicit SettingsRepository(Engine::PreferenceStore* store) : _store(store) {}

    // On unless the stored number is 0, so sound is on on a fresh install.
    bool GetSoundOn() const;
    void SaveSoundOn(bool soundOn) const;

    // 0 to 100; absent, damaged or out of range reads as 100. Saving clamps.
    std::int32_t GetMasterVolume() const;
    void SaveMasterVolume(std::int32_t volume) const;

    // On unless the stored number is 0.
    bool GetScreenShake() const;
    void SaveScreenShake(bool on) const;

    // Off unless the stored number is 1.
    bool GetReducedMotion() const;
    void SaveReducedMotion(bool on) const;

    // Off unless the stored number is 1.
    bool GetColorBlindHoles() const;
    void SaveColorBlindHoles(bool on) const;

private:
    bool ReadSwitch(const char* key, bool defaultValue) const;
    void SaveSwitch(const char* key, bool on) const;

    Engine::PreferenceStore* _store;
};

}  // namespace Quillo::Repository
