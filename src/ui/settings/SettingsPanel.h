// The settings panel: master volume, sound, screen shake, reduced motion, colour-blind holes, render scale and the
// key list.
#pragma once

#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "ui/common/UiBuild.h"

namespace Quillo::Engine {
class AudioSource;
class InputBindings;
class PreferenceStore;
struct Texture;
namespace Ui {
class Button;
class Slider;
}  // namespace Ui
}  // namespace Quillo::Engine

namespace Quillo::UI::PlayerSettings {

class KeyBindingsItem;
class SettingsSwitchesItem;

struct SettingsPanelInputs {
    Engine::PreferenceStore* preferences = nullptr;
    // The live key table the list rebinds; none: the list shows the defaults only.
    Engine::InputBindings* keyBindings = nullptr;
    // For the sound switch, as on the menu.
    std::vector<Engine::AudioSource*> audioSources;
    std::shared_ptr<const Engine::Texture> soundOnSprite;
    std::shared_ptr<const Engine::Texture> soundOffSprite;
};

struct SettingsPanel {
    Engine::Ui::Button* back = nullptr;
    Engine::Ui::Slider* volume = nullptr;
    // The button the keyboard focus rests on while the arrows move the volume.
    Engine::Ui::Button* volumeFocus = nullptr;
    Engine::Ui::Button* sound = nullptr;
    SettingsSwitchesItem* switches = nullptr;
    KeyBindingsItem* keys = nullptr;
};

SettingsPanel BuildSettingsPanel(Engine::GameObject& panel, const SettingsPanelInputs& inputs,
                                 const Build::Theme& theme);

}  // namespace Quillo::UI::PlayerSettings
