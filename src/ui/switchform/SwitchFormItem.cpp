/*
 * Shows one form as a cell of the choice grid and turns the first click on it into a single pick
 * event. Awake hooks the button, Initialize fills the cell from a model, and clicks before that
 * are ignored. A pick sets a flag, shows the mark and drops the click subscription before the form
 * goes out to whoever listens.
 */
#include "ui/switchform/SwitchFormItem.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/RequiredRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "forms/InternalFormModel.h"

namespace Quillo::UI::SwitchForm {

SwitchFormItem::SwitchFormItem(Settings settings) : _settings(std::move(settings)) {}

void SwitchFormItem::Awake() {
    Engine::RequireRef(*this, _settings.choosenSprite, "choosenSprite");
    Engine::RequireRef(*this, _settings.sprite3D, "sprite3D");
    Engine::RequireRef(*this, _settings.sprite2D, "sprite2D");
    Engine::RequireRef(*this, _settings.caption, "caption");
    _button = GetComponent<Engine::Ui::Button>();
    Engine::RequireRef(*this, _button, "button");
    if (auto* button = _button.Get()) _clickToken = button->OnClick.Subscribe([this] { Click(); });
}

void SwitchFormItem::OnDestroy() {
    if (auto* button = _button.Get()) button->OnClick.Unsubscribe(&_clickToken);
}

void SwitchFormItem::Initialize(const Forms::InternalFormModel& model, glm::vec4 figureColor) {
    // The model is kept by address, not copied, so it must outlive this item's use of it.
    _model = &model;
    _figureColor = figureColor;
    _internalForm = model.InternalForm();
    // A picture that is missing shows nothing rather than a plain square.
    if (auto* picture = _settings.sprite3D.Get()) {
        picture->SetSprite(model.Icon3D());
        picture->SetColor(figureColor);
        picture->GetGameObject().SetActive(model.Icon3D() != nullptr);
    }
    if (auto* icon = _settings.sprite2D.Get()) {
        icon->SetSprite(model.Icon());
        icon->GetGameObject().SetActive(model.Icon() != nullptr);
    }
    if (auto* caption = _settings.caption.Get()) {
        caption->SetText(model.Name());
        // Under a picture the name is a caption along the bottom; alone it fills the item.
        if (model.Icon3D() && _settings.sprite3D.Get()) {
            caption->SetFontSize(38.0f);
            if (auto* rect = caption->GetComponent<Engine::Ui::RectTransform>()) {
                // With both anchors on the bottom edge, the offsets leave 10 at each side and run
                // from 10 to 74 above that edge: 64 high, and 290 wide in a cell of 310.
                rect->SetAnchors(glm::vec2(0.0f), glm::vec2(1.0f, 0.0f));
                rect->SetOffsetMin({10.0f, 10.0f});
                rect->SetOffsetMax({-10.0f, 74.0f});
            }
        }
    }
    _initialized = true;
    _picked = false;
}

void SwitchFormItem::Click() {
    // The click handler removes itself after the first pick, so each item counts once.
    if (!_initialized || _picked) return;
    _picked = true;
    if (auto* mark = _settings.choosenSprite.Get()) mark->SetActive(true);
    if (auto* button = _button.Get()) button->OnClick.Unsubscribe(&_clickToken);
    // Raised last, because on the fourth pick the screen completes the choice inside this call and
    // asks the scene to destroy this item.
    OnPickForm.Raise(_internalForm);
}

}  // namespace Quillo::UI::SwitchForm
