#include "ui/SoundSwitcherItem.h"

#include <utility>

#include "engine/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "repository/SettingsRepository.h"

namespace Quillo::UI {

SoundSwitcherItem::SoundSwitcherItem(Settings settings)
    : _soundOnSprite(std::move(settings.soundOnSprite)),
      _soundOffSprite(std::move(settings.soundOffSprite)),
      _image(settings.image),
      _preferences(settings.preferences) {
    for (auto* source : settings.audioSources) _audioSources.emplace_back(source);
}

void SoundSwitcherItem::Awake() {
    _button = GetComponent<Engine::Ui::Button>();
    _soundOn = Repository::SettingsRepository(_preferences).GetSoundOn();
    for (const auto& source : _audioSources)
        if (auto* audio = source.Get()) audio->SetMute(!_soundOn);
    if (auto* button = _button.Get()) _clickToken = button->OnClick.Subscribe([this] { Switch(); });
}

void SoundSwitcherItem::OnDestroy() {
    if (auto* button = _button.Get()) button->OnClick.Unsubscribe(&_clickToken);
}

void SoundSwitcherItem::OnEnable() { ShowSprite(); }

void SoundSwitcherItem::Switch() {
    _soundOn = !_soundOn;
    Repository::SettingsRepository(_preferences).SaveSoundOn(_soundOn);
    for (const auto& source : _audioSources) {
        if (auto* audio = source.Get()) {
            audio->Stop();
            audio->SetMute(!_soundOn);
        }
    }
    ShowSprite();
}

void SoundSwitcherItem::ShowSprite() const {
    if (auto* image = _image.Get()) image->SetSprite(_soundOn ? _soundOnSprite : _soundOffSprite);
}

}  // namespace Quillo::UI
