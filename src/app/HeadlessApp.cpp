#include "app/HeadlessApp.h"

#include <chrono>
#include <iomanip>
#include <optional>
#include <ostream>
#include <string>

#include "analytics/JsonLinesPublisherAnalytics.h"
#include "content/ContentError.h"
#include "content/ContentLoader.h"
#include "engine/DataPaths.h"
#include "engine/Scene.h"
#include "forms/SessionFormsSettings.h"
#include "repository/SaveDataRepository.h"
#include "scene/GameRunner.h"
#include "scene/SceneAssets.h"
#include "walls/Wall.h"
#include "walls/constructor/details/WallInternalDetail.h"
#include "walls/core/SpawnedWallContainer.h"

namespace Quillo::App {

namespace {
// A run that the automatic player keeps alive is cut off after this much game time (ten hours).
constexpr double MaxRunGameSeconds = 36000.0;
// The automatic player never misses on its own: without --walls it lets go after this many walls.
constexpr int DefaultAutoWalls = 100;

void PrintStandingWalls(const Engine::Scene& scene, std::ostream& out) {
    for (const auto* settings : scene.FindAll<Configurations::SessionFormsSettings>()) {
        out << "forms:";
        for (const Forms::InternalForms form : settings->FormTypes()) out << ' ' << Forms::ToString(form);
        out << "\n";
    }
    for (const auto* container : scene.FindAll<Walls::Core::SpawnedWallContainer>()) {
        for (const Walls::Wall* wall : container->Container()) {
            const auto* panel = wall->WallInternalDetail();
            out << "wall " << wall->Point() << ": z=" << wall->GetTransform().Position().z
                << " form=" << Forms::ToString(panel ? panel->InternalForm() : Forms::InternalForms::None) << "\n";
        }
    }
}

// Progress the final save could not write is not a success: say so, and exit 1.
int FinalSaveStatus(int exitCode, std::ostream& err) {
    const auto problem = Repository::SaveDataRepository::Instance().ProgressNotSaved();
    if (!problem) return exitCode;
    err << "quillo: " << *problem << "\n";
    return exitCode == 0 ? 1 : exitCode;
}

}  // namespace

int HeadlessApp::RunAutomatic(SceneSetup::SceneAssets& assets, std::ostream& out, std::ostream& err) const {
    const auto started = std::chrono::steady_clock::now();
    Analytics::JsonLinesPublisherAnalytics analytics(
        Analytics::JsonLinesPublisherAnalytics::PathInDataDirectory(Engine::DataPaths::Current().DataDirectory()));
    SceneSetup::SceneOptions sceneOptions;
    sceneOptions.autoPlay = true;
    sceneOptions.autoWallLimit = _options.walls.value_or(DefaultAutoWalls);
    sceneOptions.publisherAnalytics = &analytics;

    SceneSetup::GameRunner runner(assets, sceneOptions, _options.seed);
    runner.Load();
    for (int run = 1; run <= _options.runs; ++run) {
        if (run > 1) runner.Reload();
        runner.StartRun();
        const auto summary = runner.PlayUntilEnd(MaxRunGameSeconds);
        out << "run " << run << ": points=" << summary.points << " record=" << summary.record
            << " level=" << summary.level << " experience=" << summary.experience << (summary.ended ? "" : " ended=no")
            << "\n";
        out.flush();
        if (!summary.ended)
            err << "quillo: warning: run " << run << " did not end within " << MaxRunGameSeconds
                << " s of game time (--walls N ends it)\n";
    }
    runner.Quit();

    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - started;
    err << "simulated " << std::fixed << std::setprecision(1) << runner.GameSeconds() << " s of game time in "
        << std::setprecision(3) << wall.count() << " s\n";
    return 0;
}

int HeadlessApp::Run(std::ostream& out, std::ostream& err) {
    // The stores read these paths on first use, so they are settled before any scene exists.
    Engine::DataPaths::Configure(_options.dataDir ? Engine::DataPaths::InDirectory(*_options.dataDir)
                                                  : Engine::DataPaths::FromEnvironment());
    if (const auto problem = Engine::DataPaths::Current().Prepare()) {
        err << "quillo: " << *problem << "\n";
        return 2;
    }
    // One game per data directory: the lock is held until the process ends.
    if (const auto problem = Engine::DataPaths::Current().Lock()) {
        err << "quillo: " << *problem << "\n";
        return 2;
    }
    if (const auto& problem = Repository::SaveDataRepository::Instance().LoadFailure()) {
        err << "quillo: " << *problem << "\n";
        return 2;
    }

    Content::GameContent content;
    try {
        content = Content::LoadContent(_options.contentDir ? std::filesystem::path(*_options.contentDir)
                                                           : Content::DefaultContentDirectory());
    } catch (const Content::ContentError& error) {
        err << "quillo: " << error.what() << "\n";
        return 2;
    }

    SceneSetup::SceneAssets assets(std::move(content));
    if (!_options.autoPlay) {
        SceneSetup::GameRunner runner(assets, {}, _options.seed);
        runner.Load();
        for (int frame = 1; frame < 60; ++frame) runner.Tick();
        PrintStandingWalls(runner.GetScene(), out);
        runner.Quit();
        return FinalSaveStatus(0, err);
    }
    return FinalSaveStatus(RunAutomatic(assets, out, err), err);
}

}  // namespace Quillo::App
