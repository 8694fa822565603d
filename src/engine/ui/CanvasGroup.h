// Fades, disables or lets the pointer through a whole subtree of the UI at once.
#pragma once

#include "engine/Component.h"

namespace Quillo::Engine::Ui {

class CanvasGroup : public Component {
public:
    using UiRoleClass = CanvasGroup;
    static constexpr UiRole Role = UiRole::CanvasGroup;
    CanvasGroup() : Component(Role) {}
    // Multiplied into the alpha of every graphic below (nested groups multiply).
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }
    // Off: the widgets below do not respond (they still catch the pointer).
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool on) { _interactable = on; }
    // Off: the pointer passes through the graphics below to what lies underneath.
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool on) { _blocksRaycasts = on; }

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

}  // namespace Quillo::Engine::Ui
