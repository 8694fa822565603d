// One tappable form of the form choice grid: shows the form's pictures and reports its one pick.
#pragma once

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "forms/InternalForms.h"

namespace Quillo::Forms {
class InternalFormModel;
}
namespace Quillo::Engine::Ui {
class Button;
class Image;
class Text;
}  // namespace Quillo::Engine::Ui

namespace Quillo::UI::SwitchForm {

class SwitchFormItem : public Engine::Component {
public:
    struct Settings {
        // The picked mark, shown once the item is tapped; inactive in the template.
        Engine::Ref<Engine::GameObject> choosenSprite;
        // The form's 3D picture (tinted with the figure colour) and its flat icon.
        Engine::Ref<Engine::Ui::Image> sprite3D;
        Engine::Ref<Engine::Ui::Image> sprite2D;
        // The form's name, for forms without pictures.
        Engine::Ref<Engine::Ui::Text> caption;
    };
    SwitchFormItem() = default;
    explicit SwitchFormItem(Settings settings);

    void Initialize(const Forms::InternalFormModel& model, glm::vec4 figureColor);
    // The item's control was clicked: the mark shows and the form is reported, the first time only.
    void Click();

    Forms::InternalForms InternalForm() const { return _internalForm; }
    bool IsPicked() const { return _picked; }
    glm::vec4 FigureColor() const { return _figureColor; }
    const Forms::InternalFormModel* Model() const { return _model; }

    Engine::Event<Forms::InternalForms> OnPickForm;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Settings _settings;
    Engine::Ref<Engine::Ui::Button> _button;
    Engine::EventToken _clickToken;
    const Forms::InternalFormModel* _model = nullptr;
    Forms::InternalForms _internalForm = Forms::InternalForms::None;
    glm::vec4 _figureColor{1.0f};
    bool _initialized = false;
    bool _picked = false;
};

}  // namespace Quillo::UI::SwitchForm
