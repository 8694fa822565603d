// The cost of showing the game-over panel: its summary table built (ten cells fitted to their columns), one
// frame, the draw list, then hidden again and its cells destroyed.
#include <benchmark/benchmark.h>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawList.h"
#include "progression/SessionSummaryCollector.h"
#include "ui/gameover/GameOverPanel.h"

namespace {

using namespace Quillo;

// The scene, canvas and panel are built once, outside the timed loop, so an iteration pays for
// hiding, showing, two ticks and one draw list, not for building the panel itself.
void BM_GameOverShow(benchmark::State& state) {
    Engine::Scene scene;
    // Both pointers are set inside the Load callback and refer to objects the scene holds, so they
    // are usable only while the scene lives.
    Engine::Ui::EventSystem* events = nullptr;
    Engine::GameObject* panel = nullptr;
    scene.Load([&](Engine::Scene& s) {
        auto& root = s.CreateObject("UI");
        events = &root.AddComponent<Engine::Ui::EventSystem>();
        auto& statistics = root.AddComponent<Statistics::SessionSummaryCollector>();
        statistics.PassedWallsStatistics() = {1234, 5678};
        statistics.SoCloseStatistics() = {321, 987};
        auto& canvas = root.CreateChild("Canvas");
        canvas.AddComponent<Engine::Ui::RectTransform>();
        canvas.AddComponent<Engine::Ui::Canvas>();
        panel = &canvas.CreateChild("GameOverPanel");
        panel->AddComponent<Engine::Ui::RectTransform>().StretchToParent();
        UI::GameOver::GameOverPanelInputs inputs;
        inputs.summaryCollector = &statistics;
        UI::GameOver::BuildGameOverPanel(*panel, inputs, UI::Build::Theme{});
    });
    Engine::Ui::UiDrawList list;
    events->BuildDrawList(list);  // bakes the atlases once
    for (auto _ : state) {
        // Hiding comes first so that SetActive(true) below is a real change on every pass. Without
        // it the panel would stay up and its table would not be built again.
        panel->SetActive(false);
        scene.Tick(1.0f / 60.0f);
        panel->SetActive(true);
        scene.Tick(1.0f / 60.0f);
        events->BuildDrawList(list);
        benchmark::DoNotOptimize(list.vertices.data());
    }
    // Read after the loop, so it describes the list from the last pass, when the panel was
    // showing.
    state.counters["vertices"] = static_cast<double>(list.vertices.size());
}
BENCHMARK(BM_GameOverShow)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
