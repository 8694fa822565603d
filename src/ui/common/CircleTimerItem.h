// A countdown drawn as a radial fill of the image on the same object: full at the start, empty at the end.
#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"

namespace Quillo::Engine::Ui {
class Image;
}

namespace Quillo::UI::Common {

// No panel of the scene has one yet (the form choice countdown is a BarTimerItem): it waits for the screens that
// bind it, and is kept whole until then.
class CircleTimerItem : public Engine::Component {
public:
    void StartTimer(float seconds);
    void StopTimer();
    bool IsWorked() const { return _isWorked; }

    // Raised on every frame at or past the end while the timer is not stopped.
    Engine::Event<> OnTimerEnd;

protected:
    void Awake() override;
    void Update() override;

private:
    void SetFill(float amount) const;

    Engine::Ref<Engine::Ui::Image> _circle;
    bool _isWorked = false;
    float _seconds = 0.0f;
    float _remainingSeconds = 0.0f;
};

}  // namespace Quillo::UI::Common
