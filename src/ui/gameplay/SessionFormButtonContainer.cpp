#include "ui/gameplay/SessionFormButtonContainer.h"

#include <utility>

#include "engine/RequiredRef.h"
#include "engine/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "forms/InternalFormData.h"
#include "forms/SessionFormsSettings.h"
#include "player/PlayerFigureSpawner.h"
#include "progression/ColorPalletePicker.h"
#include "session/IStateAnimator.h"
#include "ui/UIScreenSwitcher.h"
#include "ui/common/PointerDownButton.h"

namespace Quillo::UI::Gameplay {

namespace {

void PlaceCaptionUnderPicture(Engine::Ui::Text& caption) {
    caption.SetFontSize(28.0f);
    caption.SetMinFontSize(16.0f);
    if (auto* rect = caption.GetComponent<Engine::Ui::RectTransform>()) {
        rect->SetAnchors(glm::vec2(0.0f), glm::vec2(1.0f, 0.0f));
        rect->SetOffsetMin({8.0f, 6.0f});
        rect->SetOffsetMax({-8.0f, 46.0f});
    }
}

}  // namespace

SessionFormButtonContainer::SessionFormButtonContainer(Settings settings) : _settings(std::move(settings)) {}

void SessionFormButtonContainer::Awake() {
    Engine::RequireRef(*this, _settings.buttonTemplate, "buttonTemplate");
    Engine::RequireRef(*this, _settings.formData, "formData");
    Engine::RequireRef(*this, _settings.colorPalletePicker, "colorPalletePicker");
    // A row that only shows forms (the form choice's picks) follows no set and spawns nothing.
    if (!_settings.updateOnChangeForms) return;
    Engine::RequireRef(*this, _settings.playerFigureSpawner, "playerFigureSpawner");
    Engine::RequireRef(*this, _settings.sessionFormsSettings, "sessionFormsSettings");
    Engine::RequireRef(*this, _settings.screenSwitcher, "screenSwitcher");
    auto* settings = _settings.sessionFormsSettings.Get();
    if (!settings) return;
    InitializePanel(settings->FormTypes());
    _changeFormsToken = settings->OnChangeForms.Subscribe([this] {
        if (const auto* current = _settings.sessionFormsSettings.Get()) InitializePanel(current->FormTypes());
    });
}

void SessionFormButtonContainer::OnDestroy() {
    if (auto* settings = _settings.sessionFormsSettings.Get()) settings->OnChangeForms.Unsubscribe(&_changeFormsToken);
}

void SessionFormButtonContainer::InitializePanel(std::span<const Forms::InternalForms> internalForms) {
    DestroyElements();
    const auto* formData = _settings.formData.Get();
    if (!formData || !_settings.buttonTemplate || !_settings.buttonTemplate->IsSet()) return;
    // Forms outside the catalogue get no button.
    std::vector<const Forms::InternalFormModel*> models;
    for (const Forms::InternalForms form : internalForms)
        if (const auto* model = formData->TryGet(form)) models.push_back(model);
    const auto* palette = _settings.colorPalletePicker.Get();
    const glm::vec4 panelColor = palette ? palette->GetPicked().FigurePanelColor() : glm::vec4(1.0f);
    const glm::vec4 figureColor = palette ? palette->GetPicked().FigureColor() : glm::vec4(1.0f);
    for (const auto* model : models) {
        auto& object = GetScene().Instantiate(*_settings.buttonTemplate, GetGameObject());
        auto* button = object.GetComponent<Common::PointerDownButton>();
        if (!button) continue;
        if (auto* image = object.GetComponent<Engine::Ui::Image>()) image->SetColor(panelColor);
        // The form's picture in the figure's colour, when the renderer drew one; the name stays as a small caption.
        Engine::GameObject* pictureObject = object.FindChild("Picture");
        Engine::Ui::Image* picture = pictureObject ? pictureObject->GetComponent<Engine::Ui::Image>() : nullptr;
        const bool showPicture = picture && model->Icon();
        if (picture) {
            picture->SetSprite(model->Icon());
            picture->SetColor(figureColor);
            picture->GetGameObject().SetActive(showPicture);
        }
        // Without a picture the form's name alone tells the buttons apart.
        Engine::GameObject* captionObject = object.FindChild("Caption");
        if (auto* caption = captionObject ? captionObject->GetComponent<Engine::Ui::Text>() : nullptr) {
            caption->SetText(model->Name());
            if (showPicture) PlaceCaptionUnderPicture(*caption);
        }
        const Forms::InternalForms form = model->InternalForm();
        button->OnPressDown.Subscribe([this, form] {
            // None on a row that only shows forms.
            if (auto* spawner = _settings.playerFigureSpawner.Get()) spawner->SpawnFigure(form, true);
        });
        _elements.emplace_back(button);
        _elementForms.push_back(form);
        OnElementCreated.Raise(*button, form);
    }
}

void SessionFormButtonContainer::DestroyElements() {
    for (const auto& element : _elements)
        if (auto* button = element.Get()) GetScene().Destroy(button->GetGameObject());
    _elements.clear();
    _elementForms.clear();
}

void SessionFormButtonContainer::OnEnable() {
    const auto* switcher = _settings.screenSwitcher.Get();  // none on a row that only shows forms
    const bool fromPause = switcher && switcher->PreviousScreen() == UIScreenSwitcher::UIScreens::Pause;
    for (const auto& element : _elements)
        if (auto* button = element.Get())
            if (auto* animator = button->GetComponent<Session::IStateAnimator>())
                animator->SetTrigger(fromPause ? IdleTrigger : FadeTrigger);
}

std::vector<Common::PointerDownButton*> SessionFormButtonContainer::Elements() const {
    std::vector<Common::PointerDownButton*> buttons;
    for (const auto& element : _elements) buttons.push_back(element.Get());
    return buttons;
}

}  // namespace Quillo::UI::Gameplay
