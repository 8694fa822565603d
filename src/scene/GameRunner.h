// Drives the real scene without a window at a fixed frame time: loads it, starts runs, plays them out.
#pragma once

#include <memory>

#include "engine/Ref.h"
#include "engine/Scene.h"
#include "scene/SceneAssets.h"
#include "scene/SceneBuilder.h"
#include "scene/SceneOptions.h"

namespace Quillo::Session {
class SessionStateProvider;
class SessionPointsCounter;
}  // namespace Quillo::Session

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
    };

    GameRunner(SceneAssets& assets, SceneOptions options, std::uint64_t seed);

    // Builds the scene and plays its first frame, which initialises the first run.
    void Load();
    // Starts the initialised run (the camera fly-in stands in for this until it exists).
    void StartRun();
    // Plays frames until the run ends (plus a second for the game-over wait and a timed save),
    // or for at most maxGameSeconds worth of frames.
    RunSummary PlayUntilEnd(double maxGameSeconds);
    // Reloads the scene at the end of a frame; the next frame initialises a fresh run.
    void Reload();
    void Tick() { _scene.Tick(FrameSeconds); }
    // Tells every component the application quits, writes what the save store still holds and waits for the
    // writer; the store's OldSavesInFile and LastSaveError then tell whether the progress reached the file.
    void Quit();

    Engine::Scene& GetScene() { return _scene; }
    Session::SessionStateProvider& Provider();
    Session::SessionPointsCounter& PointsCounter();
    double GameSeconds() const { return _scene.GetTime().Now(); }

private:
    SceneBuilder _builder;
    Engine::Scene _scene;
    // Looked up once per scene load, not every frame.
    Engine::Ref<Session::SessionStateProvider> _provider;
    Engine::Ref<Session::SessionPointsCounter> _pointsCounter;
};

}  // namespace Quillo::SceneSetup
