/*
 * Keeps a keyboard focus on one button below a root and steers a visible outline around it. Next,
 * Previous and Move gather the focusable buttons afresh, pick one by reading order or by geometry,
 * and hand it to Focus, which scrolls it into view and places the frame. No button list is kept
 * between calls, so buttons that were added, disabled or moved count at the next step. Awake
 * builds the outline once; from then on PlaceFrame shows, hides and positions it. Buttons are
 * compared by their rectangles in canvas space.
 */
#include "engine/ui/FocusNavigator.h"

#include <algorithm>
#include <limits>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Quillo::Engine::Ui {
namespace {

// Buttons without a RectTransform get an empty rectangle. IsFocusable refuses them, but
// ReadingOrder is public and may be handed one.
UiRect RectOf(const Button& button) {
    const auto* rect = button.GetGameObject().GetComponent<RectTransform>();
    return rect ? rect->CanvasRect() : UiRect{};
}

RectTransform& RectOn(GameObject& object) {
    auto* rect = object.GetComponent<RectTransform>();
    return rect ? *rect : object.AddComponent<RectTransform>();
}

// One bar of the outline, pinned to a side of the frame by its anchors and offsets.
void AddBar(GameObject& outline, const char* name, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 offsetMin,
            glm::vec2 offsetMax, const glm::vec4& color) {
    GameObject& bar = outline.CreateChild(name);
    auto& rect = bar.AddComponent<RectTransform>();
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
    rect.SetOffsetMin(offsetMin);
    rect.SetOffsetMax(offsetMax);
    auto& image = bar.AddComponent<Image>();
    image.SetColor(color);
    // Otherwise the bars would catch pointer presses meant for the widgets beneath them.
    image.SetRaycastTarget(false);
}

}  // namespace

void FocusNavigator::SetRoot(GameObject* root) {
    // Setting the same root again keeps the current focus.
    if (root == _root.Get()) return;
    _root = root;
    Clear();
    // Hides the old outline at once instead of at the next LateUpdate.
    PlaceFrame();
}

bool FocusNavigator::IsFocusable(const Button& button) const {
    if (!button.IsInteractable() || !button.GetGameObject().GetComponent<RectTransform>()) return false;
    const GameObject* root = _root.Get();
    // The walk starts at the button's own object, so a button on the root itself counts. With no
    // root set nothing matches, and no button is focusable.
    for (const GameObject* object = &button.GetGameObject(); object; object = object->Parent())
        if (object == root) return true;
    return false;
}

std::vector<Button*> FocusNavigator::Focusables() const {
    const GameObject* root = _root.Get();
    if (!root || !root->ActiveInHierarchy()) return {};
    // Places are read from the last layout, and a frame that drew nothing (headless, or a panel shown this
    // frame) has none yet: lay the canvas out first.
    if (auto* canvas = GetGameObject().GetComponentInParent<Canvas>()) canvas->Layout();
    std::vector<Button*> buttons = root->GetComponentsInChildren<Button>();
    std::erase_if(buttons, [this](const Button* button) { return !IsFocusable(*button); });
    return ReadingOrder(buttons);
}

Button* FocusNavigator::Focused() const {
    Button* focused = _focused.Get();
    // Only filters, without clearing _focused: a button that is disabled for a while has the focus
    // again once it is interactable, unless the focus moved on.
    return focused && IsFocusable(*focused) ? focused : nullptr;
}

// Works in two passes: all buttons are sorted by top edge, then cut into rows from the top, and
// each row is sorted by left edge.
std::vector<Button*> FocusNavigator::ReadingOrder(const std::vector<Button*>& buttons) {
    struct Placed {
        Button* button;
        UiRect rect;
    };
    std::vector<Placed> placed;
    placed.reserve(buttons.size());
    for (Button* button : buttons) placed.push_back({button, RectOf(*button)});
    // Canvas y grows upwards: the highest top edge comes first. A stable sort keeps the tree's order for ties.
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Placed& a, const Placed& b) { return a.rect.max.y > b.rect.max.y; });
    std::vector<Button*> ordered;
    ordered.reserve(placed.size());
    for (std::size_t rowStart = 0; rowStart < placed.size();) {
        // The row is measured by its first button alone. If that spans y 100 to 140, a button
        // centred at 120 joins the row and one centred at 90 starts the next. Comparing with the
        // latest member instead would let a staircase of buttons merge into one row.
        const float rowBottom = placed[rowStart].rect.min.y;
        std::size_t rowEnd = rowStart + 1;
        while (rowEnd < placed.size() && placed[rowEnd].rect.Center().y >= rowBottom) ++rowEnd;
        std::stable_sort(placed.begin() + static_cast<std::ptrdiff_t>(rowStart),
                         placed.begin() + static_cast<std::ptrdiff_t>(rowEnd),
                         [](const Placed& a, const Placed& b) { return a.rect.min.x < b.rect.min.x; });
        for (std::size_t i = rowStart; i < rowEnd; ++i) ordered.push_back(placed[i].button);
        rowStart = rowEnd;
    }
    return ordered;
}

bool FocusNavigator::Step(int offset) {
    const auto focusables = Focusables();
    if (focusables.empty()) return false;
    const int count = static_cast<int>(focusables.size());
    // A focused button that is no longer focusable is not in the list, so the step starts from an
    // end as if nothing were focused.
    const auto at = std::find(focusables.begin(), focusables.end(), _focused.Get());
    int index = offset > 0 ? 0 : count - 1;
    // Adding count keeps the sum from going negative, as % would keep the sign. With 5 buttons, a
    // step of 1 from index 4 gives 10 % 5 = 0, and a step of -1 from index 0 gives 4. This holds
    // for offsets down to -count.
    if (at != focusables.end()) index = (static_cast<int>(at - focusables.begin()) + offset + count) % count;
    Focus(focusables[static_cast<std::size_t>(index)]);
    return true;
}

// The button must not be null; callers pass entries of Focusables.
void FocusNavigator::Focus(Button* button) {
    _focused = button;
    // Innermost view first, so a list inside a scrolled page shows the control before the page moves.
    for (GameObject* object = button->GetGameObject().Parent(); object; object = object->Parent())
        if (auto* scroll = object->GetComponent<ScrollRect>(); scroll && scroll->Enabled())
            scroll->ScrollIntoView(RectOf(*button));
    PlaceFrame();
}

bool FocusNavigator::Next() { return Step(1); }

bool FocusNavigator::Previous() { return Step(-1); }

bool FocusNavigator::Move(Direction direction) {
    // Also lays the canvas out, so the rectangles compared below are current.
    const auto focusables = Focusables();
    if (focusables.empty()) return false;
    Button* focused = Focused();
    if (!focused) {
        Focus(focusables.front());
        return true;
    }
    const glm::vec2 from = RectOf(*focused).Center();
    const glm::vec2 way = direction == Direction::Up     ? glm::vec2(0.0f, 1.0f)
                          : direction == Direction::Down ? glm::vec2(0.0f, -1.0f)
                          : direction == Direction::Left ? glm::vec2(-1.0f, 0.0f)
                                                         : glm::vec2(1.0f, 0.0f);
    Button* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (Button* candidate : focusables) {
        if (candidate == focused) continue;
        const glm::vec2 offset = RectOf(*candidate).Center() - from;
        const float along = glm::dot(offset, way);
        // Buttons behind the focused one, or exactly level with it, do not lie that way.
        if (along <= 0.0f) continue;
        // Straight ahead beats off to the side: the sideways distance counts double.
        const float across = std::abs(glm::dot(offset, glm::vec2(way.y, -way.x)));
        // Moving right from (0, 0), a button at (100, 40) scores 100 + 2 * 40 = 180 and one at
        // (150, 0) scores 150, so the farther but straight one wins.
        const float score = along + 2.0f * across;
        // Strictly less, so on equal scores the earlier button in reading order stays.
        if (score < bestScore) {
            bestScore = score;
            best = candidate;
        }
    }
    // Unlike Step, a move does not wrap round: at the edge the focus stays and the caller gets
    // false.
    if (!best) return false;
    Focus(best);
    return true;
}

bool FocusNavigator::PressFocused() {
    // Goes through Focused, so a button disabled since it got the focus is not pressed.
    Button* focused = Focused();
    if (!focused) return false;
    focused->Press();
    return true;
}

void FocusNavigator::Awake() {
    RectOn(GetGameObject());
    GameObject& outline = GetGameObject().CreateChild("Outline");
    auto& rect = outline.AddComponent<RectTransform>();
    rect.StretchToParent();
    // The settings are read once, here; the bars keep this thickness and colour.
    const float t = _settings.thickness;
    const glm::vec4& color = _settings.color;
    AddBar(outline, "Top", {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -t}, {0.0f, 0.0f}, color);
    AddBar(outline, "Bottom", {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, t}, color);
    // The side bars stop one thickness short of both ends, where the top and bottom bars already
    // cover the corners. With overlapping bars a translucent colour would look darker there.
    AddBar(outline, "Left", {0.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, t}, {t, -t}, color);
    AddBar(outline, "Right", {1.0f, 0.0f}, {1.0f, 1.0f}, {-t, t}, {0.0f, -t}, color);
    _outline = &outline;
    PlaceFrame();
}

// The frame follows its control each frame: layouts and scroll views move controls after a key was pressed.
void FocusNavigator::LateUpdate() { PlaceFrame(); }

void FocusNavigator::PlaceFrame() {
    GameObject* outline = _outline.Get();
    // Before Awake there is no outline yet, for example when SetRoot is called early.
    if (!outline) return;
    const Button* focused = Focused();
    // Only the outline child is switched, so this component's own object stays active while the
    // frame is hidden.
    outline->SetActive(focused != nullptr);
    if (!focused) return;
    auto& frame = RectOn(GetGameObject());
    const RectTransform* parent = frame.ParentRect();
    if (!parent) return;
    // The frame's rectangle in its parent's space, pinned to the parent's lower-left corner.
    const UiMap parentMap = parent->LocalToCanvas();
    const UiRect parentLocal = parent->LocalRect();
    const UiRect target = RectOf(*focused);
    const glm::vec2 margin(_settings.margin);
    // Undoes the parent's mapping, canvas = origin + local * scale. With a left edge at 200,
    // margin 12, parent origin 100 and scale 2, low.x is (200 - 12 - 100) / 2 = 44; a right edge
    // at 300 gives high.x 106, so the frame is 62 wide.
    const glm::vec2 low = (target.min - margin - parentMap.origin) / parentMap.scale;
    const glm::vec2 high = (target.max + margin - parentMap.origin) / parentMap.scale;
    // With both anchors and the pivot at zero, the anchored position is the frame's lower-left
    // corner and the size delta is its full size.
    frame.SetAnchorMin(glm::vec2(0.0f));
    frame.SetAnchorMax(glm::vec2(0.0f));
    frame.SetPivot(glm::vec2(0.0f));
    // The position counts from the parent's corner, not from its local origin: with low.x 44 and a
    // parent starting at -50 it is 94.
    frame.SetAnchoredPosition(low - parentLocal.min);
    frame.SetSizeDelta(high - low);
}

}  // namespace Quillo::Engine::Ui
