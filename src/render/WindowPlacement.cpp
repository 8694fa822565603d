#include "render/WindowPlacement.h"

#include <algorithm>
#include <cmath>

namespace Quillo::Render {

long long DesktopRect::Overlap(const DesktopRect& other) const {
    const long long w = std::min(Right(), other.Right()) - std::max(position.x, other.position.x);
    const long long h = std::min(Bottom(), other.Bottom()) - std::max(position.y, other.position.y);
    return w > 0 && h > 0 ? w * h : 0;
}

namespace {

glm::ivec2 FrameSize(glm::ivec2 client, const WindowBorders& borders) {
    return client + glm::ivec2(borders.left + borders.right, borders.top + borders.bottom);
}

// The largest client size of the given shape whose frame fits within the room.
glm::ivec2 ShapeWithin(glm::ivec2 shape, glm::ivec2 room, const WindowBorders& borders) {
    const glm::ivec2 free = room - FrameSize(glm::ivec2(0), borders);
    const float scale = std::min({1.0f, static_cast<float>(free.x) / static_cast<float>(std::max(1, shape.x)),
                                  static_cast<float>(free.y) / static_cast<float>(std::max(1, shape.y))});
    const glm::ivec2 size(static_cast<int>(std::floor(static_cast<float>(shape.x) * scale)),
                          static_cast<int>(std::floor(static_cast<float>(shape.y) * scale)));
    return glm::max(size, glm::ivec2(MinimumWindowSide));
}

// The display the rectangle overlaps most, or none when it meets none of them.
const DesktopRect* MostOverlapped(const std::vector<DesktopRect>& displays, const DesktopRect& rect) {
    const DesktopRect* best = nullptr;
    long long bestArea = 0;
    for (const DesktopRect& display : displays)
        if (const long long area = display.Overlap(rect); area > bestArea) {
            best = &display;
            bestArea = area;
        }
    return best;
}

glm::ivec2 Centred(const DesktopRect& display, glm::ivec2 frame) {
    return display.position + (display.size - frame) / 2;
}

// Moves the frame inside the display; a frame larger than the display keeps its top-left corner on it.
glm::ivec2 PulledInside(const DesktopRect& display, glm::ivec2 position, glm::ivec2 frame) {
    const glm::ivec2 far = glm::max(display.position, display.position + display.size - frame);
    return glm::clamp(position, display.position, far);
}

}  // namespace

WindowPlacement PlaceWindow(const WindowPlacementInputs& inputs) {
    const glm::ivec2 wanted = inputs.askedSize.value_or(inputs.savedSize.value_or(inputs.preferredSize));
    if (inputs.displays.empty())
        return {inputs.savedFramePosition.value_or(glm::ivec2(0)), glm::max(wanted, glm::ivec2(MinimumWindowSide))};

    const DesktopRect& primary = inputs.displays.front();
    WindowPlacement placement;
    if (!inputs.askedSize && !inputs.savedSize) {
        const glm::ivec2 room(static_cast<int>(std::floor(static_cast<float>(primary.size.x) * FirstWindowShare)),
                              static_cast<int>(std::floor(static_cast<float>(primary.size.y) * FirstWindowShare)));
        placement.size = ShapeWithin(inputs.preferredSize, room, inputs.borders);
        placement.framePosition = Centred(primary, FrameSize(placement.size, inputs.borders));
        return placement;
    }

    // The display the remembered frame stands on (the primary one when it stands on none), and the size clamped to
    // it: side by side, not by shape, so a size the player chose keeps its shape wherever it fits.
    const DesktopRect* home = nullptr;
    if (inputs.savedFramePosition)
        home = MostOverlapped(inputs.displays,
                              {*inputs.savedFramePosition, FrameSize(glm::max(wanted, glm::ivec2(1)), inputs.borders)});
    const DesktopRect& display = home ? *home : primary;
    const glm::ivec2 room = display.size - FrameSize(glm::ivec2(0), inputs.borders);
    placement.size = glm::max(glm::min(wanted, room), glm::ivec2(MinimumWindowSide));
    const glm::ivec2 frame = FrameSize(placement.size, inputs.borders);
    placement.framePosition = home ? PulledInside(*home, *inputs.savedFramePosition, frame) : Centred(display, frame);
    return placement;
}

}  // namespace Quillo::Render
