/*
 * Measures a row or column of children and places them inside the group's padded area.
 * PreferredSize and Arrange both start from ChildSize, so the size a group asks for and the layout
 * it makes rest on the same child sizes. Both work by axis index, main for stacking and cross for
 * the other, so one body of code serves both directions.
 */
#include "engine/ui/LinearLayoutGroup.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace Quillo::Engine::Ui {

glm::vec2 LinearLayoutGroup::ChildSize(const Child& child) const {
    const glm::vec2 own = child.size;
    return {_control.x ? child.preferred.x : own.x, _control.y ? child.preferred.y : own.y};
}

glm::vec2 LinearLayoutGroup::PreferredSize(const std::vector<Child>& children) const {
    const int main = _vertical ? 1 : 0, cross = 1 - main;
    glm::vec2 size(0.0f);
    for (const Child& child : children) {
        const glm::vec2 s = ChildSize(child);
        size[main] += s[main];
        size[cross] = std::max(size[cross], s[cross]);
    }
    // Spacing lies only between children, so n children have n - 1 gaps. The empty check matters
    // because size() is unsigned and 0 - 1 would wrap to a huge number.
    if (!children.empty()) size[main] += _spacing * static_cast<float>(children.size() - 1);
    const Padding& p = GetPadding();
    return size + glm::vec2(p.left + p.right, p.top + p.bottom);
}

void LinearLayoutGroup::Arrange(glm::vec2 groupSize, const std::vector<Child>& children) const {
    if (children.empty()) return;
    const int main = _vertical ? 1 : 0, cross = 1 - main;
    const Padding& p = GetPadding();
    const glm::vec2 inner(groupSize.x - p.left - p.right, groupSize.y - p.top - p.bottom);

    std::vector<glm::vec2> sizes;
    sizes.reserve(children.size());
    float total = _spacing * static_cast<float>(children.size() - 1);
    for (const Child& child : children) {
        glm::vec2 s = ChildSize(child);
        // Stretching across replaces the child's size even when the child is larger than the
        // padded area.
        if (_expand[cross]) s[cross] = inner[cross];
        total += s[main];
        sizes.push_back(s);
    }
    // Spare room is split evenly and added to each size: two children of 100 with spacing 20 total
    // 220, so in 300 each gains 40 and becomes 140. Children that already overflow are not shrunk.
    if (_expand[main] && total < inner[main]) {
        const float extra = (inner[main] - total) / static_cast<float>(children.size());
        for (glm::vec2& s : sizes) s[main] += extra;
        total = inner[main];
    }

    glm::vec2 block(0.0f);
    block[main] = total;
    block[cross] = inner[cross];
    const glm::vec2 origin = BlockOrigin(groupSize, block);
    // The alignment value is read as a cell of a grid three wide: % 3 gives the column, / 3 the
    // row. The result 0, 1 or 2 times one half puts a child at the start, middle or end, so a
    // child of 40 in 100 is offset by 0, 30 or 60.
    const int crossAlign = _vertical ? static_cast<int>(ChildAlignment()) % 3 : static_cast<int>(ChildAlignment()) / 3;
    float cursor = origin[main];
    for (std::size_t i = 0; i < children.size(); ++i) {
        glm::vec2 topLeft(0.0f);
        topLeft[main] = cursor;
        topLeft[cross] = origin[cross] + (inner[cross] - sizes[i][cross]) * 0.5f * static_cast<float>(crossAlign);
        Place(*children[i].rect, topLeft, sizes[i]);
        cursor += sizes[i][main] + _spacing;
    }
}

}  // namespace Quillo::Engine::Ui
