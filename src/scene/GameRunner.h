// Drives the real scene at a fixed frame time and is the app's one way into it: loads it, starts runs, plays
// them out, and answers what the app asks (the screen, the summary, the run's forms, text input, saving).
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/InputBindings.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/mesh/IconTarget.h"
#include "engine/mesh/MeshCatalogue.h"
#include "forms/InternalForms.h"
#include "scene/SceneAssets.h"
#include "scene/SceneBuilder.h"
#include "scene/SceneOptions.h"
#include "session/RestartRequest.h"
#include "ui/UIScreenSwitcher.h"

namespace Quillo::Session {
class SessionStateProvider;
class SessionPointsCounter;
}  // namespace Quillo::Session
namespace Quillo::Analytics {
class AnalyticsManager;
class LocalSdks;
}  // namespace Quillo::Analytics
namespace Quillo::Statistics {
class SessionSummaryCollector;
}
namespace Quillo::Engine::Ui {
class EventSystem;
}

namespace Quillo::SceneSetup {

class GameRunner {
public:
    static constexpr float FrameSeconds = 1.0f / 60.0f;
    using Screen = UI::UIScreenSwitcher::UIScreens;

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

    // A wall standing ahead of the figure: its number, where it stands and the form of its hole.
    struct StandingWall {
        int point = 0;
        float z = 0.0f;
        Forms::InternalForms form = Forms::InternalForms::None;
    };

    // The content folder's catalogues, or the one line that says why they cannot be used.
    struct LoadedContent {
        std::optional<Content::GameContent> content;
        std::string problem;
    };
    static LoadedContent LoadContent(const std::optional<std::filesystem::path>& contentDirectory);
    // The form's name as traces and summaries print it ("Cube", "None"...).
    static std::string_view FormName(Forms::InternalForms form) { return Forms::ToString(form); }
    // Every form record of the catalogue, start forms first: the pictures the screens show.
    static std::vector<Forms::InternalFormModel*> FormRecords(Content::GameContent& content);
    // Gives every record whose form has a figure mesh in the catalogue its two pictures, still without pixels
    // ("icon/<Form>" the front view, "icon3d/<Form>" the turned one), and returns them for the renderer to paint,
    // in the records' order. Records of forms without a mesh keep none.
    static std::vector<Engine::IconTarget> FormIcons(Content::GameContent& content, Engine::MeshCatalogue& meshes);

    // With options.simulatedNow the scene reads a simulated wall clock that starts there and advances with
    // the frames, so one seed and one start give one run, mission replacements included. With
    // localSdksDirectory the runner starts the local SDK stand-ins, which write analytics.jsonl there and
    // serve every scene it loads.
    GameRunner(SceneAssets& assets, SceneOptions options, std::uint64_t seed,
               const std::optional<std::filesystem::path>& localSdksDirectory = std::nullopt);
    ~GameRunner();
    GameRunner(const GameRunner&) = delete;
    GameRunner& operator=(const GameRunner&) = delete;

    // The live key table every scene's screens and the window's fullscreen key read at each press; a change
    // takes effect from the next key press. Defaults until the app loads the player's table into it.
    Engine::InputBindings& KeyBindings() { return _keyBindings; }

    // Builds the scene and plays its first frame, which initialises the first run.
    void Load();
    // Presses play once the menu shows (the control counts the attempt) and plays the camera's fly-in until the
    // run has started.
    void StartRun();
    // Queues a key press (a portable key name) for the next frame's input; a letter or digit is typed too.
    void PressKey(const std::string& key);
    // Queues a press of the action's main key in the live table; nothing when no key triggers it.
    void PressAction(Engine::InputAction action);
    // The visible panel, or none.
    std::optional<Screen> CurrentScreen();
    // Pauses a flying run (the gameplay panel showing) as the pause control would; elsewhere nothing.
    void PauseRun();
    // Whether an input field has the focus, so the platform should deliver typed text.
    bool WantsTextInput();
    // The run's set of forms, in the set's order, and the walls standing ahead.
    std::vector<Forms::InternalForms> RunForms();
    std::vector<StandingWall> StandingWalls();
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
    // writer; the stores' ProgressNotSaved then tells whether the progress reached the file.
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
    // Declared before the builder, whose options point at them.
    Engine::InputBindings _keyBindings = Engine::InputBindings::Defaults();
    // The game-over restart's wish to fly straight into the next run, kept across the reload.
    Helpers::RestartRequest _restartRequest;
    std::unique_ptr<Analytics::LocalSdks> _localSdks;
    SceneBuilder _builder;
    SceneStores _stores;
    Engine::Scene _scene;
    // Looked up once per scene load, not every frame.
    Engine::Ref<Session::SessionStateProvider> _provider;
    Engine::Ref<Session::SessionPointsCounter> _pointsCounter;
    Engine::Ref<UI::UIScreenSwitcher> _switcher;
    Engine::Ref<Analytics::AnalyticsManager> _analytics;
    Engine::Ref<Statistics::SessionSummaryCollector> _statistics;
    Engine::Ref<Engine::Ui::EventSystem> _eventSystem;
};

}  // namespace Quillo::SceneSetup
