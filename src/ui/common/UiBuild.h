// Small helpers the panels are authored with: rectangles, backgrounds, labels and buttons on the canvas,
// in reference units of the 1080 x 1920 portrait canvas (y up).
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/GameObject.h"
#include "engine/ui/TextAnchor.h"

namespace Quillo::Engine::Ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace Quillo::Engine::Ui

namespace Quillo::UI::Build {

// The colours and sizes the panels share.
struct Theme {
    glm::vec4 text{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 textOnAccent{0.08f, 0.08f, 0.14f, 1.0f};
    glm::vec4 shade{0.0f, 0.0f, 0.0f, 0.72f};      // behind panels that cover the game
    glm::vec4 button{0.10f, 0.12f, 0.20f, 0.85f};  // secondary buttons
    glm::vec4 accent{1.0f, 0.55f, 0.25f, 1.0f};    // the panel's main control
    glm::vec4 barBack{0.0f, 0.0f, 0.0f, 0.45f};
    glm::vec4 barFill{1.0f, 1.0f, 1.0f, 0.95f};
    // Round captions that stand over the walls and the sky.
    glm::vec4 captionEdge{0.06f, 0.04f, 0.1f, 1.0f};
    // The least side of anything a thumb must hit.
    static constexpr float MinTouch = 120.0f;
};

// A child with a rectangle between two anchors, inset by offsets (lower left, upper right).
Engine::Ui::RectTransform& Stretch(Engine::GameObject& parent, const std::string& name, glm::vec2 anchorMin,
                                   glm::vec2 anchorMax, glm::vec2 offsetMin = glm::vec2(0.0f),
                                   glm::vec2 offsetMax = glm::vec2(0.0f));
// A child of a fixed size whose centre sits at offset from an anchor point of the parent.
Engine::Ui::RectTransform& Place(Engine::GameObject& parent, const std::string& name, glm::vec2 anchor,
                                 glm::vec2 offset, glm::vec2 size);
// A plain coloured picture filling the object's rectangle.
Engine::Ui::Image& Fill(Engine::GameObject& object, glm::vec4 color);
// A text on the object, centred unless told otherwise; it never catches the pointer.
Engine::Ui::Text& Label(Engine::GameObject& object, const std::string& text, float size, glm::vec4 color,
                        Engine::Ui::TextAnchor alignment = Engine::Ui::TextAnchor::MiddleCenter, bool bold = true);
// A button of at least the touch size with a coloured face and a centred caption.
Engine::Ui::Button& LabelButton(Engine::GameObject& parent, const std::string& name, const std::string& caption,
                                glm::vec2 anchor, glm::vec2 offset, glm::vec2 size, glm::vec4 face, const Theme& theme,
                                float captionSize = 64.0f);

}  // namespace Quillo::UI::Build
