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

namespace Quillo::UI::SwitchForm {

class SwitchFormItem : public Engine::Component {
public:
    struct Settings {
        // The picked mark, shown once the item is tapped; inactive in the template.
        Engine::GameObject* choosenSprite = nullptr;
    };
    SwitchFormItem() = default;
    explicit SwitchFormItem(const Settings& settings) : _choosenSprite(settings.choosenSprite) {}

    void Initialize(const Forms::InternalFormModel& model, glm::vec4 figureColor);
    // The item's control was clicked: the mark shows and the form is reported, the first time only.
    void Click();

    Forms::InternalForms InternalForm() const { return _internalForm; }
    bool IsPicked() const { return _picked; }
    glm::vec4 FigureColor() const { return _figureColor; }
    const Forms::InternalFormModel* Model() const { return _model; }

    Engine::Event<Forms::InternalForms> OnPickForm;

private:
    Engine::Ref<Engine::GameObject> _choosenSprite;
    const Forms::InternalFormModel* _model = nullptr;
    Forms::InternalForms _internalForm = Forms::InternalForms::None;
    glm::vec4 _figureColor{1.0f};
    bool _initialized = false;
    bool _picked = false;
};

}  // namespace Quillo::UI::SwitchForm
