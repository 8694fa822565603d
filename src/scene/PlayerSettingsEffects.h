// Applies the player's settings to the scene: the master volume to the mixer, the shake switch to the camera's
// shaker, reduced motion to the camera's view changes and fly-in, colour-blind holes to the wall drawing and the
// form buttons' pictures, the render scale to the world's drawing.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace Quillo::Engine {
class AudioMixer;
class PreferenceStore;
class RenderSettings;
namespace Anim {
class Animator;
}
}  // namespace Quillo::Engine
namespace Quillo::Cameras {
class ShakeCamera;
}
namespace Quillo::UI::PlayerSettings {
class PictureOutlineItem;
}

namespace Quillo::SceneSetup {

class CameraFlyIn;

class PlayerSettingsEffects : public Engine::Component {
public:
    // With reduced motion the camera's view changes play this many times faster (0.8 s moves take 0.2 s)...
    static constexpr float ReducedMotionViewSpeed = 4.0f;
    // ...and so does the fly-in onto the figure (its 0.9 s clip takes 0.225 s); without a clip, the plain glide
    // takes this many seconds.
    static constexpr float ReducedMotionFlyInSeconds = 0.2f;

    struct Settings {
        // Where the settings are kept; none: every setting at its default.
        Engine::PreferenceStore* preferences = nullptr;
        Engine::Ref<Cameras::ShakeCamera> shakeCamera;
        Engine::Ref<Engine::Anim::Animator> cameraViews;
        // The fly-in: the authored clip on the main camera's animator, or else the plain glide.
        Engine::Ref<Engine::Anim::Animator> flyInClip;
        Engine::Ref<CameraFlyIn> flyIn;
        Engine::Ref<Engine::RenderSettings> renderSettings;
        // The form buttons' pictures, outlined with colour-blind holes.
        Engine::Ref<UI::PlayerSettings::PictureOutlineItem> formPictures;
    };
    explicit PlayerSettingsEffects(Settings settings);

    // Reads the stored settings again and applies them; the volume reaches the mixer in the next update.
    void Apply();

protected:
    void Awake() override;
    void Update() override;

private:
    // Per cent of the window's resolution, or the automatic scale.
    void ApplyRenderScale(std::int32_t percent);

    Settings _settings;
    std::optional<float> _flyInSeconds;  // as authored, taken at the first Apply
    float _volume = 1.0f;
    Engine::AudioMixer* _mixerSet = nullptr;
    float _volumeSet = -1.0f;
};

}  // namespace Quillo::SceneSetup
