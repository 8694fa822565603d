#include "scene/UiTemplates.h"

#include <memory>

#include "engine/GameObject.h"
#include "ui/common/PointerDownButton.h"
#include "ui/switchform/SwitchFormItem.h"

namespace Quillo::SceneSetup {

Engine::TemplateOf<UI::Common::PointerDownButton> MakeFormButtonTemplate() {
    return {"FormButton", [] {
                auto root = std::make_unique<Engine::GameObject>("FormButton");
                root->AddComponent<UI::Common::PointerDownButton>();
                return root;
            }};
}

Engine::TemplateOf<UI::SwitchForm::SwitchFormItem> MakeSwitchFormItemTemplate() {
    return {"SwitchFormItem", [] {
                auto root = std::make_unique<Engine::GameObject>("SwitchFormItem");
                auto& chosen = root->CreateChild("Chosen");
                chosen.SetActive(false);
                root->AddComponent<UI::SwitchForm::SwitchFormItem>(UI::SwitchForm::SwitchFormItem::Settings{&chosen});
                return root;
            }};
}

}  // namespace Quillo::SceneSetup
