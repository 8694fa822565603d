// The templates of the screens' repeated parts: a form button and a form choice item.
#pragma once

#include <memory>

#include "engine/ObjectTemplate.h"
#include "engine/Texture.h"

namespace Quillo::Engine::Anim {
struct AnimatorController;
}
namespace Quillo::UI::Common {
class PointerDownButton;
}
namespace Quillo::UI::SwitchForm {
class SwitchFormItem;
}

namespace Quillo::SceneSetup {

// The form button; with a controller ("Fade", "Idle") it fades in through a canvas group on its root.
Engine::TemplateOf<UI::Common::PointerDownButton> MakeFormButtonTemplate(
    std::shared_ptr<const Engine::Anim::AnimatorController> fade = nullptr);
Engine::TemplateOf<UI::SwitchForm::SwitchFormItem> MakeSwitchFormItemTemplate();
// The sound toggle's two pictures.
std::shared_ptr<const Engine::Texture> MakeSoundSprite(bool on);

}  // namespace Quillo::SceneSetup
