// The root of a UI tree: scales a portrait reference layout to the window, lays it out, hit-tests and draws it.
#pragma once

#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/ui/UiDrawBuilder.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiRect.h"

namespace Quillo::Engine::Ui {

class Graphic;
class RectTransform;

// Its object carries the RectTransform of the whole canvas (added when missing); the canvas sizes it.
class Canvas : public Component {
public:
    using UiRoleClass = Canvas;
    static constexpr UiRole Role = UiRole::Canvas;

    Canvas() : Component(Role) {}
    // A graphic as the last layout found it: its canvas rectangle and what the tree above did to it.
    struct Visible {
        Graphic* graphic = nullptr;
        UiRect rect;
        std::optional<UiRect> clip;  // canvas units; none: only the canvas area
        float alpha = 1.0f;
        bool blocksRaycasts = true;
        bool coversWindow = false;  // rect is the whole window in canvas units
    };

    glm::vec2 ReferenceResolution() const { return _reference; }
    void SetReferenceResolution(glm::vec2 size) { _reference = size; }
    // How the scale follows the window: 0 by its width, 1 by its height, between: a blend of both.
    float Match() const { return _match; }
    void SetMatch(float match) { _match = match; }
    // On: a window wider than the reference aspect shows the canvas at the reference aspect, centred, with
    // empty bars at the sides, so no layout is stretched sideways beyond what it was made for.
    bool Letterbox() const { return _letterbox; }
    void SetLetterbox(bool on) { _letterbox = on; }

    // From the last layout (or the window as it is now, before the first).
    float ScaleFactor() const { return _map.scale; }
    glm::vec2 Size() const { return _size; }                  // canvas units
    const UiRect& WindowArea() const { return _windowArea; }  // where the canvas is drawn, window pixels
    const CanvasToWindow& Map() const { return _map; }
    glm::vec2 WindowToCanvas(glm::vec2 window) const { return _map.Inverse(window); }

    // Fits the canvas to the window, runs the layout groups, fitters and scroll views, and gathers the graphics
    // to draw in drawing order.
    void Layout();
    const std::vector<Visible>& VisibleGraphics() const { return _visible; }
    // The topmost raycast target under a window point by the last layout, or none.
    GameObject* Raycast(glm::vec2 windowPosition) const;
    // Lays out and appends this canvas's triangles to the list.
    void BuildDrawList(UiDrawList& list);

    RectTransform& Rect();

private:
    void FitToWindow();
    void Collect(GameObject& object, const UiMap& parentMap, const UiRect& parentLocal, std::optional<UiRect> clip,
                 float alpha, bool blocks);

    glm::vec2 _reference{1080.0f, 1920.0f};
    float _match = 0.0f;
    bool _letterbox = true;

    glm::vec2 _size{1080.0f, 1920.0f};
    glm::vec2 _screen{1080.0f, 1920.0f};
    UiRect _windowArea{{0.0f, 0.0f}, {1080.0f, 1920.0f}};
    CanvasToWindow _map{{0.0f, 0.0f}, 1.0f, 1920.0f};
    std::vector<Visible> _visible;
};

}  // namespace Quillo::Engine::Ui
