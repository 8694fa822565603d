#include "scene/GameRunner.h"

#include "analytics/AnalyticsManager.h"
#include "analytics/LocalSdks.h"
#include "content/ContentError.h"
#include "content/ContentLoader.h"
#include "engine/RenderContract.h"
#include "engine/SimulatedClock.h"
#include "engine/ui/EventSystem.h"
#include "forms/SessionFormsSettings.h"
#include "progression/SessionSummaryCollector.h"
#include "repository/SaveDataRepository.h"
#include "session/PauseController.h"
#include "session/SessionPointsCounter.h"
#include "session/SessionStateProvider.h"
#include "ui/ResumeCountdown.h"
#include "walls/Wall.h"
#include "walls/constructor/details/WallInternalDetail.h"
#include "walls/core/SpawnedWallContainer.h"

namespace Quillo::SceneSetup {
namespace {

std::unique_ptr<Analytics::LocalSdks> StartLocalSdks(const std::optional<std::filesystem::path>& directory) {
    if (!directory) return nullptr;
    return std::make_unique<Analytics::LocalSdks>(*directory, Analytics::SdkSettings::FromBuild());
}

// The options as the builder reads them: the runner's key table and, when it runs them, its SDK stand-ins.
SceneOptions WithRunnerParts(SceneOptions options, Engine::InputBindings& keys, Analytics::LocalSdks* sdks,
                             Helpers::RestartRequest& restart) {
    options.keyBindings = &keys;
    options.restartRequest = &restart;
    if (sdks) {
        options.publisherAnalytics = &sdks->Publisher();
        options.sdks = sdks->Sdks();
    }
    return options;
}

}  // namespace

GameRunner::LoadedContent GameRunner::LoadContent(const std::optional<std::filesystem::path>& contentDirectory) {
    LoadedContent loaded;
    try {
        loaded.content = Content::LoadContent(contentDirectory.value_or(Content::DefaultContentDirectory()));
    } catch (const Content::ContentError& error) {
        loaded.problem = error.what();
    }
    return loaded;
}

std::vector<Forms::InternalFormModel*> GameRunner::FormRecords(Content::GameContent& content) {
    std::vector<Forms::InternalFormModel*> records;
    for (auto& record : content.Forms.StartForms) records.push_back(&record);
    for (auto& record : content.Forms.RewardForms) records.push_back(&record);
    return records;
}

std::vector<Engine::IconTarget> GameRunner::FormIcons(Content::GameContent& content, Engine::MeshCatalogue& meshes) {
    std::vector<Engine::IconTarget> targets;
    for (auto* record : FormRecords(content)) {
        const std::string name(Forms::ToString(record->InternalForm()));
        const std::string mesh = Engine::RenderContract::FigureMeshName(name);
        const Engine::MeshData* figure = meshes.Find(mesh);
        if (!figure || figure->indices.empty()) continue;
        const auto picture = [&name](const std::string& prefix) {
            auto texture = std::make_shared<Engine::Texture>();
            texture->name = prefix + name;
            return texture;
        };
        auto front = picture("icon/");
        auto turned = picture("icon3d/");
        record->SetIcon(front);
        record->SetIcon3D(turned);
        targets.push_back({mesh, std::move(front), false});
        targets.push_back({mesh, std::move(turned), true});
    }
    return targets;
}

GameRunner::GameRunner(SceneAssets& assets, SceneOptions options, std::uint64_t seed,
                       const std::optional<std::filesystem::path>& localSdksDirectory)
    : _localSdks(StartLocalSdks(localSdksDirectory)),
      _builder(assets, WithRunnerParts(options, _keyBindings, _localSdks.get(), _restartRequest)),
      _stores(options.stores),
      _scene(seed) {
    _scene.SetSimulatesParticles(options.simulateParticles);
    if (options.simulatedNow)
        _scene.SetClock(std::make_unique<Engine::SimulatedClock>(*options.simulatedNow, _scene.GetTime()));
}

GameRunner::~GameRunner() = default;

void GameRunner::Load() {
    _scene.Load([this](Engine::Scene& scene) { _builder.Build(scene); });
    Tick();
}

Session::SessionStateProvider& GameRunner::Provider() {
    if (!_provider) _provider = _scene.FindAll<Session::SessionStateProvider>().front();
    return *_provider;
}

Session::SessionPointsCounter& GameRunner::PointsCounter() {
    if (!_pointsCounter) _pointsCounter = _scene.FindAll<Session::SessionPointsCounter>().front();
    return *_pointsCounter;
}

Analytics::AnalyticsManager* GameRunner::FindAnalyticsManager() {
    if (!_analytics) {
        const auto all = _scene.FindAll<Analytics::AnalyticsManager>();
        if (!all.empty()) _analytics = all.front();
    }
    return _analytics.Get();
}

Statistics::SessionSummaryCollector* GameRunner::FindSummaryCollector() {
    if (!_statistics) {
        const auto all = _scene.FindAll<Statistics::SessionSummaryCollector>();
        if (!all.empty()) _statistics = all.front();
    }
    return _statistics.Get();
}

UI::UIScreenSwitcher* GameRunner::Switcher() {
    if (!_switcher) {
        const auto switchers = _scene.FindAll<UI::UIScreenSwitcher>();
        if (!switchers.empty()) _switcher = switchers.front();
    }
    return _switcher.Get();
}

std::optional<GameRunner::Screen> GameRunner::CurrentScreen() {
    const auto* switcher = Switcher();
    return switcher ? switcher->CurrentScreen() : std::nullopt;
}

void GameRunner::PauseRun() {
    // A resume counting down goes back to the pause panel: the count waits for the player to be back.
    if (CurrentScreen() == Screen::Pause)
        for (auto* countdown : _scene.FindAll<UI::ResumeCountdown>(false)) countdown->Cancel();
    if (CurrentScreen() != Screen::GamePlay) return;
    for (auto* pause : _scene.FindAll<Session::PauseController>(false)) pause->Pause();
}

bool GameRunner::WantsTextInput() {
    // Looked up again only when the scene it lived in has been reloaded.
    if (!_eventSystem) {
        const auto systems = _scene.FindAll<Engine::Ui::EventSystem>(false);
        if (systems.empty()) return false;
        _eventSystem = systems.front();
    }
    return _eventSystem->WantsTextInput();
}

std::vector<Forms::InternalForms> GameRunner::RunForms() {
    std::vector<Forms::InternalForms> forms;
    for (const auto* settings : _scene.FindAll<Configurations::SessionFormsSettings>())
        forms.insert(forms.end(), settings->FormTypes().begin(), settings->FormTypes().end());
    return forms;
}

std::vector<GameRunner::StandingWall> GameRunner::StandingWalls() {
    std::vector<StandingWall> walls;
    for (const auto* container : _scene.FindAll<Walls::Core::SpawnedWallContainer>()) {
        for (const Walls::Wall* wall : container->Container()) {
            const auto* panel = wall->WallInternalDetail();
            walls.push_back({wall->Point(), wall->GetTransform().Position().z,
                             panel ? panel->InternalForm() : Forms::InternalForms::None});
        }
    }
    return walls;
}

void GameRunner::PressKey(const std::string& key) {
    _scene.Input().Push(Engine::KeyEvent{key});
    // A character key also types its character, as a keyboard does: a focused text field takes it, and with
    // none the event system drops it.
    if (key.size() == 1) _scene.Input().Push(Engine::TextEvent{key});
}

void GameRunner::PressAction(Engine::InputAction action) {
    if (const auto key = _keyBindings.MainKey(action)) PressKey(*key);
}

void GameRunner::StartRun() {
    // The menu comes up a moment after the scene loads; the fly-in then takes under a second.
    constexpr int MaxFrames = 600;
    const auto menu = Screen::Menu;
    const auto started = [this] { return Provider().State() == Session::SessionStates::Started; };
    for (int frame = 0; frame < MaxFrames && CurrentScreen() != menu && !started(); ++frame) Tick();
    if (CurrentScreen() == menu) PressAction(Engine::InputAction::Confirm);
    for (int frame = 0; frame < MaxFrames && !started(); ++frame) Tick();
}

GameRunner::RunSummary GameRunner::PlayUntilEnd(double maxGameSeconds) {
    // Counted in frames, not game time, so a frozen time scale cannot keep the loop going.
    const auto maxFrames = static_cast<long long>(maxGameSeconds / FrameSeconds);
    RunSummary summary;
    for (long long frame = 0; frame < maxFrames; ++frame) {
        Tick();
        if (Provider().State() == Session::SessionStates::End) {
            summary.ended = true;
            break;
        }
    }
    summary.points = PointsCounter().Points();
    // The game-over panel waits a second; the timed save writes what the run's end changed.
    const auto gameOver = Screen::GameOver;
    for (int frame = 0; frame < 60 || (frame < 120 && summary.ended && CurrentScreen() != gameOver); ++frame) Tick();
    return CurrentSummary(summary.ended);
}

GameRunner::RunSummary GameRunner::CurrentSummary(bool ended) {
    RunSummary summary;
    summary.ended = ended;
    summary.points = PointsCounter().Points();
    // The end of a run waits for the background save, so the file holds what the summary reports; the changes
    // made while the writer was busy (the timed save waits for it to be idle) are written now.
    if (auto* store = _stores.saveData) {
        if (!store->WaitForWriter()) store->SaveInFile();
        summary.record = store->RecordPoints();
        summary.level = store->Level();
        summary.experience = store->Experience();
    }
    if (const auto* statistics = FindSummaryCollector()) {
        summary.walls = statistics->PassedWallsStatistics().Count;
        summary.soClose = statistics->SoCloseStatistics().Count;
        summary.maxCombo = statistics->MaxComboStatistic().Count;
        summary.missions = statistics->CompleteDailyMissionsStatistic().Count;
        summary.earned = statistics->EarnedExperience();
    }
    return summary;
}

void GameRunner::Reload() {
    _scene.RequestReload();
    Tick();  // the reload happens at the end of this frame
    Tick();  // the fresh scene's first frame initialises its run
}

void GameRunner::Quit() {
    _scene.Quit();
    auto* store = _stores.saveData;
    if (!store) return;
    // A timed save still on its way may already hold every change; only what it lacks is written once more.
    store->WaitForWriter();
    if (store->OldSavesInFile()) store->SaveInFile();
}

}  // namespace Quillo::SceneSetup
