/*
 * Runs the game's window on a browser canvas: a WebGL2 context, its size, and input turned into
 * engine events. Init creates the context, loads GL and only then registers the Emscripten
 * callbacks, which carry this object as their user pointer and forward to the On... methods. Those
 * push events or raise signals, and their result says whether the browser's default is kept away.
 * NewFrame follows the canvas's size, which ToDrawable uses for pointer positions, and collects
 * text typed into a hidden field. Shutdown removes the callbacks before it destroys the context.
 */
#include "render/WebPlatform.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/Log.h"
#include "render/CanvasFit.h"
#include "render/DomKeyNames.h"

// clang-format off
// The hidden text field whose focus raises a phone's keyboard; what is typed into it waits in a queue.
EM_JS(void, quillo_text_input, (int on), {
    let field = document.getElementById('quillo-text');
    if (!field) {
        // Made only when the page has no such field; later calls find it by its id.
        field = document.createElement('input');
        field.id = 'quillo-text';
        field.type = 'text';
        field.autocomplete = 'off';
        field.setAttribute('autocapitalize', 'off');
        field.setAttribute('aria-hidden', 'true');
        // One transparent pixel rather than display:none, because an element that is not displayed
        // cannot take the focus.
        field.style.cssText = 'position:fixed;left:0;bottom:0;width:1px;height:1px;opacity:0;border:0;padding:0';
        document.body.appendChild(field);
    }
    if (!field.quilloQueue) {
        // Holds the typed pieces until quillo_take_text joins and empties them, so several inputs
        // between two frames arrive as one text.
        field.quilloQueue = [];
        field.addEventListener('input', () => {
            if (field.value) field.quilloQueue.push(field.value);
            field.value = "";
        });
    }
    if (!field.quilloGesture) {
        // A phone raises its keyboard only for a focus given inside a gesture: the next touch gives it again.
        field.quilloGesture = () => {
            if (field.quilloWanted && document.activeElement !== field) field.focus({preventScroll: true});
        };
        // Added once and left in place; quilloWanted decides whether a touch gives the focus, so
        // turning text input off needs no removal.
        window.addEventListener("touchend", field.quilloGesture, true);
    }
    field.quilloWanted = on !== 0;
    if (on) field.focus({preventScroll: true});
    else field.blur();
});

// The text typed since the last call, UTF-8, owned by the caller; none when there is none.
EM_JS(char*, quillo_take_text, (), {
    const field = document.getElementById('quillo-text');
    if (!field || !field.quilloQueue || field.quilloQueue.length === 0) return 0;
    const text = field.quilloQueue.join("");
    field.quilloQueue.length = 0;
    const size = lengthBytesUTF8(text) + 1;
    const out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
});

// Whether the hidden text field has the focus: its keys then type text through it, not through key events.
EM_JS(int, quillo_text_field_focused, (), {
    const field = document.getElementById('quillo-text');
    return field !== null && document.activeElement === field ? 1 : 0;
});

EM_JS(void, quillo_show_error, (const char* message), {
    const text = UTF8ToString(message);
    const box = document.getElementById('quillo-message');
    if (box) {
        // Set as plain text, so markup in a message is shown as it is written.
        box.textContent = text;
        box.hidden = false;
    }
    console.warn(text);
});
// clang-format on

namespace Quillo::Render {

namespace {

// The pointer is the object given in RegisterCallbacks, which must stay at its address while the
// callbacks are set.
WebPlatform& Self(void* user) { return *static_cast<WebPlatform*>(user); }

// In this and the callbacks below, EM_TRUE has Emscripten prevent the browser's default action.
EM_BOOL KeyCallback(int type, const EmscriptenKeyboardEvent* event, void* user) {
    return Self(user).OnKey(type, event) ? EM_TRUE : EM_FALSE;
}
EM_BOOL MouseCallback(int type, const EmscriptenMouseEvent* event, void* user) {
    return Self(user).OnMouse(type, event) ? EM_TRUE : EM_FALSE;
}
EM_BOOL WheelCallback(int /*type*/, const EmscriptenWheelEvent* event, void* user) {
    return Self(user).OnWheel(event) ? EM_TRUE : EM_FALSE;
}
EM_BOOL TouchCallback(int type, const EmscriptenTouchEvent* event, void* user) {
    return Self(user).OnTouch(type, event) ? EM_TRUE : EM_FALSE;
}
EM_BOOL FocusCallback(int type, const EmscriptenFocusEvent* /*event*/, void* user) {
    Self(user).OnFocus(type == EMSCRIPTEN_EVENT_FOCUS);
    return EM_FALSE;
}
// A hidden page counts as unfocused. Switching tabs may also fire blur, so listeners can hear the
// same state twice.
EM_BOOL VisibilityCallback(int /*type*/, const EmscriptenVisibilityChangeEvent* event, void* user) {
    Self(user).OnFocus(event->hidden == 0);
    return EM_FALSE;
}
// Returning true keeps the default away, which is what lets the browser give the context back.
EM_BOOL LostCallback(int /*type*/, const void* /*reserved*/, void* user) {
    Self(user).OnLost();
    return EM_TRUE;
}
EM_BOOL RestoredCallback(int /*type*/, const void* /*reserved*/, void* user) {
    Self(user).OnRestored();
    return EM_TRUE;
}

void* LoadGl(const char* name) { return emscripten_webgl_get_proc_address(name); }

// The keys whose browser default (scrolling, moving the focus) would fight the game.
bool KeepsDefaultAway(const std::string& name) {
    return name == "space" || name == "up" || name == "down" || name == "left" || name == "right" || name == "tab" ||
           name == "backspace";
}

}  // namespace

WebPlatform::~WebPlatform() { Shutdown(); }

void WebPlatform::ShowError(const std::string& message) { quillo_show_error(message.c_str()); }

// Returns nothing on success, or the reason as text. The settings are stored first because
// NewFrame falls back on their size.
std::optional<std::string> WebPlatform::Init(const PlatformSettings& settings) {
    _settings = settings;
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    // Without an alpha channel the page behind cannot show through where the game writes a low
    // alpha.
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_TRUE;
    attributes.stencil = EM_TRUE;
    attributes.antialias = EM_FALSE;
    attributes.premultipliedAlpha = EM_FALSE;
    // A page screenshot reads the canvas after the frame callback; the check asks for it with ?keep.
    attributes.preserveDrawingBuffer = EM_FALSE;
    attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
    attributes.enableExtensionsByDefault = EM_TRUE;
    // Sizes the canvas before the context exists, so its first drawing buffer already has the
    // right size.
    NewFrame();
    _context = emscripten_webgl_create_context(Canvas, &attributes);
    if (_context <= 0) return std::string("this browser cannot make a WebGL2 context");
    if (emscripten_webgl_make_context_current(_context) != EMSCRIPTEN_RESULT_SUCCESS)
        return std::string("the WebGL2 context cannot be made current");
    // The functions are looked up after the context is current, and the first name reported
    // missing ends the start.
    if (const std::string missing = _gl.Load(&LoadGl); !missing.empty()) return "WebGL2 lacks " + missing;
    // Last, so that no event arrives before GL is usable and a failed start leaves no callback
    // behind.
    RegisterCallbacks();
    return std::nullopt;
}

// Presses, wheel and touches count only on the canvas, but mouse moves and releases are heard on
// the window, so a drag that leaves the canvas still ends. Keys are heard on the window because
// the canvas need not have the focus.
void WebPlatform::RegisterCallbacks() {
    const char* window = EMSCRIPTEN_EVENT_TARGET_WINDOW;
    emscripten_set_keydown_callback(window, this, EM_TRUE, KeyCallback);
    emscripten_set_keyup_callback(window, this, EM_TRUE, KeyCallback);
    emscripten_set_mousedown_callback(Canvas, this, EM_TRUE, MouseCallback);
    emscripten_set_mouseup_callback(window, this, EM_TRUE, MouseCallback);
    emscripten_set_mousemove_callback(window, this, EM_TRUE, MouseCallback);
    emscripten_set_wheel_callback(Canvas, this, EM_TRUE, WheelCallback);
    emscripten_set_touchstart_callback(Canvas, this, EM_TRUE, TouchCallback);
    emscripten_set_touchmove_callback(Canvas, this, EM_TRUE, TouchCallback);
    emscripten_set_touchend_callback(Canvas, this, EM_TRUE, TouchCallback);
    emscripten_set_touchcancel_callback(Canvas, this, EM_TRUE, TouchCallback);
    emscripten_set_blur_callback(window, this, EM_TRUE, FocusCallback);
    emscripten_set_focus_callback(window, this, EM_TRUE, FocusCallback);
    emscripten_set_visibilitychange_callback(this, EM_TRUE, VisibilityCallback);
    emscripten_set_webglcontextlost_callback(Canvas, this, EM_TRUE, LostCallback);
    emscripten_set_webglcontextrestored_callback(Canvas, this, EM_TRUE, RestoredCallback);
}

// A null callback removes the handler from that target. The targets must match those in
// RegisterCallbacks, and a callback added there needs its line here, or it would keep a pointer to
// a dead object.
void WebPlatform::RemoveCallbacks() {
    const char* window = EMSCRIPTEN_EVENT_TARGET_WINDOW;
    emscripten_set_keydown_callback(window, nullptr, EM_TRUE, nullptr);
    emscripten_set_keyup_callback(window, nullptr, EM_TRUE, nullptr);
    emscripten_set_mousedown_callback(Canvas, nullptr, EM_TRUE, nullptr);
    emscripten_set_mouseup_callback(window, nullptr, EM_TRUE, nullptr);
    emscripten_set_mousemove_callback(window, nullptr, EM_TRUE, nullptr);
    emscripten_set_wheel_callback(Canvas, nullptr, EM_TRUE, nullptr);
    emscripten_set_touchstart_callback(Canvas, nullptr, EM_TRUE, nullptr);
    emscripten_set_touchmove_callback(Canvas, nullptr, EM_TRUE, nullptr);
    emscripten_set_touchend_callback(Canvas, nullptr, EM_TRUE, nullptr);
    emscripten_set_touchcancel_callback(Canvas, nullptr, EM_TRUE, nullptr);
    emscripten_set_blur_callback(window, nullptr, EM_TRUE, nullptr);
    emscripten_set_focus_callback(window, nullptr, EM_TRUE, nullptr);
    emscripten_set_visibilitychange_callback(nullptr, EM_TRUE, nullptr);
    emscripten_set_webglcontextlost_callback(Canvas, nullptr, EM_TRUE, nullptr);
    emscripten_set_webglcontextrestored_callback(Canvas, nullptr, EM_TRUE, nullptr);
}

// Called by Init and meant for each frame after it: it brings the drawable in line with the
// canvas's size on the page and the pixel ratio, then passes on typed text.
void WebPlatform::NewFrame() {
    double width = 0.0, height = 0.0;
    if (emscripten_get_element_css_size(Canvas, &width, &height) != EMSCRIPTEN_RESULT_SUCCESS || width < 1.0 ||
        height < 1.0) {
        // A canvas that cannot be measured or is not laid out yet takes the size from the
        // settings.
        width = _settings.width;
        height = _settings.height;
    }
    _cssSize = {width, height};
    const glm::ivec2 fitted = CanvasFit::Drawable(width, height, emscripten_get_device_pixel_ratio());
    // Setting a canvas's size clears it even when the numbers are the same, so it is done only on
    // a change, or before there is a context.
    if (fitted != _drawable || _context == 0) {
        emscripten_set_canvas_element_size(Canvas, fitted.x, fitted.y);
        _drawable = fitted;
    }
    TakeTypedText();
}

// The text is allocated by the script and freed here. It is taken even when text input is off, so
// leftovers are dropped instead of turning up in the next field.
void WebPlatform::TakeTypedText() {
    char* text = quillo_take_text();
    if (text == nullptr) return;
    if (_textInput) Push(Engine::TextEvent{text});
    std::free(text);
}

// Input comes through the registered callbacks, so there is no native event to handle here.
bool WebPlatform::ProcessEvent(const void* /*nativeEvent*/) { return false; }

// One key press can give a text event, a key event or both. Returns true when the browser must not
// act on the key itself.
bool WebPlatform::OnKey(int type, const void* nativeEvent) {
    const auto& event = *static_cast<const EmscriptenKeyboardEvent*>(nativeEvent);
    const std::string domKey = event.key;
    // While the text field has the focus, its own input event carries what is typed; editing keys still count.
    const bool typing = _textInput && quillo_text_field_focused() != 0;
    // The browser names a key by its character or by a word. "a" is one byte and "é" starts with
    // 0xC3, so both are printable; "Enter" is neither.
    const bool printable = domKey.size() == 1 || (!domKey.empty() && static_cast<unsigned char>(domKey[0]) >= 0x80);
    // A shortcut such as Ctrl+V must not type its letter. Shift is left out because the character
    // already reflects it.
    const bool plain = event.ctrlKey == 0 && event.altKey == 0 && event.metaKey == 0;
    // Desktop typing without the field (a hardware keyboard): the key's character is the text.
    if (type == EMSCRIPTEN_EVENT_KEYDOWN && _textInput && !typing && printable && plain)
        Push(Engine::TextEvent{domKey});
    Engine::KeyEvent out;
    out.key = DomKeyNames::KeyName(domKey);
    // A key the table does not name gives no key event, though its character may already have gone
    // out as text.
    if (out.key.empty()) return false;
    out.down = type == EMSCRIPTEN_EVENT_KEYDOWN;
    out.repeat = event.repeat != 0;
    out.alt = event.altKey != 0;
    out.ctrl = event.ctrlKey != 0;
    out.shift = event.shiftKey != 0;
    // The bindings that were set win; the defaults serve until there are some.
    const auto& keys = _keyBindings ? *_keyBindings : _defaultKeys;
    // Repeats are ignored, or holding the key would flip the mode back and forth. The press is
    // used up here, but its release is still pushed below.
    if (out.down && !out.repeat && keys.Triggers(out, Engine::InputAction::ToggleFullscreen)) {
        ToggleFullscreen();
        return true;
    }
    // The default must go ahead here: it puts the character into the field, whose input event
    // queues it.
    if (printable && typing) return false;
    Push(out);
    // While the field is being typed into, keys such as backspace and the arrows must still work
    // in it.
    return KeepsDefaultAway(out.key) && !typing;
}

// Scales page pixels to drawable pixels: on an 800 x 600 canvas with a 1600 x 1200 drawable, (100,
// 50) becomes (200, 100). The lower bound of 1 avoids a division by zero before the first
// measurement.
glm::vec2 WebPlatform::ToDrawable(double cssX, double cssY) const {
    return {static_cast<float>(cssX * _drawable.x / std::max(1.0, _cssSize.x)),
            static_cast<float>(cssY * _drawable.y / std::max(1.0, _cssSize.y))};
}

// The mouse is pointer 0 and only its main button counts. Moves are pushed whether or not it is
// held.
bool WebPlatform::OnMouse(int type, const void* nativeEvent) {
    const auto& event = *static_cast<const EmscriptenMouseEvent*>(nativeEvent);
    const glm::vec2 at = ToDrawable(static_cast<double>(event.targetX), static_cast<double>(event.targetY));
    switch (type) {
        case EMSCRIPTEN_EVENT_MOUSEDOWN:
            if (event.button != 0) return false;
            _mouseDown = true;
            Push(Engine::PointerEvent{0, Engine::PointerPhase::Down, at, {0.0f, 0.0f}});
            // Preventing the default of a press also keeps the browser from moving the focus, so a
            // focused text field keeps it.
            return true;
        case EMSCRIPTEN_EVENT_MOUSEUP:
            // Only a press that began on the canvas ends in the game.
            if (event.button != 0 || !_mouseDown) return false;
            _mouseDown = false;
            Push(Engine::PointerEvent{0, Engine::PointerPhase::Up, at, {0.0f, 0.0f}});
            return false;
        case EMSCRIPTEN_EVENT_MOUSEMOVE:
            Push(Engine::PointerEvent{0, Engine::PointerPhase::Move, at, {0.0f, 0.0f}});
            return false;
        default: return false;
    }
}

bool WebPlatform::OnWheel(const void* nativeEvent) {
    const auto& event = *static_cast<const EmscriptenWheelEvent*>(nativeEvent);
    // One notch of a mouse wheel is about 100 pixels, or 3 lines; the engine's positive is up.
    const double scale = event.deltaMode == DOM_DELTA_PIXEL  ? 1.0 / 100.0
                         : event.deltaMode == DOM_DELTA_LINE ? 1.0 / 3.0
                                                             : 1.0;
    const glm::vec2 at = ToDrawable(static_cast<double>(event.mouse.targetX), static_cast<double>(event.mouse.targetY));
    // Browsers count scrolling down as positive, so y is negated: 100 pixels down gives -1, and 3
    // lines up gives +1.
    Push(Engine::PointerEvent{0,
                              Engine::PointerPhase::Wheel,
                              at,
                              {static_cast<float>(event.deltaX * scale), static_cast<float>(-event.deltaY * scale)}});
    return true;
}

// One event can cover several fingers, each pushed as a pointer of its own with the phase of the
// event.
bool WebPlatform::OnTouch(int type, const void* nativeEvent) {
    const auto& event = *static_cast<const EmscriptenTouchEvent*>(nativeEvent);
    const Engine::PointerPhase phase = type == EMSCRIPTEN_EVENT_TOUCHSTART    ? Engine::PointerPhase::Down
                                       : type == EMSCRIPTEN_EVENT_TOUCHEND    ? Engine::PointerPhase::Up
                                       : type == EMSCRIPTEN_EVENT_TOUCHCANCEL ? Engine::PointerPhase::Cancel
                                                                              : Engine::PointerPhase::Move;
    for (int i = 0; i < event.numTouches; ++i) {
        const EmscriptenTouchPoint& touch = event.touches[i];
        // The event also lists fingers that did not change; pushing those would repeat a Down or
        // lift a finger still on the screen.
        if (!touch.isChanged) continue;
        // Touches count from 1; the browser's identifiers may be large, so they are folded into a small range.
        const int id = 1 + static_cast<int>(static_cast<unsigned long>(touch.identifier) % 1000ul);
        // Identifier 2345 becomes 1 + 345 = 346, and 0 becomes 1, so no touch shares the mouse's
        // 0.
        Push(Engine::PointerEvent{id,
                                  phase,
                                  ToDrawable(static_cast<double>(touch.targetX), static_cast<double>(touch.targetY)),
                                  {0.0f, 0.0f}});
    }
    // The browser's own gestures (scroll, zoom, the mouse events it would make up) stay away from the canvas.
    return true;
}

void WebPlatform::OnFocus(bool focused) { OnFocusChanged.Raise(focused); }

// Reports a loss once until the context is restored. The handle is kept, because the same context
// comes back.
void WebPlatform::OnLost() {
    if (_lost) return;
    _lost = true;
    Engine::Log::Warning("WebGL context lost; the game waits for it to come back");
    OnContextLost.Raise();
}

// A restored context has none of its old textures, buffers or programs, so listeners must make
// them again. It is made current before they are told, so that their GL calls reach it.
void WebPlatform::OnRestored() {
    if (!_lost) return;
    _lost = false;
    emscripten_webgl_make_context_current(_context);
    OnContextRestored.Raise();
}

void WebPlatform::SetTextInput(bool on) {
    // Repeating the same state does nothing, so a caller may set it freely without moving the
    // focus again.
    if (on == _textInput) return;
    _textInput = on;
    quillo_text_input(on ? 1 : 0);
}

void WebPlatform::ToggleFullscreen() {
    EmscriptenFullscreenChangeEvent state;
    // The browser is asked rather than a flag kept, because the player can leave fullscreen
    // without the game, with Escape for one.
    if (emscripten_get_fullscreen_status(&state) == EMSCRIPTEN_RESULT_SUCCESS && state.isFullscreen) {
        emscripten_exit_fullscreen();
        return;
    }
    EmscriptenFullscreenStrategy strategy{};
    strategy.scaleMode = EMSCRIPTEN_FULLSCREEN_SCALE_STRETCH;
    // Leaves the canvas's pixel size alone; NewFrame sees the new page size and sets it.
    strategy.canvasResolutionScaleMode = EMSCRIPTEN_FULLSCREEN_CANVAS_SCALE_NONE;
    strategy.filteringMode = EMSCRIPTEN_FULLSCREEN_FILTERING_DEFAULT;
    // Browsers allow fullscreen only from a gesture; EM_TRUE lets a refused request wait for the
    // next input event.
    emscripten_request_fullscreen_strategy(Canvas, EM_TRUE, &strategy);
}

// May be called again, as the destructor does: a zero context means there is nothing to undo. The
// callbacks go first, so that blurring the field and destroying the context cannot call back into
// this object.
void WebPlatform::Shutdown() {
    if (_context == 0) return;
    RemoveCallbacks();
    SetTextInput(false);
    emscripten_webgl_destroy_context(_context);
    _context = 0;
}

}  // namespace Quillo::Render
