// The browser page's backend on html5.h: the canvas and its WebGL2 context, keys, mouse, wheel, touches, focus
// and page visibility, fullscreen, the phone's keyboard for typed text, and a lost and restored context.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/InputBindings.h"
#include "render/Platform.h"

namespace Quillo::Render {

class WebPlatform final : public Platform {
public:
    // The canvas drawn on, as html5.h names targets.
    static constexpr const char* Canvas = "#canvas";

    WebPlatform() = default;
    ~WebPlatform() override;
    WebPlatform(const WebPlatform&) = delete;
    WebPlatform& operator=(const WebPlatform&) = delete;

    std::optional<std::string> Init(const PlatformSettings& settings) override;
    // Fits the canvas to its place on the page; the browser's events arrive through their callbacks.
    void NewFrame() override;
    bool ProcessEvent(const void* nativeEvent) override;
    // The browser shows the frame when the frame callback returns.
    void Render() override {}
    void Shutdown() override;

    const GlFunctions* Gl() const override { return _context != 0 ? &_gl : nullptr; }
    bool IsGles() const override { return true; }
    glm::ivec2 DrawableSize() const override { return _drawable; }
    // The page's frames follow the display; there is no swap interval to set.
    void SetVsync(bool /*on*/) override {}
    void SetTextInput(bool on) override;
    bool ContextLost() const override { return _lost; }

    void ToggleFullscreen();
    void SetKeyBindings(const Engine::InputBindings* bindings) { _keyBindings = bindings; }
    // A page always has somewhere to draw.
    static bool CanOpenWindow() { return true; }
    static void ShowError(const std::string& message);

    // The html5.h callbacks' ends: each turns a browser event into input and tells whether it was used.
    bool OnKey(int type, const void* event);
    bool OnMouse(int type, const void* event);
    bool OnWheel(const void* event);
    bool OnTouch(int type, const void* event);
    void OnFocus(bool focused);
    void OnLost();
    void OnRestored();

private:
    glm::vec2 ToDrawable(double cssX, double cssY) const;
    void RegisterCallbacks();
    void RemoveCallbacks();
    void TakeTypedText();

    PlatformSettings _settings;
    std::intptr_t _context = 0;
    GlFunctions _gl;
    glm::ivec2 _drawable{540, 960};
    glm::dvec2 _cssSize{540.0, 960.0};
    bool _lost = false;
    bool _textInput = false;
    bool _mouseDown = false;
    const Engine::InputBindings* _keyBindings = nullptr;
    Engine::InputBindings _defaultKeys = Engine::InputBindings::Defaults();
};

}  // namespace Quillo::Render
