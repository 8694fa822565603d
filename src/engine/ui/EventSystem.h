// Routes the scene's pointer and keyboard input to the UI widgets of the canvases below its object, and builds
// the frame's UI draw list from them.
#pragma once

#include <map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/InputEvent.h"
#include "engine/Ref.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiDrawList.h"

namespace Quillo::Engine {
class Scene;
}

namespace Quillo::Engine::Ui {

class Canvas;

// Drains Scene::Input() in the scene's input phase. Pointer events go to the topmost raycast target under the
// pointer (later canvases and later siblings are on top) and from there up to the first handler of each event.
class EventSystem : public Component {
public:
    // Keys the focused input field did not take, for the game's keyboard map.
    Event<const KeyEvent&> OnKey;

    // How far (window pixels) a pressed pointer moves before it becomes a drag.
    float DragThreshold() const { return _dragThreshold; }
    void SetDragThreshold(float pixels) { _dragThreshold = pixels; }

    // The object holding the keyboard focus (an input field being edited), or none.
    GameObject* Selected() const { return _selected.Get(); }
    void SetSelected(GameObject* object);
    // Whether typed text is wanted now, so the window can switch the platform's text input on.
    bool WantsTextInput() const;

    // The active top-level canvases below this object, in drawing order.
    std::vector<Canvas*> Canvases() const;
    // The topmost raycast target under a window point, by the canvases' last layout.
    GameObject* Raycast(glm::vec2 windowPosition) const;
    // Runs one input phase now: lays out the canvases and handles everything queued.
    void ProcessInput();
    // Clears the list, then lays out and appends every active canvas, bottom to top.
    void BuildDrawList(UiDrawList& list) const;
    // The whole scene's UI for the renderer: every active event system's canvases, in scene order.
    static void BuildSceneDrawList(Scene& scene, UiDrawList& list);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct PointerState {
        glm::vec2 position{0.0f};
        glm::vec2 pressPosition{0.0f};
        Ref<GameObject> pressTarget;  // got down; gets up, and click when released over it
        Ref<GameObject> dragTarget;   // would get the drag once the pointer moves far enough
        const Canvas* canvas = nullptr;
        bool pressed = false;
        bool dragging = false;
    };

    void HandlePointer(const PointerEvent& event);
    void HandleKey(const KeyEvent& event);
    void HandleText(const TextEvent& event);
    void PointerDown(PointerState& state, const PointerEvent& event);
    void PointerMove(PointerState& state, const PointerEvent& event);
    void PointerUp(PointerState& state, const PointerEvent& event, bool cancelled);
    PointerEventData DataFor(const PointerState& state, glm::vec2 delta) const;
    const Canvas* CanvasAt(glm::vec2 windowPosition) const;

    EventToken _inputToken;
    std::map<int, PointerState> _pointers;
    Ref<GameObject> _selected;
    float _dragThreshold = 10.0f;
};

}  // namespace Quillo::Engine::Ui
