/*
 * Turns a rectangle and a fill setting into one quad or one fan for the draw builder. Whole
 * pictures take the plain quad, linear fills a cut-down quad, and radial fills a fan around the
 * centre. Partial shapes take their texture coordinates from their position in the full rectangle,
 * so the picture is cut off rather than squeezed. Positions have y up and angles run
 * counter-clockwise from the right.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Quillo::Engine::Ui {

namespace {

constexpr float Pi = 3.14159265358979f;

// Texture v runs down while y runs up, so the bottom edge gets v = 1. The lower bound on the size
// avoids dividing by zero in an empty rectangle.
glm::vec2 UvOf(const UiRect& rect, glm::vec2 point) {
    const glm::vec2 t = (point - rect.min) / glm::max(rect.Size(), glm::vec2(1e-6f));
    return {t.x, 1.0f - t.y};
}

// Where a ray from the rectangle's centre at an angle leaves it.
glm::vec2 EdgePoint(const UiRect& rect, float angle) {
    const glm::vec2 half = rect.Size() * 0.5f;
    const glm::vec2 dir(std::cos(angle), std::sin(angle));
    // The side reached first has the smaller t. For a 200x100 rectangle at 45 degrees the top is
    // reached before the right side, giving the centre plus (50, 50). A direction almost parallel
    // to a side skips it, as the division would blow up.
    float t = 1e30f;
    if (std::abs(dir.x) > 1e-6f) t = std::min(t, half.x / std::abs(dir.x));
    if (std::abs(dir.y) > 1e-6f) t = std::min(t, half.y / std::abs(dir.y));
    return rect.Center() + dir * t;
}

}  // namespace

void Image::SetFillAmount(float amount) { _fillAmount = std::clamp(amount, 0.0f, 1.0f); }

void Image::Populate(UiDrawBuilder& builder, const UiRect& canvasRect, float groupAlpha) const {
    const glm::vec4 color = DrawColor(groupAlpha);
    // A full fill also ends here, so the radial path never gets a whole turn, whose start and end
    // points would coincide.
    if (_type == Type::Simple || _fillAmount >= 1.0f) {
        builder.AddQuad(canvasRect, color, _sprite);
        return;
    }
    if (_fillAmount <= 0.0f) return;
    if (_fillMethod == FillMethod::Radial360) {
        PopulateRadial(builder, canvasRect, color);
        return;
    }
    // A linear fill keeps the part of the rectangle (and of the picture) from the origin edge.
    UiRect part = canvasRect;
    // Any origin but Right fills from the left, and below any but Top fills from the bottom.
    if (_fillMethod == FillMethod::Horizontal) {
        const float width = canvasRect.Width() * _fillAmount;
        if (_fillOrigin == FillOrigin::Right)
            part.min.x = canvasRect.max.x - width;
        else
            part.max.x = canvasRect.min.x + width;
    } else {
        const float height = canvasRect.Height() * _fillAmount;
        if (_fillOrigin == FillOrigin::Top)
            part.min.y = canvasRect.max.y - height;
        else
            part.max.y = canvasRect.min.y + height;
    }
    // The upper-left and lower-right coordinates are passed. A quarter filled from the right of a
    // rectangle spanning x 0 to 200 covers 150 to 200 and takes u from 0.75 to 1.
    builder.AddQuad(part, color, _sprite, UvOf(canvasRect, {part.min.x, part.max.y}),
                    UvOf(canvasRect, {part.max.x, part.min.y}));
}

void Image::PopulateRadial(UiDrawBuilder& builder, const UiRect& rect, const glm::vec4& color) const {
    float start = 0.0f;
    switch (_fillOrigin) {
        case FillOrigin::Bottom: start = -0.5f * Pi; break;
        case FillOrigin::Right: start = 0.0f; break;
        case FillOrigin::Top: start = 0.5f * Pi; break;
        case FillOrigin::Left: start = Pi; break;
    }
    const float sweep = _fillAmount * 2.0f * Pi;
    const float direction = _clockwise ? -1.0f : 1.0f;

    // The sector is star-shaped from the centre: the start edge point, the corners inside the sweep, the end point.
    std::vector<glm::vec2> points{rect.Center(), EdgePoint(rect, start)};
    std::vector<std::pair<float, glm::vec2>> corners;
    for (glm::vec2 corner :
         {rect.min, rect.max, glm::vec2(rect.min.x, rect.max.y), glm::vec2(rect.max.x, rect.min.y)}) {
        const glm::vec2 d = corner - rect.Center();
        // The corner's angle from the start, measured in the fill direction and wrapped to one
        // turn. In a square filled a quarter clockwise from the top, the upper-right corner lies
        // at 45 degrees and is kept, while the upper-left lies at 315 and is dropped.
        float along = (std::atan2(d.y, d.x) - start) * direction;
        along = std::fmod(along, 2.0f * Pi);
        if (along < 0.0f) along += 2.0f * Pi;
        if (along > 0.0f && along < sweep) corners.emplace_back(along, corner);
    }
    // The corners were visited in no angular order, and the fan's outline needs them along the
    // sweep.
    std::sort(corners.begin(), corners.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [along, corner] : corners) points.push_back(corner);
    points.push_back(EdgePoint(rect, start + direction * sweep));

    std::vector<glm::vec2> uvs;
    uvs.reserve(points.size());
    for (glm::vec2 p : points) uvs.push_back(UvOf(rect, p));
    builder.AddFan(points, uvs, color, _sprite);
}

}  // namespace Quillo::Engine::Ui
