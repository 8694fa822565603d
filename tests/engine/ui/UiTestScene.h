// A loaded scene with an event system and one canvas, and helpers to build widgets and touch them.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Quillo::Engine::Ui::Testing {

// Gives a test a loaded scene with one event system and one canvas, ready before its body runs.
// Box and Widget add children in canvas units, and Pointer turns a canvas point into a window
// position and queues an event there. Queued input has no effect until Frame ticks the scene,
// which lets a test line up several events for one frame. A derived fixture that overrides SetUp
// must call this one first, as the canvas pointer is null until then.
class UiSceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        scene.Load([this](Scene& s) {
            GameObject& root = s.CreateObject("UI");
            events = &root.AddComponent<EventSystem>();
            GameObject& canvasObject = root.CreateChild("Canvas");
            canvasObject.AddComponent<RectTransform>();
            canvas = &canvasObject.AddComponent<Canvas>();
        });
        // A first layout pass, so that tests start from a canvas that has been laid out.
        canvas->Layout();
    }

    // A child with a rectangle placed by its lower-left corner and size, in canvas units (anchors at the lower left).
    RectTransform& Box(GameObject& parent, const std::string& name, glm::vec2 min, glm::vec2 size) {
        GameObject& object = parent.CreateChild(name);
        auto& rect = object.AddComponent<RectTransform>();
        // With anchors and pivot at zero, the anchored position is the lower-left corner and
        // sizeDelta is the full size.
        rect.SetAnchors(glm::vec2(0.0f), glm::vec2(0.0f));
        rect.SetPivot(glm::vec2(0.0f));
        rect.SetAnchoredPosition(min);
        rect.SetSizeDelta(size);
        return rect;
    }
    RectTransform& Box(const std::string& name, glm::vec2 min, glm::vec2 size) {
        return Box(canvas->GetGameObject(), name, min, size);
    }
    template <class T>
    T& Widget(GameObject& parent, const std::string& name, glm::vec2 min, glm::vec2 size) {
        GameObject& object = Box(parent, name, min, size).GetGameObject();
        // The image goes on before the widget, so the object already has a graphic when T is
        // added.
        object.AddComponent<Image>();
        return object.AddComponent<T>();
    }
    template <class T>
    T& Widget(const std::string& name, glm::vec2 min, glm::vec2 size) {
        return Widget<T>(canvas->GetGameObject(), name, min, size);
    }

    glm::vec2 Window(glm::vec2 canvasPoint) const { return canvas->Map().Apply(canvasPoint); }
    // The id tells pointers apart, so a press and its release must be given the same one.
    void Pointer(PointerPhase phase, glm::vec2 canvasPoint, int id = 0) {
        PointerEvent event;
        event.pointerId = id;
        event.phase = phase;
        event.position = Window(canvasPoint);
        scene.Input().Push(event);
    }
    // Press and release are handled within a single frame, in that order.
    void Tap(glm::vec2 canvasPoint) {
        Pointer(PointerPhase::Down, canvasPoint);
        Pointer(PointerPhase::Up, canvasPoint);
        Frame();
    }
    void Frame() { scene.Tick(1.0f / 60.0f); }

    Scene scene;
    // Both pointers refer to components made in the scene above and are valid while it stays
    // loaded.
    EventSystem* events = nullptr;
    Canvas* canvas = nullptr;
};

}  // namespace Quillo::Engine::Ui::Testing
