// The base of the layout groups: places its object's laid-out children inside its rectangle less padding.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/ui/TextAnchor.h"

namespace Quillo::Engine::Ui {

class RectTransform;

struct Padding {
    float left = 0.0f, right = 0.0f, top = 0.0f, bottom = 0.0f;
};

class LayoutGroup : public Component {
public:
    // One laid-out child: its rectangle, the size it prefers, and its own size once its size fitter has run.
    struct Child {
        RectTransform* rect = nullptr;
        glm::vec2 preferred{0.0f};
        glm::vec2 size{0.0f};
    };

    const Padding& GetPadding() const { return _padding; }
    void SetPadding(const Padding& padding) { _padding = padding; }
    TextAnchor ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor alignment) { _childAlignment = alignment; }

    // Sets the children's rectangles inside a group rectangle of this size, in child order.
    virtual void Arrange(glm::vec2 groupSize, const std::vector<Child>& children) const = 0;
    // The group's size that holds all its children.
    virtual glm::vec2 PreferredSize(const std::vector<Child>& children) const = 0;

protected:
    // Places a child by its upper-left corner, measured from the group's upper left (y down), with a size.
    static void Place(RectTransform& child, glm::vec2 topLeft, glm::vec2 size);
    // Where a block of this size starts inside the padded area, by the child alignment.
    glm::vec2 BlockOrigin(glm::vec2 groupSize, glm::vec2 blockSize) const;

private:
    Padding _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
};

}  // namespace Quillo::Engine::Ui
