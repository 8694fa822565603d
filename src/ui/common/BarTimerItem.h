// A countdown drawn on a fill bar: it empties from full to zero over the given scaled seconds.
#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"

namespace Quillo::UI {
class BarItem;
}

namespace Quillo::UI::Common {

class BarTimerItem : public Engine::Component {
public:
    BarTimerItem() = default;
    explicit BarTimerItem(BarItem* barItem);

    // Starts counting down; the bar is not touched until the next frame.
    void StartTimer(float seconds);
    // Stops and shows the bar full.
    void StopTimer();
    bool IsWorked() const { return _isWorked; }
    float RemainingSeconds() const { return _remainingSeconds; }

    // Raised on every frame at or past the end while the timer is not stopped.
    Engine::Event<> OnTimerEnd;

protected:
    void Awake() override;
    void Update() override;

private:
    void SetFill(float percent) const;

    Engine::Ref<BarItem> _barItem;
    bool _isWorked = false;
    float _seconds = 0.0f;
    float _remainingSeconds = 0.0f;
};

}  // namespace Quillo::UI::Common
