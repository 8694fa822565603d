// The base of the widgets the player operates: whether it responds, and the tint of its graphic when pressed or off.
#pragma once

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace Quillo::Engine::Ui {

class Graphic;

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool on);
    // Interactable, active and enabled, and no canvas group above switches it off.
    bool IsInteractable() const;
    bool IsPressed() const { return _pressed; }

    // The graphic the tints go to; none: the first graphic on this object.
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic) { _targetGraphic = graphic; }
    void SetPressedTint(const glm::vec4& tint) { _pressedTint = tint; }
    void SetDisabledTint(const glm::vec4& tint) { _disabledTint = tint; }

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;

protected:
    void OnEnable() override { ApplyTint(); }
    void OnDisable() override;
    void ApplyTint();

private:
    Ref<Graphic> _targetGraphic;
    bool _interactable = true;
    bool _pressed = false;
    glm::vec4 _pressedTint{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 _disabledTint{0.78f, 0.78f, 0.78f, 0.5f};
};

}  // namespace Quillo::Engine::Ui
