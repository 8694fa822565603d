// Owns what the frame benchmark learns besides its timing loop and prints it: each frame's times and render scale,
// the walls reaching the figure and passing the camera, the time from the process's start to the first frame, and the llvmpipe threads.
#pragma once

#include <chrono>
#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "app/FrameStatistics.h"

namespace Quillo::SceneSetup {
class GameRunner;
}

namespace Quillo::App {

class BenchReport {
public:
    // mainStarted: the first moment of main, where the first frame is timed from: the dynamic loader's work before
    // it is about a millisecond, while the kernel's start time of the process comes in 10 ms ticks (and is printed
    // beside it).
    explicit BenchReport(std::chrono::steady_clock::time_point mainStarted) : _mainStarted(mainStarted) {}

    // One timed frame, after it has been drawn: its wall-clock and main-thread CPU times and the world's scale.
    void Frame(SceneSetup::GameRunner& runner, double frameMs, double cpuMs, float renderScale);

    struct Drawing {
        int width = 0;
        int height = 0;
        int draws = 0;
        std::size_t particles = 0;
        bool automaticScale = false;
    };
    // Notes the resident size (now and its peak) after the last frame, while the run is still under way, as the
    // empty window's baseline measures its own with the window open; Print reports it.
    void NoteMemory();
    // The first line as it always was (scripts read it), then the approaches, the budget and the set-up.
    void Print(std::ostream& out, const Drawing& drawing) const;

    // Milliseconds since the kernel started this process (its start time in /proc/self/stat, in clock ticks since
    // boot, against CLOCK_BOOTTIME); none when that cannot be read.
    static std::optional<double> MillisecondsSinceExec();
    // LP_NUM_THREADS as set, or "unset".
    static std::string LlvmpipeThreads();
    // The numbers of the walls still ahead of the figure (the first view focus; none: every wall) and of those
    // still ahead of the camera that draws (none: the renderer's view behind the figure).
    struct WallsAhead {
        std::vector<int> ofFigure;
        std::vector<int> ofCamera;
    };
    static WallsAhead WallsAheadIn(SceneSetup::GameRunner& runner);

private:
    std::chrono::steady_clock::time_point _mainStarted;
    FrameStatistics _statistics;
    std::vector<double> _cpuMs;
    std::vector<float> _scales;
    double _firstFrameMs = 0.0;
    std::optional<double> _firstFrameSinceExecMs;
    long _residentKilobytes = 0;
    long _peakKilobytes = 0;
};

}  // namespace Quillo::App
