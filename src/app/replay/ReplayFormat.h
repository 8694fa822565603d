// Owns the replay file's format: what a replay holds, its version, its limits, and its text encoding line by line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Clock.h"
#include "engine/InputEvent.h"

namespace Quillo::App::Replay {

// A pointer event whose position is in canvas units: origin at the canvas's top left, y down, 1080 across.
struct CanvasPointer {
    int pointerId = 0;
    Engine::PointerPhase phase = Engine::PointerPhase::Down;
    glm::vec2 position{0.0f};
    glm::vec2 wheel{0.0f};
};

// The drawable size from this frame on.
struct ScreenSize {
    int width = 1080;
    int height = 1920;
};

// The window lost the focus before this frame, which pauses a run as the pause control would.
struct FocusLost {};

using ReplayEvent = std::variant<Engine::KeyEvent, CanvasPointer, Engine::TextEvent, ScreenSize, FocusLost>;

struct ReplayFrame {
    float seconds = 0.0f;  // the frame's time step, exactly as the game ticked it
    std::vector<ReplayEvent> events;
    // How many times the frame is played in a row; only frames without events repeat.
    long long repeat = 1;
};

// What decides a game besides its input: the content, the seed, the clock's start, how it was played, and the
// save and preferences it started from.
struct ReplayHeader {
    int version = 0;
    std::string contentHash;
    std::uint64_t seed = 1;
    Engine::ClockTime start{};
    bool autoPlay = false;
    std::optional<int> autoWalls;
    bool randomSwitch = false;
    // The simulated person's parameters as --player takes them; empty: the perfect automatic player.
    std::string player;
    ScreenSize screen;
    // The files' bytes when the game started; none: the file was not there.
    std::optional<std::string> startSave;
    std::optional<std::string> startPreferences;
};

class ReplayFormat {
public:
    static constexpr int Version = 1;
    static constexpr const char* Magic = "quillo-replay";
    // Anything larger is refused before it is parsed.
    static constexpr std::size_t MaxFileBytes = std::size_t{64} * 1024 * 1024;
    // About a day of frames at 60 a second: a file claiming more is refused rather than played for days.
    static constexpr long long MaxFrames = 6'000'000;
    static constexpr std::size_t MaxEventsPerFrame = 1024;
    static constexpr std::size_t MaxTextBytes = 1024;
    static constexpr std::size_t MaxStartFileBytes = std::size_t{4} * 1024 * 1024;

    // The header's lines, each ending in a newline.
    static std::string EncodeHeader(const ReplayHeader& header);
    // One frame: its step line, then one line per event.
    static std::string EncodeFrame(const ReplayFrame& frame);
    // A run of identical frames without events.
    static std::string EncodeIdleFrames(float seconds, long long count);
    static std::string EncodeEnd(long long frames);

    // The step written as the float's bits, so it reads back exactly.
    static std::string StepText(float seconds);
    static std::optional<float> ParseStep(const std::string& text);
    // Bytes as lower-case hex, "-" for none.
    static std::string Hex(const std::string& bytes);
    static std::optional<std::string> Unhex(const std::string& text, std::size_t maxBytes);
    // A finite decimal number as the format writes coordinates.
    static std::string Number(float value);
    static std::optional<float> ParseNumber(const std::string& text);
};

}  // namespace Quillo::App::Replay
