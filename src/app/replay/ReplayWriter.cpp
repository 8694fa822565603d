/*
 * Builds the text of a replay in memory while the game runs. Frame turns each tick into a line of
 * body text or adds it to an open run of idle frames, and Text joins the header, the body, that
 * open run and an end line with the frame count. Nothing reaches the disk until WriteTo is called.
 */
#include "app/replay/ReplayWriter.h"

#include <cmath>
#include <utility>

#include "app/replay/CanvasPoints.h"
#include "engine/AtomicFile.h"

namespace Quillo::App::Replay {

// The screen starts as the header's, so a first frame of that same size records no size change.
ReplayWriter::ReplayWriter(const ReplayHeader& header)
    : _header(ReplayFormat::EncodeHeader(header)), _screen(header.screen) {}

void ReplayWriter::FlushIdle() {
    if (_idleCount == 0) return;
    _body += ReplayFormat::EncodeIdleFrames(_idleStep, _idleCount);
    _idleCount = 0;
}

void ReplayWriter::Frame(float seconds, const std::vector<Engine::InputEvent>& events, glm::vec2 screenSize,
                         bool focusLost) {
    ++_frames;
    ReplayFrame frame{seconds, {}, 1};
    // Rounded to whole pixels, so a change that rounds to the same size records nothing.
    const ScreenSize size{static_cast<int>(std::lround(screenSize.x)), static_cast<int>(std::lround(screenSize.y))};
    if (size.width != _screen.width || size.height != _screen.height) {
        frame.events.emplace_back(size);
        _screen = size;
    }
    if (focusLost) frame.events.emplace_back(FocusLost{});
    // Size and focus loss go ahead of the input of the same frame. Pointers are stored in canvas
    // coordinates, converted with this frame's own screen size.
    for (const auto& event : events) {
        if (const auto* key = std::get_if<Engine::KeyEvent>(&event)) {
            frame.events.emplace_back(*key);
        } else if (const auto* text = std::get_if<Engine::TextEvent>(&event)) {
            frame.events.emplace_back(*text);
        } else if (const auto* pointer = std::get_if<Engine::PointerEvent>(&event)) {
            frame.events.emplace_back(CanvasPointer{pointer->pointerId, pointer->phase,
                                                    CanvasPoints::ToCanvas(pointer->position, screenSize),
                                                    pointer->wheel});
        }
    }
    // A run holds one step for all its frames, so the steps must be exactly equal. Idle steps
    // 0.25, 0.25, 0.5 give a run of two, which is flushed, then a new run of one.
    if (frame.events.empty() && (_idleCount == 0 || _idleStep == seconds)) {
        _idleStep = seconds;
        ++_idleCount;
        return;
    }
    // The run came before this frame, so it has to enter the body first.
    FlushIdle();
    if (frame.events.empty()) {
        _idleStep = seconds;
        _idleCount = 1;
        return;
    }
    _body += ReplayFormat::EncodeFrame(frame);
}

std::string ReplayWriter::Text() const {
    std::string text = _header + _body;
    // The open run goes into the copy only, so the text can be taken in mid-game and recording can
    // go on.
    if (_idleCount > 0) text += ReplayFormat::EncodeIdleFrames(_idleStep, _idleCount);
    return text + ReplayFormat::EncodeEnd(_frames);
}

std::optional<std::string> ReplayWriter::WriteTo(const std::filesystem::path& path) const {
    const auto written = Engine::AtomicFile::Write(path, Text());
    if (written) return std::nullopt;
    return "replay " + path.string() + " not written: " + written.error;
}

}  // namespace Quillo::App::Replay
