/*
 * Creates child objects and gives them the rectangle, picture, text or button a panel needs.
 * Stretch and Place make the rectangles, Fill and Label dress an object that already exists, and
 * LabelButton combines all four. Each returns the component it added, so a caller can adjust it
 * further or reach its object.
 */
#include "ui/common/UiBuild.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Quillo::UI::Build {

Engine::Ui::RectTransform& Stretch(Engine::GameObject& parent, const std::string& name, glm::vec2 anchorMin,
                                   glm::vec2 anchorMax, glm::vec2 offsetMin, glm::vec2 offsetMax) {
    auto& rect = parent.CreateChild(name).AddComponent<Engine::Ui::RectTransform>();
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetPivot(glm::vec2(0.5f));
    // Size and position start from zero, so the two offsets set below alone decide the inset from
    // the anchors.
    rect.SetSizeDelta(glm::vec2(0.0f));
    rect.SetAnchoredPosition(glm::vec2(0.0f));
    rect.SetOffsetMin(offsetMin);
    rect.SetOffsetMax(offsetMax);
    return rect;
}

Engine::Ui::RectTransform& Place(Engine::GameObject& parent, const std::string& name, glm::vec2 anchor,
                                 glm::vec2 offset, glm::vec2 size) {
    auto& rect = parent.CreateChild(name).AddComponent<Engine::Ui::RectTransform>();
    // Both anchors meet in one point, so the size below is the full size and does not follow the
    // parent's.
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(glm::vec2(0.5f));
    rect.SetAnchoredPosition(offset);
    rect.SetSizeDelta(size);
    return rect;
}

Engine::Ui::Image& Fill(Engine::GameObject& object, glm::vec4 color) {
    auto& image = object.AddComponent<Engine::Ui::Image>();
    image.SetColor(color);
    return image;
}

Engine::Ui::Text& Label(Engine::GameObject& object, const std::string& text, float size, glm::vec4 color,
                        Engine::Ui::TextAnchor alignment, bool bold) {
    auto& label = object.AddComponent<Engine::Ui::Text>();
    label.SetFont(bold ? Engine::Ui::Font::DefaultBold() : Engine::Ui::Font::Default());
    label.SetText(text);
    label.SetFontSize(size);
    label.SetColor(color);
    label.SetAlignment(alignment);
    label.SetRaycastTarget(false);
    return label;
}

Engine::Ui::Button& LabelButton(Engine::GameObject& parent, const std::string& name, const std::string& caption,
                                glm::vec2 anchor, glm::vec2 offset, glm::vec2 size, glm::vec4 face, const Theme& theme,
                                float captionSize) {
    // Each side is raised on its own: 300 x 80 becomes 300 x 120, while 480 x 180 stays as asked.
    const glm::vec2 touch{std::max(size.x, Theme::MinTouch), std::max(size.y, Theme::MinTouch)};
    auto& object = Place(parent, name, anchor, offset, touch).GetGameObject();
    Fill(object, face);
    auto& button = object.AddComponent<Engine::Ui::Button>();
    // The caption is a child stretched over the whole face, so it follows the size after the touch
    // minimum is applied. Its text colour is picked by exact comparison: a face that differs from
    // the accent in any channel, alpha included, gets the plain text colour.
    auto& captionObject = Stretch(object, "Caption", glm::vec2(0.0f), glm::vec2(1.0f)).GetGameObject();
    // A caption too long for its button shrinks, whole words on each line, rather than running past the edge.
    Label(captionObject, caption, captionSize, face == theme.accent ? theme.textOnAccent : theme.text)
        .SetMinFontSize(captionSize * 0.5f);
    return button;
}

}  // namespace Quillo::UI::Build
