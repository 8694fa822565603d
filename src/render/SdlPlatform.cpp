/*
 * Runs the window, its GL context and its input through SDL. Init builds these in a strict order,
 * and Shutdown takes down whatever was made, also after an Init that stopped halfway. In each
 * frame NewFrame turns SDL's events into engine key, text and pointer events, with pointer
 * positions in drawable pixels, and Render swaps the buffers and paces the frame when vsync does
 * not. The window's place is kept as the position of its outer frame, decorations included, and is
 * written to the preferences at shutdown.
 */
#include "render/SdlPlatform.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/AtomicFile.h"
#include "engine/Log.h"

namespace Quillo::Render {

namespace {

constexpr const char* WindowFileName = "window.json";

// Called once a context is current, since on some platforms the addresses belong to that context.
void* LoadGl(const char* name) { return SDL_GL_GetProcAddress(name); }

}  // namespace

SdlPlatform::SdlPlatform() = default;

bool SdlPlatform::CanOpenWindow() {
    // With neither display named and no driver asked for, SDL would only find its offscreen one (after probes
    // that print their own complaints).
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value != nullptr && *value != '\0';
    };
    if (!set("DISPLAY") && !set("WAYLAND_DISPLAY") && !set("SDL_VIDEODRIVER")) return false;
    // Video is started just to learn which driver SDL picks. SDL counts the starts of a subsystem,
    // so the matching quit below does not end video that was already running.
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    // Copied, because the driver's name belongs to SDL and is read after the subsystem has quit.
    const std::string name = driver ? driver : "";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return !name.empty() && name != "offscreen" && name != "dummy";
}

SdlPlatform::~SdlPlatform() { Shutdown(); }

// Needs no window of its own, so it also works when Init has failed; without a display the message
// is dropped.
void SdlPlatform::ShowError(const std::string& message) {
    if (CanOpenWindow()) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Quillo", message.c_str(), nullptr);
}

// Returns none on success, else a message for the user. A failure returns at once and leaves what
// was already made to Shutdown.
std::optional<std::string> SdlPlatform::Init(const PlatformSettings& settings) {
    _settings = settings;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        return std::string("cannot start SDL video: ") + SDL_GetError();
    _sdlStarted = true;
    _width = settings.width;
    _height = settings.height;
    // A hidden window neither reads the saved placement nor writes it.
    if (!settings.hidden) LoadWindowPreferences();

    // SDL reads these attributes when it creates the window and the context, so they come before
    // both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        settings.gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, settings.gles ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // No depth or stencil: the world is drawn into a target of its own, the UI over it needs neither.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);

    // Opened hidden, so that it is placed on the displays before anyone sees it.
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    _window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, _width, _height,
                               flags);
    if (!_window) return std::string("cannot open a window: ") + SDL_GetError();
    // This also shows the window; a hidden one is never placed and stays unseen.
    if (!settings.hidden) PlaceOnDisplays();
    _context = SDL_GL_CreateContext(_window);
    if (!_context)
        return std::string("cannot make an ") + (settings.gles ? "OpenGL ES 3.0" : "OpenGL 3.3") +
               " context: " + SDL_GetError();
    // Making the context also made it current, which loading the functions relies on.
    if (const std::string missing = _gl.Load(&LoadGl); !missing.empty()) return "the GL driver lacks " + missing;
    _glReady = true;
    _fence.emplace(_gl);
    SDL_DisplayMode mode{};
    // SDL reports a refresh rate of 0 when it does not know it; the pacer then keeps its default.
    const int display = SDL_GetWindowDisplayIndex(_window);
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
        _pacer = FramePacer(mode.refresh_rate);
    // The swap interval applies to the current context, so it cannot be set any earlier.
    SetVsync(settings.vsync);
    // Desktop SDL starts with text input on; it stays off until an input field takes the focus.
    SDL_StopTextInput();
    return std::nullopt;
}

void SdlPlatform::SetTextInput(bool on) {
    // Repeated calls with the same value do not reach SDL.
    if (on == _textInput || !_window) return;
    _textInput = on;
    if (on)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

void SdlPlatform::SetVsync(bool on) {
    // The wish and the outcome are kept apart: CapsFrames needs to know that vsync was wanted but
    // refused. Before there is a context only the wish is stored.
    _vsyncWanted = on;
    _vsyncOn = false;
    if (!_context) return;
    if (SDL_GL_SetSwapInterval(on ? 1 : 0) == 0) {
        _vsyncOn = on;
        return;
    }
    if (on) Engine::Log::Info(std::string("no vsync: ") + SDL_GetError() + "; frames are capped instead");
}

// Vsync not wanted: never capped. Wanted and working on a visible window: the swap itself waits,
// so no cap. Wanted but refused, or the window out of sight, where a swap may return at once:
// capped, so the loop does not run flat out.
bool SdlPlatform::CapsFrames() const {
    if (!_window || !_vsyncWanted) return false;
    return !_vsyncOn || OutOfSight();
}

bool SdlPlatform::OutOfSight() const {
    return _window && (SDL_GetWindowFlags(_window) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0;
}

glm::ivec2 SdlPlatform::DrawableSize() const {
    if (!_window) return {_settings.width, _settings.height};
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(_window, &w, &h);
    // At least 1 on each side, so callers can divide by the size or make a target of it.
    return {std::max(1, w), std::max(1, h)};
}

// On a high-density display the drawable has more pixels than the window has units: in a window
// 800 wide with a drawable of 1600, x = 100 becomes 200. SDL's mouse positions are in window
// units, so they pass through here.
glm::vec2 SdlPlatform::ToDrawable(float windowX, float windowY) const {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(_window, &ww, &wh);
    const glm::ivec2 drawable = DrawableSize();
    return {windowX * static_cast<float>(drawable.x) / static_cast<float>(std::max(1, ww)),
            windowY * static_cast<float>(drawable.y) / static_cast<float>(std::max(1, wh))};
}

void SdlPlatform::NewFrame() {
    SettlePlacement();
    SDL_Event event;
    while (SDL_PollEvent(&event)) ProcessEvent(&event);
}

// Gives the lower-case name that key bindings are matched against. SDL's codes for letters and
// digits are their ASCII values, so those are cast directly.
std::string SdlPlatform::KeyName(int keycode) {
    if (keycode >= SDLK_a && keycode <= SDLK_z) return std::string(1, static_cast<char>(keycode));
    if (keycode >= SDLK_0 && keycode <= SDLK_9) return std::string(1, static_cast<char>(keycode));
    // SDL numbers the keypad 1 to 9 in a row with 0 after the 9, so 0 needs a case of its own.
    // Keypad digits get the same names as the main row.
    if (keycode >= SDLK_KP_1 && keycode <= SDLK_KP_9) return std::to_string(keycode - SDLK_KP_1 + 1);
    if (keycode == SDLK_KP_0) return "0";
    if (keycode >= SDLK_F1 && keycode <= SDLK_F12) return "f" + std::to_string(keycode - SDLK_F1 + 1);
    switch (keycode) {
        case SDLK_SPACE: return "space";
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return "return";
        case SDLK_ESCAPE: return "escape";
        case SDLK_BACKSPACE: return "backspace";
        case SDLK_DELETE: return "delete";
        case SDLK_LEFT: return "left";
        case SDLK_RIGHT: return "right";
        case SDLK_UP: return "up";
        case SDLK_DOWN: return "down";
        case SDLK_HOME: return "home";
        case SDLK_END: return "end";
        case SDLK_TAB: return "tab";
        default: break;
    }
    // Any other key takes SDL's own name in lower case, such as "left shift"; a key SDL cannot
    // name gives an empty string. The cast to unsigned char matters for names with non-ASCII
    // bytes, as tolower must not be given a negative value.
    std::string name = SDL_GetKeyName(keycode);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

// Expects a pointer to an SDL_Event and returns whether the event was taken.
bool SdlPlatform::ProcessEvent(const void* nativeEvent) {
    const auto& event = *static_cast<const SDL_Event*>(nativeEvent);
    switch (event.type) {
        case SDL_QUIT: RequestQuit(); return true;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) OnFocusChanged.Raise(false);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) OnFocusChanged.Raise(true);
            // Sizes and positions taken while fullscreen or maximised are not remembered, so the
            // next start gets the ordinary window back.
            if ((event.window.event == SDL_WINDOWEVENT_MOVED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) &&
                !IsFullscreen() && !(SDL_GetWindowFlags(_window) & SDL_WINDOW_MAXIMIZED)) {
                RememberPlacement();
            }
            return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const auto& key = event.key;
            Engine::KeyEvent out;
            out.key = KeyName(key.keysym.sym);
            out.down = key.type == SDL_KEYDOWN;
            out.repeat = key.repeat != 0;
            out.alt = (key.keysym.mod & KMOD_ALT) != 0;
            out.ctrl = (key.keysym.mod & KMOD_CTRL) != 0;
            out.shift = (key.keysym.mod & KMOD_SHIFT) != 0;
            // The fullscreen keys belong to the window: the game never hears them.
            const auto& keys = _keyBindings ? *_keyBindings : _defaultKeys;
            // Only the first press toggles; a held key repeats, and each repeat would flip the
            // window again.
            if (out.down && !out.repeat && keys.Triggers(out, Engine::InputAction::ToggleFullscreen)) {
                ToggleFullscreen();
                return true;
            }
            Push(out);
            return true;
        }
        case SDL_TEXTINPUT: Push(Engine::TextEvent{event.text.text}); return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL also reports touches as mouse events under this id. They are dropped here and in
            // the motion case, as the finger events below already deliver them and each touch
            // would count twice.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return false;
            Push(Engine::PointerEvent{
                0,
                event.type == SDL_MOUSEBUTTONDOWN ? Engine::PointerPhase::Down : Engine::PointerPhase::Up,
                ToDrawable(static_cast<float>(event.button.x), static_cast<float>(event.button.y)),
                {0.0f, 0.0f}});
            return true;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return false;
            Push(
                Engine::PointerEvent{0,
                                     Engine::PointerPhase::Move,
                                     ToDrawable(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)),
                                     {0.0f, 0.0f}});
            return true;
        case SDL_MOUSEWHEEL: {
            int mx = 0, my = 0;
            // The wheel event's x and y are scroll amounts, so the pointer's position is asked for
            // separately.
            SDL_GetMouseState(&mx, &my);
            Push(Engine::PointerEvent{0,
                                      Engine::PointerPhase::Wheel,
                                      ToDrawable(static_cast<float>(mx), static_cast<float>(my)),
                                      {static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)}});
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            // Finger positions run from 0 to 1 across the window, so they are scaled by the
            // drawable directly: 0.5 of 1920 is 960. ToDrawable would be wrong for them.
            const glm::ivec2 drawable = DrawableSize();
            const Engine::PointerPhase phase = event.type == SDL_FINGERDOWN ? Engine::PointerPhase::Down
                                               : event.type == SDL_FINGERUP ? Engine::PointerPhase::Up
                                                                            : Engine::PointerPhase::Move;
            // Touches count from 1; SDL's finger ids are large, so they are folded into a small range.
            const int id = 1 + static_cast<int>(static_cast<unsigned long long>(event.tfinger.fingerId) % 1000ull);
            // Finger id 123456 gives 1 + 456 = 457. Ids stay within 1 to 1000 and never meet 0,
            // the mouse's; the unsigned cast keeps a negative SDL id from giving a negative
            // remainder.
            Push(Engine::PointerEvent{
                id,
                phase,
                {event.tfinger.x * static_cast<float>(drawable.x), event.tfinger.y * static_cast<float>(drawable.y)},
                {0.0f, 0.0f}});
            return true;
        }
        default: return false;
    }
}

void SdlPlatform::Render() {
    if (!_window) return;
    SDL_GL_SwapWindow(_window);
    if (_fence && OutOfSight()) _fence->EndFrame();
    // Waits after the swap, so the finished frame is handed over before the pause rather than
    // after it.
    if (CapsFrames()) _pacer.Pace();
}

// The desktop fullscreen flag contains this bit, so the test holds for both kinds of fullscreen.
bool SdlPlatform::IsFullscreen() const { return _window && (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN) != 0; }

void SdlPlatform::ToggleFullscreen() {
    if (!_window) return;
    // Desktop fullscreen covers the display at its current mode instead of switching it; 0 goes
    // back to a window.
    SDL_SetWindowFullscreen(_window, IsFullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void SdlPlatform::LoadWindowPreferences() {
    if (_settings.preferencesDirectory.empty()) return;
    const auto read = Engine::AtomicFile::Read(_settings.preferencesDirectory / WindowFileName, 4096);
    if (read.status != Engine::AtomicFile::ReadResult::Status::Read) return;
    // Parsing with exceptions off turns damaged text into a discarded value, which the object test
    // below rejects.
    const auto json = nlohmann::json::parse(read.text, nullptr, false);
    if (!json.is_object()) return;
    // Gives a number only if the key exists, holds an integer and lies in the range, both ends
    // included: 800.5 or "800" in quotes counts as absent.
    const auto number = [&json](const char* key, int low, int high) -> std::optional<int> {
        const auto found = json.find(key);
        if (found == json.end() || !found->is_number_integer()) return std::nullopt;
        const int value = found->get<int>();
        return value >= low && value <= high ? std::optional<int>(value) : std::nullopt;
    };
    // A damaged or absurd file falls back to the defaults; what is left is checked against the displays when the
    // window is placed (a position may be negative on a display left of or above the primary one).
    const auto w = number("width", MinimumWindowSide, 16384), h = number("height", MinimumWindowSide, 16384);
    const auto x = number("x", -65536, 65536), y = number("y", -65536, 65536);
    // Size and position are each taken as a pair or not at all, but independently: a bad x loses
    // the position and keeps the size.
    if (w && h) _savedSize = glm::ivec2(*w, *h);
    if (x && y) _framePosition = glm::ivec2(*x, *y);
}

// All zero when SDL cannot tell, which the placement code reads as "not known yet".
WindowBorders SdlPlatform::Borders() const {
    WindowBorders borders;
    if (!_window ||
        SDL_GetWindowBordersSize(_window, &borders.top, &borders.left, &borders.bottom, &borders.right) != 0)
        return {};
    return borders;
}

void SdlPlatform::PlaceOnDisplays() {
    WindowPlacementInputs inputs;
    inputs.preferredSize = {_settings.width, _settings.height};
    // The preferred size is always passed on; the asked one only when the size was explicitly
    // requested, so that PlaceWindow can tell the two apart.
    if (_settings.sizeAsked) inputs.askedSize = glm::ivec2(_settings.width, _settings.height);
    inputs.savedFramePosition = _framePosition;
    inputs.savedSize = _savedSize;
    inputs.borders = Borders();
    // The primary display first.
    for (int i = 0, count = SDL_GetNumVideoDisplays(); i < count; ++i) {
        SDL_Rect bounds{};
        // Usable bounds leave out taskbars and docks. A display that cannot be read or is empty is
        // skipped.
        if (SDL_GetDisplayUsableBounds(i, &bounds) == 0 && bounds.w > 0 && bounds.h > 0)
            inputs.displays.push_back({{bounds.x, bounds.y}, {bounds.w, bounds.h}});
    }
    const WindowPlacement placement = PlaceWindow(inputs);
    _width = placement.size.x;
    _height = placement.size.y;
    _framePosition = placement.framePosition;
    SDL_SetWindowSize(_window, _width, _height);
    // SDL positions the window's content, while the placement is that of the outer frame: a frame
    // at (100, 100) with a left border of 8 and a top one of 30 puts the content at (108, 130).
    SDL_SetWindowPosition(_window, placement.framePosition.x + inputs.borders.left,
                          placement.framePosition.y + inputs.borders.top);
    SDL_ShowWindow(_window);
    // Under X11 the decorations are known only once the window manager has framed the window.
    const WindowBorders known = inputs.borders;
    // With no borders reported, the content now sits where the frame should be. The target is kept
    // and NewFrame corrects it once the borders are known, trying for 30 frames.
    if (known.top == 0 && known.left == 0) {
        _pendingFrame = placement.framePosition;
        _settleFrames = 30;
    }
}

// Moves the window once, as soon as borders appear, and then forgets the target, so a later move
// by the user is not undone. A window that never gets any borders is left alone when the count
// runs out.
void SdlPlatform::SettlePlacement() {
    if (!_pendingFrame || !_window) return;
    const WindowBorders borders = Borders();
    if (borders.top != 0 || borders.left != 0) {
        SDL_SetWindowPosition(_window, _pendingFrame->x + borders.left, _pendingFrame->y + borders.top);
        _pendingFrame.reset();
        return;
    }
    if (--_settleFrames <= 0) _pendingFrame.reset();
}

void SdlPlatform::RememberPlacement() {
    int x = 0, y = 0;
    SDL_GetWindowPosition(_window, &x, &y);
    SDL_GetWindowSize(_window, &_width, &_height);
    const WindowBorders borders = Borders();
    // The reverse of placing: content at (108, 130) with borders 8 and 30 is stored as (100, 100).
    // Storing the content's position would make the window creep by its borders at every start.
    _framePosition = glm::ivec2(x - borders.left, y - borders.top);
}

void SdlPlatform::SaveWindowPreferences() const {
    if (_settings.preferencesDirectory.empty() || _settings.hidden || _width <= 0 || _height <= 0) return;
    const glm::ivec2 frame = _framePosition.value_or(glm::ivec2(0));
    const nlohmann::json json = {{"x", frame.x}, {"y", frame.y}, {"width", _width}, {"height", _height}};
    const std::string text = json.dump() + "\n";
    // A failed save costs only the remembered placement, so it is logged and shutdown goes on.
    if (const auto result = Engine::AtomicFile::Write(_settings.preferencesDirectory / WindowFileName, text); !result)
        Engine::Log::Warning("window placement not remembered: " + result.error);
}

// Can be called more than once, as the destructor does after an explicit call: each handle is
// cleared once released. The fence goes while its context still exists, the context before its
// window, and SDL's subsystems last.
void SdlPlatform::Shutdown() {
    if (_window) SaveWindowPreferences();
    _fence.reset();
    _glReady = false;
    if (_context) SDL_GL_DeleteContext(_context);
    _context = nullptr;
    if (_window) SDL_DestroyWindow(_window);
    _window = nullptr;
    if (_sdlStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    _sdlStarted = false;
}

}  // namespace Quillo::Render
