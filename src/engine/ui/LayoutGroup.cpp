/*
 * Converts between the layout groups' coordinates, measured down from the upper left, and the
 * anchored positions of their children, which run up.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/ui/RectTransform.h"

namespace Quillo::Engine::Ui {

void LayoutGroup::Place(RectTransform& child, glm::vec2 topLeft, glm::vec2 size) {
    child.SetAnchors(glm::vec2(0.0f, 1.0f), glm::vec2(0.0f, 1.0f));
    const glm::vec2 pivot = child.Pivot();
    child.SetSizeDelta(size);
    // The position is that of the pivot. A 100x40 child with a centred pivot and its corner at
    // (10, 20) gets (60, -40).
    child.SetAnchoredPosition({topLeft.x + pivot.x * size.x, -(topLeft.y + (1.0f - pivot.y) * size.y)});
}

glm::vec2 LayoutGroup::BlockOrigin(glm::vec2 groupSize, glm::vec2 blockSize) const {
    const glm::vec2 inner(groupSize.x - _padding.left - _padding.right, groupSize.y - _padding.top - _padding.bottom);
    const glm::vec2 spare = inner - blockSize;
    // Needs the anchors numbered row by row from the upper left: 5 is the middle row, right
    // column. With 100 spare, the columns start at 0, 50 and 100.
    const int vertical = static_cast<int>(_childAlignment) / 3, horizontal = static_cast<int>(_childAlignment) % 3;
    return {_padding.left + spare.x * 0.5f * static_cast<float>(horizontal),
            _padding.top + spare.y * 0.5f * static_cast<float>(vertical)};
}

}  // namespace Quillo::Engine::Ui
