// The layout pass of a UI tree: content size fitters and layout groups, top down, in child order.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/GameObject.h"
#include "engine/ui/LayoutGroup.h"

namespace Quillo::Engine::Ui {

class ScrollRect;

// The size an object's contents ask for: a layout element's setting, its layout group's children, its text, or
// else its own size.
glm::vec2 PreferredSizeOf(const GameObject& object);
// The active children of an object that its layout group places, in child order.
std::vector<LayoutGroup::Child> LaidOutChildren(const GameObject& object);
// Runs the fitters and groups of the active tree below (and at) root; collects the scroll rects it passes.
void LayoutTree(GameObject& root, std::vector<ScrollRect*>& scrollRects);

}  // namespace Quillo::Engine::Ui
