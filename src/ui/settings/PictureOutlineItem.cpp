/*
 * Gives each picture under this object a black border by placing eight shifted copies of its
 * sprite behind it. LateUpdate finds the pictures by name, makes an outline the first time one is
 * needed, and afterwards only shows, hides or re-sprites it. Outlines are looked up again by name
 * among the picture's siblings each frame, so no pointers are kept that a removed button could
 * leave dangling.
 */
#include "ui/settings/PictureOutlineItem.h"

#include <array>

#include <glm/glm.hpp>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Quillo::UI::PlayerSettings {

namespace {

constexpr glm::vec4 OutlineColor{0.0f, 0.0f, 0.0f, 1.0f};
// The silhouette's copies, shifted out along the eight directions.
constexpr std::array<glm::vec2, 8> Shifts{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};

// Looks at direct children only and returns the first match, or null.
Engine::GameObject* ChildNamed(const Engine::GameObject& parent, const std::string& name) {
    for (const auto& child : parent.Children())
        if (child->Name() == name) return child.get();
    return nullptr;
}

// Returns the child count when the child is not found, which is one past the last index.
std::size_t IndexOf(const Engine::GameObject& parent, const Engine::GameObject& child) {
    const auto& children = parent.Children();
    for (std::size_t i = 0; i < children.size(); ++i)
        if (children[i].get() == &child) return i;
    return children.size();
}

// The outline's object beside the picture, behind it in drawing order, with one copy per shift.
Engine::GameObject& MakeOutline(Engine::GameObject& button, const Engine::GameObject& picture) {
    auto& outline = button.CreateChild(PictureOutlineItem::OutlineName);
    auto& rect = outline.AddComponent<Engine::Ui::RectTransform>();
    // The outline takes the picture's anchors and offsets once, at creation, so the copies line up
    // with it.
    if (const auto* pictureRect = picture.GetComponent<Engine::Ui::RectTransform>()) {
        rect.SetAnchors(pictureRect->AnchorMin(), pictureRect->AnchorMax());
        rect.SetOffsetMin(pictureRect->OffsetMin());
        rect.SetOffsetMax(pictureRect->OffsetMax());
    }
    for (const glm::vec2 shift : Shifts) {
        auto& copy = outline.CreateChild("Copy");
        auto& copyRect = copy.AddComponent<Engine::Ui::RectTransform>();
        copyRect.SetAnchors(glm::vec2(0.0f), glm::vec2(1.0f));
        // Equal minimum and maximum offsets move a copy without resizing it. Normalizing keeps
        // diagonals at the same distance: (1, 1) becomes about (4.24, 4.24), which is 6 units long
        // like (6, 0).
        copyRect.SetOffsetMin(glm::normalize(shift) * PictureOutlineItem::Width);
        copyRect.SetOffsetMax(glm::normalize(shift) * PictureOutlineItem::Width);
        auto& image = copy.AddComponent<Engine::Ui::Image>();
        image.SetColor(OutlineColor);
        image.SetRaycastTarget(false);
    }
    // Taking the picture's own index puts the outline just before it, so the picture is drawn on
    // top.
    outline.SetSiblingIndex(IndexOf(button, picture));
    return outline;
}

}  // namespace

void PictureOutlineItem::LateUpdate() {
    // Once an outline exists the walk goes on even when off, since that is what hides it.
    if (!_on && !_madeAny) return;
    for (auto* picture : GetGameObject().GetComponentsInChildren<Engine::Ui::Image>(true)) {
        Engine::GameObject& pictureObject = picture->GetGameObject();
        Engine::GameObject* button = pictureObject.Parent();
        if (!button || pictureObject.Name() != PictureName) continue;
        Engine::GameObject* outline = ChildNamed(*button, OutlineName);
        // The picture's own active flag is enough: a hidden button hides the outline too, as both
        // are its children.
        const bool shown = _on && pictureObject.ActiveSelf() && picture->Sprite();
        if (!outline) {
            if (!shown) continue;
            outline = &MakeOutline(*button, pictureObject);
            _madeAny = true;
        }
        if (outline->ActiveSelf() != shown) outline->SetActive(shown);
        if (!shown) continue;
        for (auto* copy : outline->GetComponentsInChildren<Engine::Ui::Image>(true))
            if (copy->Sprite() != picture->Sprite()) copy->SetSprite(picture->Sprite());
    }
}

}  // namespace Quillo::UI::PlayerSettings
