/*
 * Arranges children in equal cells, filling each row before the next. The column count is either
 * fixed or worked out from the group's width, and the rows follow from it. The occupied block is
 * then aligned as a whole, so a short last row starts at the block's left edge.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace Quillo::Engine::Ui {

int GridLayoutGroup::ColumnsFor(float groupWidth, std::size_t childCount) const {
    if (_columns > 0) return _columns;
    const Padding& p = GetPadding();
    const float inner = groupWidth - p.left - p.right;
    // n cells need n cells and n - 1 gaps, hence the one gap added to the width. With 320 inside,
    // cells of 100 and gaps of 10, 330 / 110 gives 3; the small extra keeps rounding from losing
    // an exact fit.
    const int fit = static_cast<int>(std::floor((inner + _spacing.x + 1e-3f) / (_cellSize.x + _spacing.x)));
    return std::clamp(fit, 1, std::max(1, static_cast<int>(childCount)));
}

glm::vec2 GridLayoutGroup::PreferredSize(const std::vector<Child>& children) const {
    const Padding& p = GetPadding();
    const int count = static_cast<int>(children.size());
    // No width is known here, so automatic columns count as a single row.
    const int columns = std::max(1, _columns > 0 ? _columns : count);
    const int usedColumns = std::min(columns, count);
    // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows. No children give 0 rows,
    // leaving only the padding.
    const int rows = (count + columns - 1) / columns;
    auto extent = [](int n, float cell, float gap) { return n > 0 ? n * cell + (n - 1) * gap : 0.0f; };
    return {p.left + p.right + extent(usedColumns, _cellSize.x, _spacing.x),
            p.top + p.bottom + extent(rows, _cellSize.y, _spacing.y)};
}

void GridLayoutGroup::Arrange(glm::vec2 groupSize, const std::vector<Child>& children) const {
    if (children.empty()) return;
    const int count = static_cast<int>(children.size());
    const int columns = ColumnsFor(groupSize.x, children.size());
    // A fixed column count may exceed the child count; empty columns must not shift the alignment.
    const int usedColumns = std::min(columns, count);
    const int rows = (count + columns - 1) / columns;
    const glm::vec2 block(usedColumns * _cellSize.x + (usedColumns - 1) * _spacing.x,
                          rows * _cellSize.y + (rows - 1) * _spacing.y);
    const glm::vec2 origin = BlockOrigin(groupSize, block);
    for (int i = 0; i < count; ++i) {
        const int column = i % columns, row = i / columns;
        const glm::vec2 topLeft = origin + glm::vec2(column, row) * (_cellSize + _spacing);
        Place(*children[static_cast<std::size_t>(i)].rect, topLeft, _cellSize);
    }
}

}  // namespace Quillo::Engine::Ui
