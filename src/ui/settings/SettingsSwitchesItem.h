// The settings panel's volume slider, switches and render scale: shows the stored values, stores each change at once and tells
// whoever applies them.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"

namespace Quillo::Engine {
class PreferenceStore;
namespace Ui {
class Button;
class Slider;
class Text;
}  // namespace Ui
}  // namespace Quillo::Engine
namespace Quillo::UI {
class SoundSwitcherItem;
}

namespace Quillo::UI::PlayerSettings {

class SettingsSwitchesItem : public Engine::Component {
public:
    // One on/off switch: the button that flips it and its caption ("SCREEN SHAKE: ON").
    struct Switch {
        Engine::Ref<Engine::Ui::Button> button;
        Engine::Ref<Engine::Ui::Text> caption;
    };
    struct Settings {
        // Where the values are kept; none: they start at their defaults and are not kept.
        Engine::PreferenceStore* preferences = nullptr;
        Engine::Ref<Engine::Ui::Slider> volume;
        Engine::Ref<Engine::Ui::Text> volumeCaption;
        Switch screenShake;
        Switch reducedMotion;
        Switch colorBlindHoles;
        // Steps through automatic, 100, 75 and 50 per cent ("RENDER SCALE: AUTO").
        Switch renderScale;
        // The sound switch is the menu's own item; its caption follows it.
        Engine::Ref<SoundSwitcherItem> sound;
        Engine::Ref<Engine::Ui::Text> soundCaption;
    };
    explicit SettingsSwitchesItem(Settings settings);

    // Raised after a value has been stored.
    Engine::Event<> OnChanged;

    // What the controls do, for keys and tests.
    void SetVolume(std::int32_t volume);
    void FlipScreenShake();
    void FlipReducedMotion();
    void FlipColorBlindHoles();
    void NextRenderScale();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;

private:
    // Shows the stored values on the controls.
    void Show();
    static void Caption(const Switch& item, const std::string& name, bool on);

    Settings _settings;
    Engine::EventToken _volumeToken;
    Engine::EventToken _shakeToken;
    Engine::EventToken _motionToken;
    Engine::EventToken _colorBlindToken;
    Engine::EventToken _renderScaleToken;
};

}  // namespace Quillo::UI::PlayerSettings
