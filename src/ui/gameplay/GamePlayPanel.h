// The gameplay HUD: points, the level bar with the run's reward meter, the near-miss caption, the form buttons
// and pause.
#pragma once

#include <memory>

#include "engine/GameObject.h"
#include "engine/ObjectTemplate.h"
#include "ui/common/UiBuild.h"

namespace Quillo::Engine::Ui {
class Button;
}
namespace Quillo::Engine::Anim {
struct AnimatorController;
}
namespace Quillo::Levels {
class LevelData;
}
namespace Quillo::Rewards {
class RewardData;
class SessionRewardMeter;
}  // namespace Quillo::Rewards
namespace Quillo::Colors {
class ColorPalletePicker;
}
namespace Quillo::Session {
class SessionPointsCounter;
}
namespace Quillo::UI::Common {
class PointerDownButton;
}

namespace Quillo::UI::Gameplay {

class FlashingTextItem;
class SessionFormButtonContainer;

struct GamePlayPanelInputs {
    Session::SessionPointsCounter* pointsCounter = nullptr;
    Levels::LevelData* levelData = nullptr;
    Rewards::SessionRewardMeter* rewardMeter = nullptr;
    // The near-miss caption the wall handlers flash; it moves onto the panel.
    Engine::GameObject* nearMissCaption = nullptr;
    // The level bar's cue on a level-up ("NewLevel"), or none.
    std::shared_ptr<const Engine::Anim::AnimatorController> levelUpAnimation;
    // What the "LEVEL UP" card names and in which colour it draws a form; either may be none.
    Rewards::RewardData* rewardData = nullptr;
    Colors::ColorPalletePicker* colorPalletePicker = nullptr;
};

struct GamePlayPanel {
    Engine::Ui::Button* pause = nullptr;
    // Where the form button panel goes; the caller adds the container.
    Engine::GameObject* formButtons = nullptr;
};

GamePlayPanel BuildGamePlayPanel(Engine::GameObject& panel, const GamePlayPanelInputs& inputs,
                                 const Build::Theme& theme);

}  // namespace Quillo::UI::Gameplay
