// Owns the player's settings in the preference store: sound, volume, shake, motion, hole outlines, render scale.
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
    static constexpr const char* RenderScaleKey = "RENDER_SCALE";

    static constexpr std::int32_t MaxVolume = 100;
    // The render scale's choices in per cent of the window's resolution, in the settings' order; 0 is automatic.
    static constexpr std::int32_t AutoRenderScale = 0;
    static constexpr std::int32_t RenderScales[] = {AutoRenderScale, 100, 75, 50};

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

    // One of RenderScales; absent or any other stored value reads as automatic. Saving a value not among them
    // saves automatic.
    std::int32_t GetRenderScale() const;
    void SaveRenderScale(std::int32_t percent) const;
    // The choice after this one, back to automatic after the last.
    static std::int32_t NextRenderScale(std::int32_t percent);

private:
    bool ReadSwitch(const char* key, bool defaultValue) const;
    void SaveSwitch(const char* key, bool on) const;

    Engine::PreferenceStore* _store;
};

}  // namespace Quillo::Repository
