// The platform backend the app drives each frame: Init, NewFrame, ProcessEvent, Render, Shutdown.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Event.h"
#include "engine/InputEvent.h"
#include "render/GlFunctions.h"

namespace Quillo::Render {

struct PlatformSettings {
    std::string title = "Quillo";
    int width = 540;  // portrait by default
    int height = 960;
    // The size was asked for (--size): kept unless it does not fit the display; otherwise the first window is the
    // portrait shape fitted to the display.
    bool sizeAsked = false;
    bool gles = false;    // ask for an OpenGL ES 3.0 context instead of OpenGL 3.3 core
    bool hidden = false;  // offscreen work: screenshots, benchmarks, tests
    bool vsync = true;
    // Where the window's size and position are remembered; empty: not remembered.
    std::filesystem::path preferencesDirectory;
};

class Platform {
public:
    virtual ~Platform() = default;

    // Opens the window and its GL context; returns a one-line error when that is impossible.
    virtual std::optional<std::string> Init(const PlatformSettings& settings) = 0;
    // Starts a frame: gathers the platform's events through ProcessEvent.
    virtual void NewFrame() = 0;
    // Turns one native event into engine input (or a window action); true when it was used.
    virtual bool ProcessEvent(const void* nativeEvent) = 0;
    // Shows the frame drawn since NewFrame.
    virtual void Render() = 0;
    virtual void Shutdown() = 0;

    // The GL entry points, or none without a GL context.
    virtual const GlFunctions* Gl() const = 0;
    virtual bool IsGles() const = 0;
    // The size of the drawable in pixels.
    virtual glm::ivec2 DrawableSize() const = 0;
    virtual void SetVsync(bool on) = 0;
    // Asks for typed text (and a phone's on-screen keyboard) while an input field has the focus.
    virtual void SetTextInput(bool on) = 0;
    // Whether the GL context has been taken away (a browser may do so, and give it back later): nothing is drawn
    // until OnContextRestored.
    virtual bool ContextLost() const { return false; }

    // The input gathered since the last call, oldest first.
    std::vector<Engine::InputEvent> TakeEvents() { return std::exchange(_events, {}); }
    bool QuitRequested() const { return _quitRequested; }
    void RequestQuit() { _quitRequested = true; }

    // Raised with false when the window loses the focus and true when it gets it back; the pause listens.
    Engine::Event<bool> OnFocusChanged;
    // Raised when the GL context is lost, and when it is back, empty of every object made in the old one.
    Engine::Event<> OnContextLost;
    Engine::Event<> OnContextRestored;

protected:
    void Push(Engine::InputEvent event) { _events.push_back(std::move(event)); }

private:
    std::vector<Engine::InputEvent> _events;
    bool _quitRequested = false;
};

}  // namespace Quillo::Render
