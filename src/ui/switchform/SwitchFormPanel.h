// The form choice panel: the title, the grid of forms, the countdown bar and the row of forms picked so far.
#pragma once

#include <memory>

#include "engine/GameObject.h"
#include "engine/ObjectTemplate.h"
#include "ui/common/UiBuild.h"

namespace Quillo::Engine::Anim {
struct AnimatorController;
}
namespace Quillo::UI::Common {
class PointerDownButton;
}
namespace Quillo::UI::Gameplay {
class SessionFormButtonContainer;
}
namespace Quillo::Forms {
class InternalFormData;
}
namespace Quillo::Colors {
class ColorPalletePicker;
}

namespace Quillo::UI::SwitchForm {

class SwitchFormItem;
class SwitchFormScreen;

struct SwitchFormPanelInputs {
    const Engine::TemplateOf<SwitchFormItem>* itemTemplate = nullptr;
    const Engine::TemplateOf<Common::PointerDownButton>* pickedTemplate = nullptr;
    Forms::InternalFormData* formData = nullptr;
    Colors::ColorPalletePicker* colorPalletePicker = nullptr;
    float timerSeconds = 6.0f;
    // The panel's show animation, driven by "IsShow"; its event "StartTimer" starts the countdown. None: the
    // countdown starts as soon as the grid is built.
    std::shared_ptr<const Engine::Anim::AnimatorController> showAnimation;
};

struct SwitchFormPanel {
    SwitchFormScreen* screen = nullptr;
    Gameplay::SessionFormButtonContainer* picked = nullptr;
};

SwitchFormPanel BuildSwitchFormPanel(Engine::GameObject& panel, const SwitchFormPanelInputs& inputs,
                                     const Build::Theme& theme);

}  // namespace Quillo::UI::SwitchForm
