// An axis-aligned rectangle in canvas units (y up) or window pixels, with the few operations the UI needs.
#pragma once

#include <algorithm>

#include <glm/glm.hpp>

namespace Quillo::Engine::Ui {

struct UiRect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    static UiRect FromPositionSize(glm::vec2 position, glm::vec2 size) { return {position, position + size}; }

    glm::vec2 Size() const { return max - min; }
    glm::vec2 Center() const { return (min + max) * 0.5f; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    bool Empty() const { return max.x <= min.x || max.y <= min.y; }
    // Half-open on the far edges, so two touching rectangles never both hold a point.
    bool Contains(glm::vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    UiRect Intersect(const UiRect& other) const {
        UiRect r{glm::max(min, other.min), glm::min(max, other.max)};
        r.max = glm::max(r.max, r.min);
        return r;
    }
    friend bool operator==(const UiRect&, const UiRect&) = default;
};

// A point map of the UI tree: canvas = origin + scale * local. The UI neither rotates nor shears.
struct UiMap {
    glm::vec2 origin{0.0f};
    glm::vec2 scale{1.0f};

    glm::vec2 Apply(glm::vec2 local) const { return origin + scale * local; }
    UiRect Apply(const UiRect& local) const {
        const glm::vec2 a = Apply(local.min), b = Apply(local.max);
        return {glm::min(a, b), glm::max(a, b)};
    }
};

}  // namespace Quillo::Engine::Ui
