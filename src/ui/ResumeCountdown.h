// The pause panel's way back into the run: "3", "2", "1" counted in real time while the game stays frozen, then
// the resume, so the player is ready before the figure moves again.
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace Quillo::Engine {
class GameObject;
}
namespace Quillo::Engine::Ui {
class Image;
class Text;
}  // namespace Quillo::Engine::Ui
namespace Quillo::Session {
class PauseController;
}

namespace Quillo::UI {

class ResumeCountdown : public Engine::Component {
public:
    struct Settings {
        Engine::Ref<Session::PauseController> pauseController;
        // The number counting down; shown only while counting.
        Engine::Ref<Engine::Ui::Text> number;
        // The panel's title and buttons, hidden while counting so the run can be seen.
        Engine::Ref<Engine::GameObject> controls;
        // The panel's shade, lightened while counting (none: left as it is).
        Engine::Ref<Engine::Ui::Image> shade;
        float seconds = 3.0f;
        float countingShadeAlpha = 0.2f;
    };
    ResumeCountdown() = default;
    explicit ResumeCountdown(Settings settings);

    // Starts counting; a press while counting, or while the game is not paused, does nothing.
    void Begin();
    // Stops a count under way and shows the pause panel's controls again (the window lost the focus).
    void Cancel();
    bool IsCounting() const { return _remaining > 0.0f; }
    // Real seconds left, 0 when not counting.
    float RemainingSeconds() const { return _remaining; }

protected:
    void Awake() override;
    void Update() override;
    // Hidden while counting (the run ended, the scene goes): the count is dropped and the panel restored.
    void OnDisable() override;

private:
    // The count is over: the panel as it was, and the run goes on.
    void Finish();
    void ShowCounting(bool counting);
    void ShowNumber();

    Settings _settings;
    float _remaining = 0.0f;
    float _shadeAlpha = 1.0f;
};

}  // namespace Quillo::UI
