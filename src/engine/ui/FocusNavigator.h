// The keyboard focus over the buttons under one root: their reading order, moves between them, and the frame
// drawn around the focused one.
#pragma once

#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace Quillo::Engine::Ui {

class Button;
class RectTransform;

// Put on an object under the canvas, drawn after the panels: the object becomes the focus frame, an outline
// of four bars that shows only while a control is focused.
class FocusNavigator : public Component {
public:
    enum class Direction { Up, Down, Left, Right };

    struct Settings {
        glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
        float thickness = 12.0f;  // canvas units
        float margin = 12.0f;     // how far the frame stands outside the control
    };

    FocusNavigator() = default;
    explicit FocusNavigator(Settings settings) : _settings(settings) {}

    // The buttons to focus are those under the root (none: no buttons); another root clears the focus.
    void SetRoot(GameObject* root);
    GameObject* Root() const { return _root.Get(); }

    // The root's active, interactable buttons, top row first and each row left to right.
    std::vector<Button*> Focusables() const;
    // The focused button while it is still one of the focusables, else none.
    Button* Focused() const;
    void Clear() { _focused = Ref<Button>(); }

    // Tab order, wrapping round at the ends; the first (or last) when nothing is focused. False when the root
    // has no focusable button.
    bool Next();
    bool Previous();
    // The nearest focusable whose centre lies that way from the focused one's; nothing focused: the first. False
    // when none lies that way or none is focusable.
    bool Move(Direction direction);
    // Presses the focused button; false when nothing is focused.
    bool PressFocused();

    // Sorts buttons into reading order by their canvas rectangles: a button starts a new row when its centre is
    // below the bottom of the row's first button.
    static std::vector<Button*> ReadingOrder(const std::vector<Button*>& buttons);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    // Under the root, interactable and placed on the canvas.
    bool IsFocusable(const Button& button) const;
    bool Step(int offset);
    // Focuses a button and scrolls every scroll view it sits in until it shows.
    void Focus(Button* button);
    void PlaceFrame();

    Settings _settings;
    Ref<GameObject> _root;
    Ref<Button> _focused;
    Ref<GameObject> _outline;
};

}  // namespace Quillo::Engine::Ui
