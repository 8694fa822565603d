// The base of everything a canvas draws: a colour, a tint its widget sets, and whether it catches the pointer.
#pragma once

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/ui/UiDrawBuilder.h"
#include "engine/ui/UiRect.h"

namespace Quillo::Engine::Ui {

class RectTransform;

class Graphic : public Component {
public:
    using UiRoleClass = Graphic;
    static constexpr UiRole Role = UiRole::Graphic;
    // Straight RGBA in 0..1; the alpha fades the graphic.
    const glm::vec4& Color() const { return _color; }
    void SetColor(const glm::vec4& color) { _color = color; }
    float Alpha() const { return _color.w; }
    void SetAlpha(float alpha) { _color.w = alpha; }

    // Multiplied into the colour when drawn; a selectable's pressed or disabled look, kept apart from Color.
    const glm::vec4& Tint() const { return _tint; }
    void SetTint(const glm::vec4& tint) { _tint = tint; }

    // Whether the pointer stops at this graphic (an invisible graphic still catches it when this is on).
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool on) { _raycastTarget = on; }

    // On: drawn over the whole window, past the canvas area into a letterboxed window's side bars too (the shade
    // behind a panel that covers the game); its rectangle is ignored.
    bool CoversWindow() const { return _coversWindow; }
    void SetCoversWindow(bool on) { _coversWindow = on; }

    RectTransform* Rect() const;

    // Emits this graphic's shapes for its canvas rectangle; groupAlpha is the product of the canvas groups above.
    virtual void Populate(UiDrawBuilder& builder, const UiRect& canvasRect, float groupAlpha) const = 0;

protected:
    Graphic() : Component(Role) {}

    glm::vec4 DrawColor(float groupAlpha) const {
        glm::vec4 color = _color * _tint;
        color.w *= groupAlpha;
        return color;
    }

private:
    glm::vec4 _color{1.0f};
    glm::vec4 _tint{1.0f};
    bool _raycastTarget = true;
    bool _coversWindow = false;
};

}  // namespace Quillo::Engine::Ui
