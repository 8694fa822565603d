// The seconds left on a bar countdown, as a whole number beside the bar; empty while the countdown is not running.
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace Quillo::Engine::Ui {
class Text;
}

namespace Quillo::UI::Common {

class BarTimerItem;

class TimerSecondsItem : public Engine::Component {
public:
    struct Settings {
        Engine::Ref<BarTimerItem> timer;
        Engine::Ref<Engine::Ui::Text> text;
    };
    TimerSecondsItem() = default;
    explicit TimerSecondsItem(Settings settings);

protected:
    void Awake() override;
    // After the timer's own Update, so the number and the bar agree in every frame.
    void LateUpdate() override;

private:
    Settings _settings;
};

}  // namespace Quillo::UI::Common
