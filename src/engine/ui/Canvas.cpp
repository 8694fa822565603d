/*
 * Turns a tree of UI objects into a flat list of visible graphics, which both drawing and
 * hit-testing then read. Layout first fits the canvas to the window, then lays out the tree, then
 * walks it to fill the list with each graphic's rectangle, clip and opacity in canvas units.
 * BuildDrawList runs Layout itself, while Raycast relies on the list left by the last one, so the
 * graphics in it must still exist.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiLayout.h"

namespace Quillo::Engine::Ui {
namespace {

// Strictly apart, so a zero-sized graphic inside the clip (text drawn past its box) still draws.
bool OutsideOf(const UiRect& clip, const UiRect& rect) {
    return rect.max.x < clip.min.x || rect.min.x > clip.max.x || rect.max.y < clip.min.y || rect.min.y > clip.max.y;
}

}  // namespace

RectTransform& Canvas::Rect() {
    if (auto* rect = GetComponent<RectTransform>()) return *rect;
    return GetGameObject().AddComponent<RectTransform>();
}

// Without a scene the reference size stands in for the window. Sizes are held to at least 1, so a
// minimised window can't bring a division by zero or the log of zero.
void Canvas::FitToWindow() {
    glm::vec2 screen = HasScene() ? GetScene().Input().ScreenSize() : _reference;
    screen = glm::max(screen, glm::vec2(1.0f));
    _screen = screen;
    const glm::vec2 reference = glm::max(_reference, glm::vec2(1.0f));
    glm::vec2 areaSize = screen;
    // With the 1080 x 1920 reference, a 1920 x 1080 window gets an area 607.5 wide, centred 656.25
    // pixels from the left, at scale 0.5625.
    if (_letterbox && screen.x / screen.y > reference.x / reference.y)
        areaSize.x = screen.y * reference.x / reference.y;
    // The blend is logarithmic, so a window twice as wide and half as high scales as the reference does.
    const glm::vec2 ratio = areaSize / reference;
    // Ratios of 2 and 0.5 with a match of 0.5 give exp(0) = 1, where a plain average would give
    // 1.25.
    const float scale = std::exp(std::log(ratio.x) * (1.0f - _match) + std::log(ratio.y) * _match);
    _size = areaSize / scale;
    const glm::vec2 offset = (screen - areaSize) * 0.5f;
    _windowArea = UiRect::FromPositionSize(offset, areaSize);
    _map = {offset, scale, _size.y};

    RectTransform& rect = Rect();
    rect.SetAnchors(glm::vec2(0.0f), glm::vec2(0.0f));
    rect.SetPivot(glm::vec2(0.0f));
    rect.SetAnchoredPosition(glm::vec2(0.0f));
    rect.SetSizeDelta(_size);
    GetTransform().SetLocalScale(glm::vec3(1.0f));
}

void Canvas::Layout() {
    FitToWindow();
    std::vector<ScrollRect*> scrollRects;
    LayoutTree(GetGameObject(), scrollRects);
    for (ScrollRect* scroll : scrollRects) scroll->ApplyLayout();
    // Cleared before the early return, so an inactive or disabled canvas keeps no old graphics to
    // draw or hit.
    _visible.clear();
    if (!GetGameObject().ActiveInHierarchy() || !Enabled()) return;
    Collect(GetGameObject(), UiMap{}, UiRect{}, std::nullopt, 1.0f, true);
}

// Clip, alpha and blocks are passed by value, so what one branch changes never reaches its
// siblings.
void Canvas::Collect(GameObject& object, const UiMap& parentMap, const UiRect& parentLocal, std::optional<UiRect> clip,
                     float alpha, bool blocks) {
    if (!object.ActiveSelf()) return;
    UiMap map = parentMap;
    UiRect local = parentLocal;
    if (const auto* rect = object.GetComponent<RectTransform>()) {
        const glm::vec2 size = rect->SizeIn(parentLocal.Size());
        const glm::vec2 pivotAt = rect->PivotInParent(parentLocal);
        map = {parentMap.Apply(pivotAt), parentMap.scale * glm::vec2(object.GetTransform().LocalScale())};
        // Local coordinates start at the pivot: a 100 x 40 rectangle with its pivot at the centre
        // runs from (-50, -20) to (50, 20).
        local.min = -rect->Pivot() * size;
        local.max = local.min + size;
    }
    const UiRect canvasRect = map.Apply(local);
    Graphic* graphic = nullptr;
    std::optional<UiRect> childClip = clip;
    for (const auto& component : object.Components()) {
        if (!component->Enabled()) continue;
        Component* c = component.get();
        // The role is set by the classes below, so each static_cast names the component's own base.
        switch (c->GetUiRole()) {
            case UiRole::None:
            case UiRole::RectTransform:
            case UiRole::Canvas: break;
            case UiRole::CanvasGroup: {
                const auto* group = static_cast<const CanvasGroup*>(c);
                alpha *= group->Alpha();
                blocks = blocks && group->BlocksRaycasts();
                break;
            }
            case UiRole::Graphic:
                if (!graphic) graphic = static_cast<Graphic*>(c);
                break;
            // Only the children get the narrowed clip; a graphic on the same object keeps the one
            // from above.
            case UiRole::RectMask: childClip = childClip ? childClip->Intersect(canvasRect) : canvasRect; break;
            case UiRole::ScrollRect: {
                const UiRect view = static_cast<const ScrollRect*>(c)->ViewRect();
                childClip = childClip ? childClip->Intersect(view) : view;
                break;
            }
        }
    }
    // Waits until the loop ends, so a CanvasGroup listed after the graphic still affects it.
    if (graphic && graphic->CoversWindow()) {
        const UiRect window{_map.Inverse({0.0f, _screen.y}), _map.Inverse({_screen.x, 0.0f})};
        _visible.push_back({graphic, window, std::nullopt, alpha, blocks, true});
    } else if (graphic) {
        _visible.push_back({graphic, canvasRect, clip, alpha, blocks});
    }
    // Children follow their parent in the list and so draw over it, which is why Raycast searches
    // from the end.
    for (const auto& child : object.Children()) Collect(*child, map, local, childClip, alpha, blocks);
}

GameObject* Canvas::Raycast(glm::vec2 windowPosition) const {
    if (!_windowArea.Contains(windowPosition)) return nullptr;
    const glm::vec2 point = WindowToCanvas(windowPosition);
    for (auto it = _visible.rbegin(); it != _visible.rend(); ++it) {
        if (!it->blocksRaycasts || !it->graphic->RaycastTarget()) continue;
        if (it->clip && !it->clip->Contains(point)) continue;
        if (it->rect.Contains(point)) return &it->graphic->GetGameObject();
    }
    return nullptr;
}

void Canvas::BuildDrawList(UiDrawList& list) {
    Layout();
    UiDrawBuilder builder(list, _map, _windowArea);
    for (const Visible& v : _visible) {
        if (v.coversWindow) {
            builder.SetWindowClip(UiRect::FromPositionSize(glm::vec2(0.0f), _screen));
        } else {
            // Items scrolled wholly out of their view cost nothing: long lists draw only what shows.
            if (v.clip && OutsideOf(*v.clip, v.rect)) continue;
            builder.SetClip(v.clip);
        }
        v.graphic->Populate(builder, v.rect, v.alpha);
    }
}

}  // namespace Quillo::Engine::Ui
