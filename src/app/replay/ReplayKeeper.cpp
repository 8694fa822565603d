/*
 * Feeds frames to the writer and hands its whole text to the background file every FramesPerWrite
 * frames. Each hand-over carries a generation number that grows with the frame count, by which
 * Finish can tell whether its own text reached the disk.
 */
#include "app/replay/ReplayKeeper.h"

#include <utility>

namespace Quillo::App::Replay {

ReplayKeeper::ReplayKeeper(const ReplayHeader& header, std::filesystem::path path)
    : _writer(header), _file(std::move(path)) {
    // Generation 1 is the replay before any frame; later ones start above it.
    _file.Submit(_writer.Text(), 1);
}

ReplayKeeper::~ReplayKeeper() {
    // An error found here has nowhere to go; call Finish first to see it.
    if (!_finished) (void)Finish();
}

void ReplayKeeper::Frame(float seconds, const std::vector<Engine::InputEvent>& events, glm::vec2 screenSize,
                         bool focusLost) {
    _writer.Frame(seconds, events, screenSize, focusLost);
    if (_writer.Frames() % FramesPerWrite == 0)
        _file.Submit(_writer.Text(), static_cast<std::uint64_t>(_writer.Frames()) + 1);
}

std::optional<std::string> ReplayKeeper::Finish() {
    _finished = true;
    // Two above the frame count, so it beats a periodic write at the same frame: at 300 frames
    // that was 301, this is 302.
    const auto generation = static_cast<std::uint64_t>(_writer.Frames()) + 2;
    _file.Submit(_writer.Text(), generation);
    _file.WaitUntilIdle();
    if (_file.WrittenGeneration() >= generation) return std::nullopt;
    const auto attempt = _file.LastAttempt();
    return "replay " + _file.Path().string() + " not written" + (attempt ? ": " + attempt->error : "");
}

}  // namespace Quillo::App::Replay
