// Lays the children out in cells of one size, row by row from the upper left, in child order.
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Quillo::Engine::Ui {

class GridLayoutGroup : public LayoutGroup {
public:
    glm::vec2 CellSize() const { return _cellSize; }
    void SetCellSize(glm::vec2 size) { _cellSize = size; }
    glm::vec2 Spacing() const { return _spacing; }
    void SetSpacing(glm::vec2 spacing) { _spacing = spacing; }
    // A fixed number of columns; 0 or less: as many as fit the group's width.
    int ColumnCount() const { return _columns; }
    void SetColumnCount(int columns) { _columns = columns; }

    // The columns used for a group of this width.
    int ColumnsFor(float groupWidth, std::size_t childCount) const;

    void Arrange(glm::vec2 groupSize, const std::vector<Child>& children) const override;
    glm::vec2 PreferredSize(const std::vector<Child>& children) const override;

private:
    glm::vec2 _cellSize{100.0f};
    glm::vec2 _spacing{0.0f};
    int _columns = 0;
};

}  // namespace Quillo::Engine::Ui
