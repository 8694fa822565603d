/*
 * Turns the scene's queued input into calls on the handler interfaces that UI components
 * implement, and gathers the canvases' draw lists. Once enabled, the input phase runs
 * ProcessInput, which lays out the canvases and then sends each drained event down a pointer, key
 * or text path in queue order. Pointer events raycast the canvases, climb from the hit object to a
 * handler and keep press and drag state per pointer id. A press also moves the selection, and the
 * selected object is where keys and text go.
 */
#include "engine/ui/EventSystem.h"

#include <variant>

#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerHandlers.h"

namespace Quillo::Engine::Ui {

namespace {

// The first object from start up through its parents that has an active, enabled handler of kind I.
template <class I>
GameObject* FindHandler(GameObject* start) {
    // The start object itself is tried first, and a null start (nothing hit) gives null, so
    // raycast results can be passed in unchecked.
    for (GameObject* object = start; object; object = object->Parent()) {
        for (const auto& component : object->Components())
            if (component->IsActiveAndEnabled() && dynamic_cast<I*>(component.get())) return object;
    }
    return nullptr;
}

// Calls every active, enabled handler of kind I on the object; returns whether there was one.
template <class I, class Call>
bool Execute(GameObject* object, const Call& call) {
    // Callers pass FindHandler results and remembered targets straight in, so null or a target
    // deactivated meanwhile simply counts as no handler.
    if (!object || !object->ActiveInHierarchy()) return false;
    // Handlers may add or destroy components; call a snapshot that stays alive for this call.
    std::vector<Ref<Component>> handlers;
    for (const auto& component : object->Components())
        if (dynamic_cast<I*>(component.get())) handlers.emplace_back(component.get());
    bool any = false;
    for (const Ref<Component>& handler : handlers) {
        Component* component = handler.Get();
        // Checked here and not while collecting, so a handler that an earlier one in this loop has
        // just disabled is skipped.
        if (!component || !component->IsActiveAndEnabled()) continue;
        // The cast cannot give null: only components that passed the same cast entered the list.
        call(*dynamic_cast<I*>(component));
        any = true;
    }
    return any;
}

}  // namespace

void EventSystem::OnEnable() {
    // A token that is already set means the subscription stands; subscribing again would run
    // ProcessInput twice in one input phase.
    if (!HasScene() || _inputToken) return;
    _inputToken = GetScene().OnInputPhase.Subscribe([this] { ProcessInput(); });
}

void EventSystem::OnDisable() {
    if (HasScene()) GetScene().OnInputPhase.Unsubscribe(&_inputToken);
    // Presses and drags in progress are dropped without an up or end-drag call. The old selection
    // hears OnDeselect only while its object is still active, since Execute skips inactive ones.
    _pointers.clear();
    SetSelected(nullptr);
}

std::vector<Canvas*> EventSystem::Canvases() const {
    std::vector<Canvas*> canvases;
    for (Canvas* canvas : GetGameObject().GetComponentsInChildren<Canvas>(false)) {
        if (!canvas->Enabled()) continue;
        // A canvas nested in another one is part of the outer one's tree.
        bool nested = false;
        // If A carries a canvas and B below it another, B's walk up meets A's canvas and only A is
        // returned, so B is not drawn or hit a second time on its own.
        for (GameObject* up = canvas->GetGameObject().Parent(); up && up != &GetGameObject(); up = up->Parent())
            if (up->GetComponent<Canvas>()) nested = true;
        if (!nested) canvases.push_back(canvas);
    }
    return canvases;
}

// Over empty space this still answers with the last canvas, so a press that hits nothing can have
// its positions converted to canvas units. Null comes back only when there is no canvas at all.
const Canvas* EventSystem::CanvasAt(glm::vec2 windowPosition) const {
    const std::vector<Canvas*> canvases = Canvases();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        if ((*it)->Raycast(windowPosition)) return *it;
    return canvases.empty() ? nullptr : canvases.back();
}

GameObject* EventSystem::Raycast(glm::vec2 windowPosition) const {
    const std::vector<Canvas*> canvases = Canvases();
    // Canvases are listed bottom to top, so the search runs backwards and the first hit is the
    // topmost.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        if (GameObject* hit = (*it)->Raycast(windowPosition)) return hit;
    return nullptr;
}

void EventSystem::SetSelected(GameObject* object) {
    GameObject* previous = _selected.Get();
    // Clearing an empty selection also lands here, with both null; Execute ignores a null object,
    // so nothing is called.
    if (previous == object) {
        // Selected once more: a text field whose edit Return ended stays selected, and a press edits it again.
        Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
        return;
    }
    // Stored before either call, so a handler that asks Selected() during OnDeselect already gets
    // the new object.
    _selected = object;
    Execute<ISelectHandler>(previous, [](ISelectHandler& h) { h.OnDeselect(); });
    Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

bool EventSystem::WantsTextInput() const {
    GameObject* selected = _selected.Get();
    // FindHandler may climb to a parent, but HandleText calls only the selected object itself. The
    // comparison therefore demands that the text handler sits on that very object.
    return selected && selected->ActiveInHierarchy() && FindHandler<ITextInputHandler>(selected) == selected;
}

void EventSystem::ProcessInput() {
    if (!HasScene()) return;
    // Done before the early return below, so a field that was hidden loses the focus even in a
    // frame without input.
    if (GameObject* selected = _selected.Get(); selected && !selected->ActiveInHierarchy()) SetSelected(nullptr);
    const std::vector<InputEvent> events = GetScene().Input().Drain();
    // Layout is only needed to find what a pointer hits; drawing lays the canvases out itself. A frame without
    // input (most frames, and every headless one) skips it.
    if (events.empty()) return;
    // One layout serves the whole batch: later events are hit-tested against these rectangles even
    // if an earlier handler moved something, unless that handler lays out again.
    for (Canvas* canvas : Canvases()) canvas->Layout();
    // Queue order matters: a press followed by text in the same batch selects the field first, so
    // the text reaches it.
    for (const InputEvent& event : events) {
        if (const auto* pointer = std::get_if<PointerEvent>(&event))
            HandlePointer(*pointer);
        else if (const auto* key = std::get_if<KeyEvent>(&event))
            HandleKey(*key);
        else if (const auto* text = std::get_if<TextEvent>(&event))
            HandleText(*text);
    }
}

void EventSystem::BuildDrawList(UiDrawList& list) const {
    list.Clear();
    for (Canvas* canvas : Canvases()) canvas->BuildDrawList(list);
}

void EventSystem::BuildSceneDrawList(Scene& scene, UiDrawList& list) {
    list.Clear();
    for (EventSystem* events : scene.FindAll<EventSystem>(false)) {
        if (!events->Enabled()) continue;
        // The canvases are appended directly because the member BuildDrawList clears the list,
        // which would drop what earlier event systems added.
        for (Canvas* canvas : events->Canvases()) canvas->BuildDrawList(list);
    }
}

// Fills in all that follows from the pointer's state; the caller adds the pointer id and, for a
// scroll, the wheel. Without a canvas the canvas fields keep their defaults.
PointerEventData EventSystem::DataFor(const PointerState& state, glm::vec2 delta) const {
    PointerEventData data;
    data.position = state.position;
    data.pressPosition = state.pressPosition;
    data.delta = delta;
    data.dragging = state.dragging;
    data.canvas = state.canvas;
    if (state.canvas) {
        data.canvasPosition = state.canvas->WindowToCanvas(state.position);
        data.canvasPressPosition = state.canvas->WindowToCanvas(state.pressPosition);
        const float scale = state.canvas->ScaleFactor();
        // Window y grows downwards and canvas y upwards, hence the sign. At scale 2 a window delta
        // of (6, 4) becomes (3, -2).
        data.canvasDelta = glm::vec2(delta.x, -delta.y) / scale;
    }
    return data;
}

void EventSystem::HandlePointer(const PointerEvent& event) {
    // The first event of an id creates its state, whatever the phase.
    PointerState& state = _pointers[event.pointerId];
    switch (event.phase) {
        case PointerPhase::Down: PointerDown(state, event); break;
        case PointerPhase::Move: PointerMove(state, event); break;
        case PointerPhase::Up: PointerUp(state, event, false); break;
        case PointerPhase::Cancel: PointerUp(state, event, true); break;
        // The wheel goes to what lies under the pointer now, not to the pressed object, and leaves
        // the press and drag targets alone.
        case PointerPhase::Wheel: {
            state.position = event.position;
            state.canvas = CanvasAt(event.position);
            PointerEventData data = DataFor(state, glm::vec2(0.0f));
            data.pointerId = event.pointerId;
            data.wheel = event.wheel;
            Execute<IScrollHandler>(FindHandler<IScrollHandler>(Raycast(event.position)),
                                    [&](IScrollHandler& h) { h.OnScroll(data); });
            break;
        }
    }
}

void EventSystem::PointerDown(PointerState& state, const PointerEvent& event) {
    // A second down without an up (a lost event) ends the first press quietly.
    if (state.pressed) PointerUp(state, event, true);
    state.position = state.pressPosition = event.position;
    state.canvas = CanvasAt(event.position);
    state.pressed = true;
    state.dragging = false;
    GameObject* hit = Raycast(event.position);

    // The focus moves before OnPointerDown is sent. A hit without a select handler, or no hit,
    // passes null and so clears the focus.
    SetSelected(FindHandler<ISelectHandler>(hit));

    PointerEventData data = DataFor(state, glm::vec2(0.0f));
    data.pointerId = event.pointerId;
    GameObject* downTarget = FindHandler<IPointerDownHandler>(hit);
    Execute<IPointerDownHandler>(downTarget, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // A widget that handles only clicks would otherwise have no press target, and PointerUp would
    // have nothing to click.
    state.pressTarget = downTarget ? downTarget : FindHandler<IPointerClickHandler>(hit);
    // Looked up apart from the press target, so a button inside a scroll view can hold the press
    // while the view waits for the drag.
    state.dragTarget = FindHandler<IDragHandler>(hit);
}

void EventSystem::PointerMove(PointerState& state, const PointerEvent& event) {
    const glm::vec2 delta = event.position - state.position;
    state.position = event.position;
    // Without a press a move only records the position; no handler is told of hovering.
    if (!state.pressed) return;
    PointerEventData data = DataFor(state, delta);
    data.pointerId = event.pointerId;
    GameObject* dragTarget = state.dragTarget.Get();
    // The distance is the straight line from the press point, not the path travelled. With the
    // threshold at 10, a press at (100, 100) becomes a drag at (106, 108), which is exactly 10
    // away.
    if (dragTarget && !state.dragging && glm::length(state.position - state.pressPosition) >= _dragThreshold) {
        state.dragging = true;
        // The data was built before the state changed, so its flag has to be set as well.
        data.dragging = true;
        // The press turns into a drag: a press target that is not the dragged object is let go without a click.
        if (GameObject* press = state.pressTarget.Get(); press && press != dragTarget) {
            Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
            // Forgotten after its up call, so the release sends it neither a second up nor a
            // click.
            state.pressTarget = nullptr;
        }
        Execute<IBeginDragHandler>(dragTarget, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    }
    // The move that starts the drag also delivers the first OnDrag. The target is fetched again
    // because OnBeginDrag may have destroyed it.
    if (state.dragging) Execute<IDragHandler>(state.dragTarget.Get(), [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::PointerUp(PointerState& state, const PointerEvent& event, bool cancelled) {
    if (!state.pressed) {
        state.position = event.position;
        return;
    }
    const glm::vec2 delta = event.position - state.position;
    state.position = event.position;
    PointerEventData data = DataFor(state, delta);
    data.pointerId = event.pointerId;
    // Null when nothing took the press, when a drag took it over, or when the object is gone.
    GameObject* press = state.pressTarget.Get();
    Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // A click needs the release to resolve to the object that was pressed; sliding off it gives an
    // up and no click. An object that is both press and drag target still gets its click after a
    // drag that ends over it.
    if (press && !cancelled && FindHandler<IPointerClickHandler>(Raycast(event.position)) == press)
        Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    // Sent for a cancel too, so a drag target can finish what OnBeginDrag started.
    if (state.dragging)
        Execute<IEndDragHandler>(state.dragTarget.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    state = PointerState{};
    state.position = event.position;
    // Pointer 0 keeps its entry and last position; other ids are forgotten once their press ends.
    if (event.pointerId != 0) _pointers.erase(event.pointerId);
}

void EventSystem::HandleKey(const KeyEvent& event) {
    GameObject* selected = _selected.Get();
    bool taken = false;
    // The call stands before the "or", so each handler sees the key even after another has taken
    // it.
    Execute<ITextInputHandler>(selected, [&](ITextInputHandler& h) { taken = h.OnKeyInput(event) || taken; });
    // With nothing selected, or the selected object inactive, no handler ran and the key goes to
    // the game.
    if (!taken) OnKey.Raise(event);
}

void EventSystem::HandleText(const TextEvent& event) {
    // Unlike keys, text that finds no handler is dropped.
    Execute<ITextInputHandler>(_selected.Get(), [&](ITextInputHandler& h) { h.OnTextInput(event); });
}

}  // namespace Quillo::Engine::Ui
