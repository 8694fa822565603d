/*
 * Gathers the figures of a benchmark run and prints them as a report. Frame takes the drawn frames
 * one at a time and files their times, scales and the walls still ahead, and the statistics object
 * later splits the times into wall approaches and the rest. NoteMemory has to run before Print,
 * which otherwise shows the memory as 0. The memory and process start come from Linux's /proc, and
 * a reading that fails becomes 0 or none, so the report is still printed.
 */
#include "app/BenchReport.h"

#include <unistd.h>
#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iomanip>
#include <limits>
#include <ostream>
#include <sstream>
#include <utility>
#include <vector>

#include "engine/Camera.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/ViewFocus.h"
#include "render/GameView.h"
#include "scene/GameRunner.h"

namespace Quillo::App {

namespace {

// The resident size now ("VmRSS:") or its peak so far ("VmHWM:"), as the kernel counts them.
long ResidentKilobytes(const std::string& field = "VmRSS:") {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + static_cast<std::ptrdiff_t>(field.size()));
    // Reached when the file cannot be opened or has no such field.
    return 0;
}

void PrintFigures(std::ostream& out, const char* name, const FrameStatistics::Figures& figures) {
    out << name << " " << figures.frames << " frames: p90 " << figures.p90 << " ms, p99 " << figures.p99
        << " ms, worst " << figures.worst << " ms, " << figures.overBudget << " over";
}

}  // namespace

void BenchReport::Frame(SceneSetup::GameRunner& runner, double frameMs, double cpuMs, float renderScale) {
    // No CPU time stored yet marks the first frame, so this test has to come before the push_back
    // below.
    if (_cpuMs.empty()) {
        _firstFrameMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - _mainStarted).count();
        _firstFrameSinceExecMs = MillisecondsSinceExec();
    }
    // One reading of the game clock labels both the frame's time and the walls, so the two can be
    // matched.
    const double gameSeconds = runner.GameSeconds();
    _statistics.AddFrame(gameSeconds, frameMs);
    const auto ahead = WallsAheadIn(runner);
    _statistics.Walls(gameSeconds, ahead.ofFigure, ahead.ofCamera);
    _cpuMs.push_back(cpuMs);
    _scales.push_back(renderScale);
}

void BenchReport::NoteMemory() {
    _residentKilobytes = ResidentKilobytes();
    _peakKilobytes = ResidentKilobytes("VmHWM:");
}

void BenchReport::Print(std::ostream& out, const Drawing& drawing) const {
    const auto all = _statistics.All();
    // The fixed notation with two decimals stays set on the stream, so it holds for the later
    // figures and for PrintFigures too.
    out << std::fixed << std::setprecision(2) << "frames " << all.frames << " at " << drawing.width << "x"
        << drawing.height << ": median " << all.median << " ms, p99 " << all.p99 << " ms, main-thread cpu median "
        << FrameStatistics::Percentile(_cpuMs, 0.5) << " ms/frame, first frame " << _firstFrameMs
        << " ms after start, rss " << _residentKilobytes / 1024 << " MB (peak " << _peakKilobytes / 1024
        << " MB), draws " << drawing.draws << ", particles " << drawing.particles << "\n";
    out << "p90 " << all.p90 << " ms, worst " << all.worst << " ms, " << all.overBudget << " of " << all.frames
        << " frames over " << FrameStatistics::BudgetMs << " ms; ";
    PrintFigures(out, "wall approaches", _statistics.Approaches());
    out << " (" << _statistics.WallsReached() << " walls, from " << FrameStatistics::ApproachSeconds
        << " s before each reaches the figure until it passes the camera); ";
    PrintFigures(out, "between", _statistics.Rest());
    out << "\n";
    float least = 1.0f;
    // Starting at 0 lets the first scale raise it; with no frames both ends stay 1. Scales 0.5 and
    // 0.75 give "0.50 to 0.75".
    float most = _scales.empty() ? 1.0f : 0.0f;
    std::size_t changes = 0;
    for (std::size_t i = 0; i < _scales.size(); ++i) {
        least = std::min(least, _scales[i]);
        most = std::max(most, _scales[i]);
        // Counts steps between neighbouring frames: 1, 0.75, 0.75, 1 makes 2 changes, though only
        // two different scales occur.
        if (i > 0 && _scales[i] != _scales[i - 1]) ++changes;
    }
    out << "LP_NUM_THREADS " << LlvmpipeThreads() << ", render scale " << (drawing.automaticScale ? "auto" : "fixed")
        << " " << (_scales.empty() ? 1.0f : _scales.back()) << " at the end (" << least << " to " << most << ", "
        << changes << " changes";
    // How long it stayed at each scale, from the highest.
    std::vector<std::pair<float, int>> stays;
    for (const float scale : _scales) {
        auto found =
            std::find_if(stays.begin(), stays.end(), [scale](const auto& stay) { return stay.first == scale; });
        // insert may move the vector's storage, so the iterator it returns replaces the old one
        // before the count is raised.
        if (found == stays.end()) found = stays.insert(stays.end(), {scale, 0});
        ++found->second;
    }
    std::sort(stays.begin(), stays.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [scale, frames] : stays) out << "; " << frames << " frames at " << scale;
    out << "), first frame timed from main; ";
    if (_firstFrameSinceExecMs)
        out << *_firstFrameSinceExecMs << " ms after the process's start by the kernel's 10 ms clock\n";
    else
        out << "the process's start unknown\n";
}

std::optional<double> BenchReport::MillisecondsSinceExec() {
    std::ifstream file("/proc/self/stat");
    std::string text;
    if (!std::getline(file, text)) return std::nullopt;
    // The command's name in parentheses may hold spaces: the fields are counted after the last ')'.
    const auto close = text.rfind(')');
    if (close == std::string::npos) return std::nullopt;
    std::istringstream fields(text.substr(close + 1));
    // Fields 3 to 21 come before the start time.
    std::string skipped;
    // Read as strings because field 3, the process state, is a letter. The 19 reads leave the
    // stream at field 22, the start time.
    for (int field = 3; field <= 21; ++field) fields >> skipped;
    unsigned long long startTicks = 0;
    if (!(fields >> startTicks)) return std::nullopt;
    const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    timespec now{};
    if (ticksPerSecond <= 0 || clock_gettime(CLOCK_BOOTTIME, &now) != 0) return std::nullopt;
    const double nowMs = 1000.0 * static_cast<double>(now.tv_sec) + 1e-6 * static_cast<double>(now.tv_nsec);
    // With 100 ticks a second, a start at tick 12345 is 123450 ms after boot; at 123.5 s since
    // boot the result is 50 ms.
    return nowMs - 1000.0 * static_cast<double>(startTicks) / static_cast<double>(ticksPerSecond);
}

std::string BenchReport::LlvmpipeThreads() {
    const char* value = std::getenv("LP_NUM_THREADS");
    return value ? std::string(value) : std::string("unset");
}

BenchReport::WallsAhead BenchReport::WallsAheadIn(SceneSetup::GameRunner& runner) {
    Engine::Scene& scene = runner.GetScene();
    // Minus infinity lies behind every finite z, so without a view focus all standing walls count
    // as ahead of the figure.
    float figureZ = -std::numeric_limits<float>::infinity();
    if (const auto focuses = scene.FindAll<Engine::ViewFocus>(false); !focuses.empty())
        figureZ = focuses.front()->Point().z;
    const auto* camera = Engine::Camera::Drawing(scene);
    const float cameraZ =
        camera ? camera->GetTransform().Position().z : Render::GameView::FallbackView(scene).position.z;
    WallsAhead ahead;
    for (const auto& wall : runner.StandingWalls()) {
        // Ahead means a greater z; a wall exactly level with the figure has already reached it.
        if (wall.z > figureZ) ahead.ofFigure.push_back(wall.point);
        if (wall.z > cameraZ) ahead.ofCamera.push_back(wall.point);
    }
    return ahead;
}

}  // namespace Quillo::App
