/*
 * Toggles sound from a button and keeps three things in step: the stored preference, the mute flag
 * of the given audio sources and the icon. Awake loads the preference and applies it, Switch flips
 * and saves it, and OnEnable picks up a change made elsewhere while this item was hidden. _soundOn
 * is the local copy they all work from.
 */
#include "ui/SoundSwitcherItem.h"

#include <utility>

#include "engine/AudioSource.h"
#include "engine/RequiredRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "repository/SettingsRepository.h"

namespace Quillo::UI {

SoundSwitcherItem::SoundSwitcherItem(Settings settings) : _settings(std::move(settings)) {}

void SoundSwitcherItem::Awake() {
    _button = GetComponent<Engine::Ui::Button>();
    Engine::RequireRef(*this, _button, "button");
    Engine::RequireRef(*this, _settings.image, "image");
    Engine::RequireRef(*this, _settings.soundOnSprite, "soundOnSprite");
    Engine::RequireRef(*this, _settings.soundOffSprite, "soundOffSprite");
    _soundOn = Repository::SettingsRepository(_settings.preferences).GetSoundOn();
    // Applied at load, so a stored "off" silences the sources before any click.
    for (const auto& source : _settings.audioSources)
        if (auto* audio = source.Get()) audio->SetMute(!_soundOn);
    if (auto* button = _button.Get()) _clickToken = button->OnClick.Subscribe([this] { Switch(); });
}

void SoundSwitcherItem::OnDestroy() {
    if (auto* button = _button.Get()) button->OnClick.Unsubscribe(&_clickToken);
}

void SoundSwitcherItem::OnEnable() {
    // The menu's and the settings panel's switches share one preference: the other may have flipped it.
    if (_settings.preferences) {
        const bool stored = Repository::SettingsRepository(_settings.preferences).GetSoundOn();
        // Sources are touched only if the stored value differs from the local copy.
        if (stored != _soundOn) {
            _soundOn = stored;
            for (const auto& source : _settings.audioSources)
                if (auto* audio = source.Get()) audio->SetMute(!_soundOn);
        }
    }
    ShowSprite();
}

void SoundSwitcherItem::Switch() {
    _soundOn = !_soundOn;
    Repository::SettingsRepository(_settings.preferences).SaveSoundOn(_soundOn);
    for (const auto& source : _settings.audioSources) {
        if (auto* audio = source.Get()) {
            // Playback is stopped in both directions, so turning sound back on does not bring back
            // what was playing before.
            audio->Stop();
            audio->SetMute(!_soundOn);
        }
    }
    ShowSprite();
}

void SoundSwitcherItem::ShowSprite() const {
    if (auto* image = _settings.image.Get())
        image->SetSprite(_soundOn ? _settings.soundOnSprite : _settings.soundOffSprite);
}

}  // namespace Quillo::UI
