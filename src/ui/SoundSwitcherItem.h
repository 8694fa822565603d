// The sound toggle: a button that flips the stored sound switch and mutes or unmutes the listed audio sources.
#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"

namespace Quillo::Engine {
class AudioSource;
class PreferenceStore;
struct Texture;
namespace Ui {
class Button;
class Image;
}  // namespace Ui
}  // namespace Quillo::Engine

namespace Quillo::UI {

class SoundSwitcherItem : public Engine::Component {
public:
    using Sprite = std::shared_ptr<const Engine::Texture>;

    struct Settings {
        std::vector<Engine::Ref<Engine::AudioSource>> audioSources;
        Sprite soundOnSprite;
        Sprite soundOffSprite;
        Engine::Ref<Engine::Ui::Image> image;
        // Where the switch is kept; none: sound starts on and the switch is not kept.
        Engine::PreferenceStore* preferences = nullptr;
    };
    explicit SoundSwitcherItem(Settings settings);

    bool SoundOn() const { return _soundOn; }
    // What a click on the button does.
    void Switch();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void ShowSprite() const;

    Settings _settings;
    Engine::Ref<Engine::Ui::Button> _button;
    bool _soundOn = true;
    Engine::EventToken _clickToken;
};

}  // namespace Quillo::UI
