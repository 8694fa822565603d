// The progress panel's scroll view: rebuilds the level strip each time it is shown and scrolls to the
// player's level.
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace Quillo::Engine::Ui {
class ScrollRect;
}

namespace Quillo::UI::Progress {

class ProgressBarContainer;

class ProgressBarScrollItem : public Engine::Component {
public:
    struct Settings {
        Engine::Ref<ProgressBarContainer> progressBarContainer;
    };

    ProgressBarScrollItem() = default;
    explicit ProgressBarScrollItem(Settings settings);

    // Where the strip stands for the player's level: 0 at the first level, 1 at the last.
    static float ScrollPositionFor(int currentLevel, int levelItemsCount);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    Settings _settings;
    Engine::Ref<Engine::Ui::ScrollRect> _scroll;
};

}  // namespace Quillo::UI::Progress
