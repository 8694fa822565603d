// The interfaces a component implements to hear the event system; events go to the first handler found from the
// object under the pointer up through its parents.
#pragma once

#include "engine/InputEvent.h"
#include "engine/ui/PointerEventData.h"

namespace Quillo::Engine::Ui {

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};

// The pointer that went down on this object came up (wherever it is now, or it turned into a drag elsewhere).
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};

// Down and up on the same object, without a drag taking the pointer away in between.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& data) = 0;
};

// Marks an object as a drag target: a pressed pointer that moves past the threshold drags it.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& data) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& data) = 0;
};

class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEventData& data) = 0;
};

// Takes the keyboard focus when pressed; keeps it until something else is pressed.
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
    virtual void OnDeselect() = 0;
};

// The focused object's share of the keyboard: typed text, and keys it may take (true) before the game hears them.
class ITextInputHandler {
public:
    virtual ~ITextInputHandler() = default;
    virtual void OnTextInput(const TextEvent& text) = 0;
    virtual bool OnKeyInput(const KeyEvent& key) = 0;
};

}  // namespace Quillo::Engine::Ui
