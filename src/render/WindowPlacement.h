// Where the window opens: the first size, a remembered placement checked against the displays present now.
#pragma once

#include <optional>
#include <vector>

#include <glm/glm.hpp>

namespace Quillo::Render {

// A rectangle in desktop pixels: its top-left corner and its size.
struct DesktopRect {
    glm::ivec2 position{0};
    glm::ivec2 size{0};

    int Right() const { return position.x + size.x; }
    int Bottom() const { return position.y + size.y; }
    // The area shared with another rectangle, 0 when they do not meet.
    long long Overlap(const DesktopRect& other) const;
};

// The window manager's decorations around the client area (title bar on top).
struct WindowBorders {
    int top = 0, left = 0, bottom = 0, right = 0;
};

struct WindowPlacementInputs {
    // Each display's usable bounds (without task bars), the primary display first. Empty: nothing is known.
    std::vector<DesktopRect> displays;
    WindowBorders borders;
    // The shape of the first window, scaled down to fit; the client area.
    glm::ivec2 preferredSize{540, 960};
    // A size asked for on the command line: kept as asked unless it does not fit the display.
    std::optional<glm::ivec2> askedSize;
    // The remembered placement: the frame's top-left corner and the client size.
    std::optional<glm::ivec2> savedFramePosition;
    std::optional<glm::ivec2> savedSize;
};

// The frame's top-left corner and the client size to open with.
struct WindowPlacement {
    glm::ivec2 framePosition{0};
    glm::ivec2 size{0};
};

// The smallest client side a window is given, however small the display.
inline constexpr int MinimumWindowSide = 200;
// The share of the display's usable height and width the first window may take.
inline constexpr float FirstWindowShare = 0.9f;

// A first window takes the preferred shape within 90% of the display's usable bounds, centred; a remembered
// size is clamped to its display; a remembered position that meets no present display is centred on the
// primary one, and one that sticks out of its display is pulled inside it, so the title bar can be grabbed.
WindowPlacement PlaceWindow(const WindowPlacementInputs& inputs);

}  // namespace Quillo::Render
