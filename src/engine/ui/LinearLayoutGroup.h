// Stacks the children in a row or a column with spacing; the base of the horizontal and vertical groups.
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Quillo::Engine::Ui {

class LinearLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    // On an axis the group controls, each child takes its preferred size; otherwise it keeps its own.
    void SetChildControlSize(bool width, bool height) { _control = {width, height}; }
    // On the cross axis a child is stretched to the padded area; on the stacking axis the spare room is shared.
    void SetChildForceExpand(bool width, bool height) { _expand = {width, height}; }

    void Arrange(glm::vec2 groupSize, const std::vector<Child>& children) const override;
    glm::vec2 PreferredSize(const std::vector<Child>& children) const override;

protected:
    explicit LinearLayoutGroup(bool vertical) : _vertical(vertical) {}

private:
    glm::vec2 ChildSize(const Child& child) const;

    bool _vertical;
    float _spacing = 0.0f;
    glm::bvec2 _control{false, false};
    glm::bvec2 _expand{false, false};
};

}  // namespace Quillo::Engine::Ui
