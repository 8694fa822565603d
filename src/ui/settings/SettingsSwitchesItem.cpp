/*
 * Connects the volume slider and the switch buttons to the stored settings. Each handler saves the
 * new value, calls Show to read everything back into the controls, and then raises OnChanged. The
 * item keeps no copy of any value, so the repository over the preference store is the one source
 * for what is displayed. The sound switch is the exception: another item flips it, and Update only
 * follows with the caption.
 */
#include "ui/settings/SettingsSwitchesItem.h"

#include <utility>

#include "engine/RequiredRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "repository/SettingsRepository.h"
#include "ui/SoundSwitcherItem.h"

namespace Quillo::UI::PlayerSettings {

namespace {
// Each is the first part of a caption; the state follows after a colon, as in "SCREEN SHAKE: ON".
constexpr const char* ScreenShakeName = "SCREEN SHAKE";
constexpr const char* ReducedMotionName = "REDUCED MOTION";
constexpr const char* ColorBlindHolesName = "COLOUR-BLIND HOLES";
constexpr const char* RenderScaleName = "RENDER SCALE";
}  // namespace

SettingsSwitchesItem::SettingsSwitchesItem(Settings settings) : _settings(std::move(settings)) {}

// Subscribes once for the item's life; OnDestroy undoes it. The sound item, its caption and the
// switch captions are not demanded here, so the code that uses them checks for null.
void SettingsSwitchesItem::Awake() {
    Engine::RequireRef(*this, _settings.volume, "volume");
    Engine::RequireRef(*this, _settings.volumeCaption, "volumeCaption");
    Engine::RequireRef(*this, _settings.screenShake.button, "screenShake");
    Engine::RequireRef(*this, _settings.reducedMotion.button, "reducedMotion");
    Engine::RequireRef(*this, _settings.colorBlindHoles.button, "colorBlindHoles");
    if (auto* slider = _settings.volume.Get())
        _volumeToken = slider->OnValueChanged.Subscribe([this](int volume) { SetVolume(volume); });
    if (auto* button = _settings.screenShake.button.Get())
        _shakeToken = button->OnClick.Subscribe([this] { FlipScreenShake(); });
    if (auto* button = _settings.reducedMotion.button.Get())
        _motionToken = button->OnClick.Subscribe([this] { FlipReducedMotion(); });
    if (auto* button = _settings.colorBlindHoles.button.Get())
        _colorBlindToken = button->OnClick.Subscribe([this] { FlipColorBlindHoles(); });
    // Older panels may lack the render scale's row.
    if (auto* button = _settings.renderScale.button.Get())
        _renderScaleToken = button->OnClick.Subscribe([this] { NextRenderScale(); });
}

// The handlers capture this, so a control that outlives the item must not keep them.
void SettingsSwitchesItem::OnDestroy() {
    if (auto* slider = _settings.volume.Get()) slider->OnValueChanged.Unsubscribe(&_volumeToken);
    if (auto* button = _settings.screenShake.button.Get()) button->OnClick.Unsubscribe(&_shakeToken);
    if (auto* button = _settings.reducedMotion.button.Get()) button->OnClick.Unsubscribe(&_motionToken);
    if (auto* button = _settings.colorBlindHoles.button.Get()) button->OnClick.Unsubscribe(&_colorBlindToken);
    if (auto* button = _settings.renderScale.button.Get()) button->OnClick.Unsubscribe(&_renderScaleToken);
}

// Reads the store again at each enabling, so values changed elsewhere while the panel was closed
// are shown.
void SettingsSwitchesItem::OnEnable() { Show(); }

void SettingsSwitchesItem::Update() {
    // The sound item flips itself on its button's click; its caption follows on the next frame at the latest.
    const auto* sound = _settings.sound.Get();
    auto* caption = _settings.soundCaption.Get();
    if (!sound || !caption) return;
    const std::string text = std::string("SOUND: ") + (sound->SoundOn() ? "ON" : "OFF");
    // Compared first, so the text is set only when the state has changed and not every frame.
    if (caption->GetText() != text) caption->SetText(text);
}

// Called by the slider with its new value. Show then puts the slider on what the repository
// returns, so a value that was not kept does not stay on display.
void SettingsSwitchesItem::SetVolume(std::int32_t volume) {
    const Repository::SettingsRepository settings(_settings.preferences);
    settings.SaveMasterVolume(volume);
    Show();
    // Raised last, so a listener that reads the settings finds the saved value.
    OnChanged.Raise();
}

// The present value is read from the repository and not from the caption, so the flip starts from
// what is stored.
void SettingsSwitchesItem::FlipScreenShake() {
    const Repository::SettingsRepository settings(_settings.preferences);
    settings.SaveScreenShake(!settings.GetScreenShake());
    Show();
    OnChanged.Raise();
}

void SettingsSwitchesItem::FlipReducedMotion() {
    const Repository::SettingsRepository settings(_settings.preferences);
    settings.SaveReducedMotion(!settings.GetReducedMotion());
    Show();
    OnChanged.Raise();
}

void SettingsSwitchesItem::FlipColorBlindHoles() {
    const Repository::SettingsRepository settings(_settings.preferences);
    settings.SaveColorBlindHoles(!settings.GetColorBlindHoles());
    Show();
    OnChanged.Raise();
}

void SettingsSwitchesItem::NextRenderScale() {
    const Repository::SettingsRepository settings(_settings.preferences);
    // The repository picks the step that follows the current scale; this item knows nothing of the
    // list of steps.
    settings.SaveRenderScale(Repository::SettingsRepository::NextRenderScale(settings.GetRenderScale()));
    Show();
    OnChanged.Raise();
}

// Refreshes every control whichever one changed, and skips those that are absent.
void SettingsSwitchesItem::Show() {
    const Repository::SettingsRepository settings(_settings.preferences);
    // Without a store the values cannot change; the controls still show the defaults.
    const std::int32_t volume = settings.GetMasterVolume();
    // Setting it with notification would call SetVolume, which calls Show again.
    if (auto* slider = _settings.volume.Get()) slider->SetValueWithoutNotify(volume);
    if (auto* caption = _settings.volumeCaption.Get()) caption->SetText("VOLUME: " + std::to_string(volume));
    Caption(_settings.screenShake, ScreenShakeName, settings.GetScreenShake());
    Caption(_settings.reducedMotion, ReducedMotionName, settings.GetReducedMotion());
    Caption(_settings.colorBlindHoles, ColorBlindHolesName, settings.GetColorBlindHoles());
    if (auto* caption = _settings.renderScale.caption.Get()) {
        // The automatic scale is a special value of the same number, so it is tested before a
        // percent sign is added: 75 would read "RENDER SCALE: 75%".
        const std::int32_t percent = settings.GetRenderScale();
        caption->SetText(std::string(RenderScaleName) + ": " +
                         (percent == Repository::SettingsRepository::AutoRenderScale ? std::string("AUTO")
                                                                                     : std::to_string(percent) + "%"));
    }
}

// A switch without a caption is left alone; its button still works.
void SettingsSwitchesItem::Caption(const Switch& item, const std::string& name, bool on) {
    if (auto* caption = item.caption.Get()) caption->SetText(name + ": " + (on ? "ON" : "OFF"));
}

}  // namespace Quillo::UI::PlayerSettings
