// The templates of the screens' repeated parts: a form button and a form choice item.
#pragma once

#include "engine/ObjectTemplate.h"

namespace Quillo::UI::Common {
class PointerDownButton;
}
namespace Quillo::UI::SwitchForm {
class SwitchFormItem;
}

namespace Quillo::SceneSetup {

Engine::TemplateOf<UI::Common::PointerDownButton> MakeFormButtonTemplate();
Engine::TemplateOf<UI::SwitchForm::SwitchFormItem> MakeSwitchFormItemTemplate();

}  // namespace Quillo::SceneSetup
