// The missions views as authored: the MISSIONS panel with its list and back button, the list's row, and the
// completion pop-up over the gameplay panel.
#pragma once

#include <memory>

#include "engine/GameObject.h"
#include "engine/ObjectTemplate.h"
#include "ui/common/UiBuild.h"
#include "ui/dailymissions/DailyMissionItem.h"

namespace Quillo::DailyMissions::Core {
class ActiveDailyMissionsContainer;
}
namespace Quillo::Colors {
class ColorPalletePicker;
}
namespace Quillo::Engine::Anim {
struct AnimatorController;
}
namespace Quillo::Engine::Ui {
class Button;
}

namespace Quillo::UI::DailyMissions {

class CompleteDailyMissionContainer;
class DailyMissionContainerView;

struct MissionsInputs {
    ::Quillo::DailyMissions::Core::ActiveDailyMissionsContainer* missionsContainer = nullptr;
    Colors::ColorPalletePicker* colorPalletePicker = nullptr;
};

struct MissionsPanel {
    Engine::Ui::Button* back = nullptr;
    DailyMissionContainerView* list = nullptr;
};

// The row's widgets and its DailyMissionItem on an object with a rectangle.
DailyMissionItem& BuildDailyMissionItem(Engine::GameObject& row, const Build::Theme& theme);
Engine::TemplateOf<DailyMissionItem> MakeDailyMissionItemTemplate(const Build::Theme& theme);

MissionsPanel BuildMissionsPanel(Engine::GameObject& panel, const MissionsInputs& inputs, const Build::Theme& theme);

// Under the gameplay panel's top bar; it never catches the pointer, so the run's controls stay in reach.
CompleteDailyMissionContainer& BuildCompleteDailyMissionPopup(
    Engine::GameObject& gameplayPanel, const MissionsInputs& inputs,
    std::shared_ptr<const Engine::Anim::AnimatorController> appearance, const Build::Theme& theme);

}  // namespace Quillo::UI::DailyMissions
