/*
 * Reads and writes the player's settings as integers in a preference store held by bare pointer.
 * Each getter turns whatever is stored into a usable value, so callers need no checks, and each
 * saver writes only values that its getter reads back unchanged. The switches share SaveSwitch,
 * and all but the sound's share ReadSwitch. With a null store the getters give defaults and the
 * savers do nothing.
 */
#include "repository/SettingsRepository.h"

#include <algorithm>
#include <iterator>

#include "engine/PreferenceStore.h"

namespace Quillo::Repository {

bool SettingsRepository::GetSoundOn() const { return !_store || _store->GetInt(SoundOnKey, -1) != 0; }

void SettingsRepository::SaveSoundOn(bool soundOn) const { SaveSwitch(SoundOnKey, soundOn); }

std::int32_t SettingsRepository::GetMasterVolume() const {
    if (!_store) return MaxVolume;
    const std::int32_t volume = _store->GetInt(MasterVolumeKey, MaxVolume);
    // A stored 150 or -5 reads as 100, not as the nearest end, whereas saving clamps, so
    // SaveMasterVolume(-5) stores 0.
    return volume < 0 || volume > MaxVolume ? MaxVolume : volume;
}

void SettingsRepository::SaveMasterVolume(std::int32_t volume) const {
    if (_store) _store->SetInt(MasterVolumeKey, std::clamp(volume, std::int32_t{0}, MaxVolume));
}

bool SettingsRepository::GetScreenShake() const { return ReadSwitch(ScreenShakeKey, true); }
void SettingsRepository::SaveScreenShake(bool on) const { SaveSwitch(ScreenShakeKey, on); }

bool SettingsRepository::GetReducedMotion() const { return ReadSwitch(ReducedMotionKey, false); }
void SettingsRepository::SaveReducedMotion(bool on) const { SaveSwitch(ReducedMotionKey, on); }

bool SettingsRepository::GetColorBlindHoles() const { return ReadSwitch(ColorBlindHolesKey, false); }
void SettingsRepository::SaveColorBlindHoles(bool on) const { SaveSwitch(ColorBlindHolesKey, on); }

std::int32_t SettingsRepository::GetRenderScale() const {
    if (!_store) return AutoRenderScale;
    const std::int32_t stored = _store->GetInt(RenderScaleKey, AutoRenderScale);
    return std::find(std::begin(RenderScales), std::end(RenderScales), stored) != std::end(RenderScales)
               ? stored
               : AutoRenderScale;
}

void SettingsRepository::SaveRenderScale(std::int32_t percent) const {
    if (!_store) return;
    const bool known = std::find(std::begin(RenderScales), std::end(RenderScales), percent) != std::end(RenderScales);
    _store->SetInt(RenderScaleKey, known ? percent : AutoRenderScale);
}

std::int32_t SettingsRepository::NextRenderScale(std::int32_t percent) {
    const auto* found = std::find(std::begin(RenderScales), std::end(RenderScales), percent);
    // An unknown value restarts the list just as the last one does: 100 gives 75, 50 gives 0, and
    // 60 also gives 0. Without this test the line below would read past the array.
    if (found == std::end(RenderScales) || found + 1 == std::end(RenderScales)) return RenderScales[0];
    return *(found + 1);
}

bool SettingsRepository::ReadSwitch(const char* key, bool defaultValue) const {
    if (!_store) return defaultValue;
    // Only a stored 0 or 1 counts; anything else is damage and reads as the default.
    const std::int32_t value = _store->GetInt(key, -1);
    // -1 stands for a missing key, so it falls past both tests to defaultValue, as a stored 7
    // would.
    if (value == 0) return false;
    if (value == 1) return true;
    return defaultValue;
}

void SettingsRepository::SaveSwitch(const char* key, bool on) const {
    if (_store) _store->SetInt(key, on ? 1 : 0);
}

}  // namespace Quillo::Repository
