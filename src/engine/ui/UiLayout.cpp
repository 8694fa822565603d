/*
 * Measures and arranges a UI tree. LayoutTree handles a parent before its children: the fitter
 * sets the object's size, the group then places the children in it, and the walk goes down.
 * PreferredSizeOf and LaidOutChildren call each other, so nested groups are measured from the
 * innermost outwards.
 */
#include "engine/ui/UiLayout.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace Quillo::Engine::Ui {

namespace {

// Treats a disabled component as if it were absent.
template <class T>
T* Enabled(const GameObject& object) {
    T* component = object.GetComponent<T>();
    return component && component->Enabled() ? component : nullptr;
}

}  // namespace

std::vector<LayoutGroup::Child> LaidOutChildren(const GameObject& object) {
    std::vector<LayoutGroup::Child> children;
    for (const auto& child : object.Children()) {
        if (!child->ActiveSelf()) continue;
        auto* rect = child->GetComponent<RectTransform>();
        if (!rect) continue;
        if (const auto* element = Enabled<LayoutElement>(*child); element && element->IgnoreLayout()) continue;
        const glm::vec2 preferred = PreferredSizeOf(*child);
        glm::vec2 size = rect->Size();
        // The child's own fitter runs only later, when LayoutTree reaches it, so the size it will
        // take is worked out here for the group.
        if (const auto* fitter = Enabled<ContentSizeFitter>(*child)) {
            if (fitter->HorizontalFit() == ContentSizeFitter::FitMode::PreferredSize) size.x = preferred.x;
            if (fitter->VerticalFit() == ContentSizeFitter::FitMode::PreferredSize) size.y = preferred.y;
        }
        children.push_back({rect, preferred, size});
    }
    return children;
}

glm::vec2 PreferredSizeOf(const GameObject& object) {
    const auto* rect = object.GetComponent<RectTransform>();
    glm::vec2 size = rect ? rect->Size() : glm::vec2(0.0f);
    // A group wins over a text on the same object. A text's height is measured at the rectangle's
    // current width.
    if (const auto* group = Enabled<LayoutGroup>(object)) {
        size = group->PreferredSize(LaidOutChildren(object));
    } else if (const auto* text = Enabled<Text>(object)) {
        size = {text->PreferredWidth(), text->PreferredHeight(size.x)};
    }
    // Applied last and per axis, so an element may fix the width and leave the height to the
    // contents.
    if (const auto* element = Enabled<LayoutElement>(object)) {
        if (element->PreferredWidth()) size.x = *element->PreferredWidth();
        if (element->PreferredHeight()) size.y = *element->PreferredHeight();
    }
    return size;
}

void LayoutTree(GameObject& root, std::vector<ScrollRect*>& scrollRects) {
    if (!root.ActiveSelf()) return;
    auto* rect = root.GetComponent<RectTransform>();
    if (rect) {
        if (const auto* fitter = Enabled<ContentSizeFitter>(root)) {
            const bool fitX = fitter->HorizontalFit() == ContentSizeFitter::FitMode::PreferredSize;
            const bool fitY = fitter->VerticalFit() == ContentSizeFitter::FitMode::PreferredSize;
            if (fitX || fitY) {
                const glm::vec2 preferred = PreferredSizeOf(root);
                const glm::vec2 size = rect->Size();
                glm::vec2 delta = rect->SizeDelta();
                // The delta moves by the difference because it need not equal the size: size 100,
                // delta 20 and preferred 130 give a delta of 50.
                if (fitX) delta.x += preferred.x - size.x;
                if (fitY) delta.y += preferred.y - size.y;
                rect->SetSizeDelta(delta);
            }
        }
        // Reads the size again, since the fitter may just have changed it.
        if (const auto* group = Enabled<LayoutGroup>(root)) group->Arrange(rect->Size(), LaidOutChildren(root));
        if (auto* scroll = Enabled<ScrollRect>(root)) scrollRects.push_back(scroll);
    }
    for (const auto& child : root.Children()) LayoutTree(*child, scrollRects);
}

}  // namespace Quillo::Engine::Ui
