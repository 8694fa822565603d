// "NEW BEST!" on the game-over panel when the run just set the record: it pops in and then pulses gently while the
// panel is up.
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace Quillo::Engine {
class GameObject;
}
namespace Quillo::Session {
class SessionPointsCounter;
}

namespace Quillo::UI::GameOver {

class NewBestItem : public Engine::Component {
public:
    static constexpr const char* Caption = "NEW BEST!";

    struct Settings {
        Engine::Ref<Session::SessionPointsCounter> pointsCounter;
        // The badge shown on a new record; its rectangle's scale carries the animation.
        Engine::Ref<Engine::GameObject> badge;
        float popSeconds = 0.45f;
    };

    explicit NewBestItem(Settings settings);

    bool IsShown() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void Animate();

    Settings _settings;
    float _elapsed = 0.0f;
};

}  // namespace Quillo::UI::GameOver
