// What a crash looks like beyond the figure breaking: a short camera shake, a screen flash, and the burst's cue.
#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"

namespace Quillo::Engine {
class PreferenceStore;
}
namespace Quillo::Cameras {
class ShakeCamera;
}
namespace Quillo::Figures {
class Figure;
}
namespace Quillo::UI::Common {
class ScreenFlashItem;
}

namespace Quillo::Player {

class WallCollideDetector;

class CrashMoment : public Engine::Component {
public:
    struct Settings {
        Engine::Ref<WallCollideDetector> collideDetector;
        // The drawing camera's shaker, so the player's shake switch applies.
        Engine::Ref<Cameras::ShakeCamera> shakeCamera;
        Engine::Ref<UI::Common::ScreenFlashItem> flash;
        // Where the shake switch is kept; it outlives the scene. None: the shake is on.
        Engine::PreferenceStore* preferences = nullptr;
        float shakePower = 0.3f;
        float shakeSpeed = 9.0f;
        float shakeSeconds = 0.35f;
    };

    CrashMoment() = default;
    explicit CrashMoment(Settings settings);

    // Plays the moment at the figure that crashed (the collide detector calls it through its crash event).
    void Play(Figures::Figure& figure);

    bool IsShaking() const { return _shakeLeft > 0.0f; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool ShakeSwitchedOn() const;
    void EndShake();

    Settings _settings;
    Engine::EventToken _crashToken;
    float _shakeLeft = 0.0f;
    // Where the camera stood before the shake, to put it back after.
    std::optional<glm::vec3> _cameraRest;
};

}  // namespace Quillo::Player
