// Turns graphics' canvas-space shapes into window-pixel triangles of a UiDrawList, merging runs that share a
// texture and clip.
#pragma once

#include <memory>
#include <optional>
#include <span>

#include <glm/glm.hpp>

#include "engine/Texture.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiRect.h"

namespace Quillo::Engine::Ui {

// Canvas units (y up, origin at the canvas's lower left) to window pixels (y down).
struct CanvasToWindow {
    glm::vec2 offset{0.0f};  // the canvas's upper-left corner in the window
    float scale = 1.0f;
    float canvasHeight = 0.0f;

    glm::vec2 Apply(glm::vec2 p) const { return {offset.x + p.x * scale, offset.y + (canvasHeight - p.y) * scale}; }
    glm::vec2 Inverse(glm::vec2 window) const {
        return {(window.x - offset.x) / scale, canvasHeight - (window.y - offset.y) / scale};
    }
    UiRect Apply(const UiRect& r) const {
        const glm::vec2 a = Apply(r.min), b = Apply(r.max);
        return {glm::min(a, b), glm::max(a, b)};
    }
};

class UiDrawBuilder {
public:
    UiDrawBuilder(UiDrawList& list, const CanvasToWindow& map, const UiRect& windowClip)
        : _list(&list), _map(map), _areaClip(windowClip), _clip(windowClip) {}

    const CanvasToWindow& Map() const { return _map; }
    // Clips what follows to a canvas rectangle (within the canvas area); none: the canvas area only.
    void SetClip(const std::optional<UiRect>& canvasClip);
    // Clips what follows to a window rectangle, which may reach beyond the canvas area.
    void SetWindowClip(const UiRect& windowClip) { _clip = windowClip; }

    // A rectangle in canvas units; uvMin is the texture corner at the rectangle's upper left.
    void AddQuad(const UiRect& rect, const glm::vec4& color, const std::shared_ptr<const Texture>& texture = {},
                 glm::vec2 uvMin = glm::vec2(0.0f), glm::vec2 uvMax = glm::vec2(1.0f));
    // A convex fan around points[0], in canvas units, with one uv per point.
    void AddFan(std::span<const glm::vec2> points, std::span<const glm::vec2> uvs, const glm::vec4& color,
                const std::shared_ptr<const Texture>& texture = {});

private:
    // The command the next triangles go to: the last one when texture and clip agree.
    UiDrawCommand& CommandFor(const std::shared_ptr<const Texture>& texture);

    UiDrawList* _list;
    CanvasToWindow _map;
    UiRect _areaClip;
    UiRect _clip;
};

}  // namespace Quillo::Engine::Ui
