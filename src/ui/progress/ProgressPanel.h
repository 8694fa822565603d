// The progress panel: the title, the scrollable strip of every level with its reward, and the back control.
#pragma once

#include "engine/GameObject.h"
#include "engine/ObjectTemplate.h"
#include "ui/common/UiBuild.h"

namespace Quillo::Engine::Ui {
class Button;
}
namespace Quillo::Levels {
class LevelData;
}
namespace Quillo::Rewards {
class RewardData;
}
namespace Quillo::Colors {
class ColorPalletePicker;
}

namespace Quillo::UI::Progress {

class OneLevelItem;
class ProgressBarContainer;
class ProgressBarScrollItem;

struct ProgressPanelInputs {
    Levels::LevelData* levelData = nullptr;
    Rewards::RewardData* rewardData = nullptr;
    Colors::ColorPalletePicker* colorPalletePicker = nullptr;
};

struct ProgressPanel {
    Engine::Ui::Button* back = nullptr;
    ProgressBarScrollItem* scroll = nullptr;
    ProgressBarContainer* container = nullptr;
};

// One level's item: the reward's picture on its frame, its icon and name, the level badge, the experience line
// and, to the right, the bar that leads to the next level's badge.
Engine::TemplateOf<OneLevelItem> MakeOneLevelItemTemplate(const Build::Theme& theme);

ProgressPanel BuildProgressPanel(Engine::GameObject& panel, const ProgressPanelInputs& inputs,
                                 const Build::Theme& theme);

}  // namespace Quillo::UI::Progress
