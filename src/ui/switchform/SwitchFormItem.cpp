#include "ui/switchform/SwitchFormItem.h"

#include "engine/GameObject.h"
#include "forms/InternalFormModel.h"

namespace Quillo::UI::SwitchForm {

void SwitchFormItem::Initialize(const Forms::InternalFormModel& model, glm::vec4 figureColor) {
    _model = &model;
    _figureColor = figureColor;
    _internalForm = model.InternalForm();
    _initialized = true;
    _picked = false;
}

void SwitchFormItem::Click() {
    // The click handler removes itself after the first pick, so each item counts once.
    if (!_initialized || _picked) return;
    _picked = true;
    if (auto* mark = _choosenSprite.Get()) mark->SetActive(true);
    OnPickForm.Raise(_internalForm);
}

}  // namespace Quillo::UI::SwitchForm
