// Drives the real scene without a window at a fixed frame time: loads it, starts runs, plays them out.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/Ref.h"
#include "engine/Scene.h"
#include "scene/SceneAssets.h"
#include "scene/SceneBuilder.h"
#include "scene/SceneOptions.h"

namespace Quillo::Session {
class SessionStateProvider;
class SessionPointsCounter;
}  // namespace Quillo::Session
namespace Quillo::Analytics {
class AnalyticsManager;
}
namespace Quillo::Statistics {
class SessionSummaryCollector;
}

namespace Quillo::UI {
class UIScreenSwitcher;
}

namespace Quillo::SceneSetup {

class GameRunner {
public:
    static constexpr float FrameSeconds = 1.0f / 60.0f;

    struct RunSummary {
        int points = 0;
        int record = 0;
        int level = 0;
        int experience = 0;
        bool ended = false;  // false when the run hit the time cap
        // The run's statistics, read from the collector after the run has ended.
        int walls = 0;
        int soClose = 0;
        int maxCombo = 0;
        int missions = 0;
        int earned = 0;
    };

    // With options.simulatedNow the scene reads a simulated wall clock that starts there and advances with
    // the frames, so one seed and one start give one run, mission replacements included.
    GameRunner(SceneAssets& assets, SceneOptions options, std::uint64_t seed);

    // Builds the scene and plays its first frame, which initialises the first run.
    void Load();
    // Presses play once the menu shows (the control counts the attempt) and plays the camera's fly-in until the
    // run has started.
    void StartRun();
    // Queues a key press (a portable key name) for the next frame's input.
    void PressKey(const std::string& key);
    // The visible panel, or none.
    std::optional<int> CurrentScreen();
    // Plays frames until the run ends (plus a second for the game-over wait and a timed save),
    // or for at most maxGameSeconds worth of frames.
    RunSummary PlayUntilEnd(double maxGameSeconds);
    // The summary of the run as it stands, once the background save has written it.
    RunSummary CurrentSummary(bool ended);
    // Reloads the scene at the end of a frame, as the game-over restart does but without its control (no
    // analytics); the next frame initialises a fresh run.
    void Reload();
    void Tick() { _scene.Tick(FrameSeconds); }
    // Tells every component the application quits, writes what the save store still holds and waits for the
    // writer; the store's OldSavesInFile and LastSaveError then tell whether the progress reached the file.
    void Quit();

    Engine::Scene& GetScene() { return _scene; }
    Session::SessionStateProvider& Provider();
    Session::SessionPointsCounter& PointsCounter();
    UI::UIScreenSwitcher* Switcher();
    // None in a scene without them.
    Analytics::AnalyticsManager* FindAnalyticsManager();
    Statistics::SessionSummaryCollector* FindSummaryCollector();
    double GameSeconds() const { return _scene.GetTime().Now(); }

private:
    SceneBuilder _builder;
    Engine::Scene _scene;
    // Looked up once per scene load, not every frame.
    Engine::Ref<Session::SessionStateProvider> _provider;
    Engine::Ref<Session::SessionPointsCounter> _pointsCounter;
    Engine::Ref<UI::UIScreenSwitcher> _switcher;
    Engine::Ref<Analytics::AnalyticsManager> _analytics;
    Engine::Ref<Statistics::SessionSummaryCollector> _statistics;
};

}  // namespace Quillo::SceneSetup
