// The SDL2 backend: a portrait, resizable window with an OpenGL (ES) context, input and fullscreen.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/InputBindings.h"
#include "render/FramePacer.h"
#include "render/GpuFence.h"
#include "render/Platform.h"
#include "render/WindowPlacement.h"

struct SDL_Window;

namespace Quillo::Render {

class SdlPlatform final : public Platform {
public:
    SdlPlatform();
    ~SdlPlatform() override;

    std::optional<std::string> Init(const PlatformSettings& settings) override;
    void NewFrame() override;
    bool ProcessEvent(const void* nativeEvent) override;
    // Swaps; where the swap cannot hold the loop back (no vsync, or a hidden or minimised window) it also waits
    // for the GPU and caps the frame rate at the display's.
    void Render() override;
    void Shutdown() override;

    const GlFunctions* Gl() const override { return _glReady ? &_gl : nullptr; }
    bool IsGles() const override { return _settings.gles; }
    glm::ivec2 DrawableSize() const override;
    void SetVsync(bool on) override;
    // Whether Render caps the frame rate itself: vsync is asked for but does not hold the frames back.
    bool CapsFrames() const;
    void SetTextInput(bool on) override;

    void ToggleFullscreen();
    bool IsFullscreen() const;
    // The live key table whose ToggleFullscreen keys the window answers itself, at every press; it must
    // outlive its use here. None: the default keys.
    void SetKeyBindings(const Engine::InputBindings* bindings) { _keyBindings = bindings; }
    // Whether SDL can open a window on a real display (not the offscreen or dummy driver).
    static bool CanOpenWindow();
    // Tells a player who started the game from a desktop why it stops; nothing without a real display.
    static void ShowError(const std::string& message);
    // The portable name of an SDL key code ("a", "1", "space", "return", "f11"...).
    static std::string KeyName(int keycode);

private:
    void LoadWindowPreferences();
    void SaveWindowPreferences() const;
    // Sizes and moves the window by the displays present now (PlaceWindow) before it is first shown.
    void PlaceOnDisplays();
    // Where the window manager tells its decorations only once the window is up, the frame's place is set again.
    void SettlePlacement();
    WindowBorders Borders() const;
    // Reads the client's place and size after a move or resize; the frame's corner is what is remembered.
    void RememberPlacement();
    glm::vec2 ToDrawable(float windowX, float windowY) const;
    // Hidden or minimised: nobody sees the frames, and the swap may not wait for the display.
    bool OutOfSight() const;

    PlatformSettings _settings;
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    GlFunctions _gl;
    bool _glReady = false;
    bool _sdlStarted = false;
    bool _textInput = false;
    const Engine::InputBindings* _keyBindings = nullptr;
    Engine::InputBindings _defaultKeys = Engine::InputBindings::Defaults();
    bool _vsyncWanted = false;
    bool _vsyncOn = false;
    FramePacer _pacer;
    std::optional<GpuFence> _fence;
    // The last windowed placement (the frame's top-left corner, the client size), remembered while fullscreen
    // hides it.
    std::optional<glm::ivec2> _framePosition;
    std::optional<glm::ivec2> _savedSize;
    int _width = 0, _height = 0;
    // The frame corner still to be set once the decorations are known, and the frames left to wait for them.
    std::optional<glm::ivec2> _pendingFrame;
    int _settleFrames = 0;
};

}  // namespace Quillo::Render
