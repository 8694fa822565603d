// The cost of the UI of one frame: a full screen of about 60 widgets laid out, hit by the pointer and drawn.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "progression/ColorPalletePicker.h"
#include "progression/LevelData.h"
#include "progression/RewardData.h"
#include "ui/progress/ProgressBarContainer.h"
#include "ui/progress/ProgressPanel.h"

namespace {

using namespace Quillo::Engine;
using namespace Quillo::Engine::Ui;

// Both anchors take the same point, so the box hangs from one spot of its parent and size is its
// full size, not an addition to the parent's. The returned reference lets the caller go on to the
// new object and add graphics to it.
RectTransform& Box(GameObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    auto& rect = parent.CreateChild(name).AddComponent<RectTransform>();
    rect.SetAnchors(anchor, anchor);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
}

// The text goes on a child stretched over the parent, as parents such as the tabs already carry an
// Image. It is no raycast target, which leaves the pointer to the parent's Image and Button where
// there are any.
Text& Label(GameObject& parent, const std::string& text, float size) {
    auto& rect = parent.CreateChild("Label").AddComponent<RectTransform>();
    rect.StretchToParent();
    auto& label = rect.GetGameObject().AddComponent<Text>();
    label.SetText(text);
    label.SetFontSize(size);
    label.SetAlignment(TextAnchor::MiddleCenter);
    label.SetRaycastTarget(false);
    return label;
}

// A collection-like screen: a title, a level line, a bar, a timer dial, four tabs, a scrolled grid of 12 items
// (each a picture, a name and a button) and a back button: 53 graphics and 17 buttons.
void BuildScreen(GameObject& canvas) {
    // The graphics add up as 6 for the background, two labels, bar, fill and dial, 4 x 2 for the
    // tabs, 1 for the view, 12 x 3 for the items and 2 for the back button: 53.
    auto& background = Box(canvas, "Background", {0.5f, 0.5f}, {0, 0}, {1080, 1920});
    background.GetGameObject().AddComponent<Image>().SetColor({0.1f, 0.1f, 0.2f, 1});
    Label(Box(canvas, "Title", {0.5f, 1}, {0, -120}, {900, 120}).GetGameObject(), "COLLECTION", 80);
    Label(Box(canvas, "Level", {0.5f, 1}, {0, -240}, {900, 60}).GetGameObject(),
          "Level: 3 Exp: 40 <color=#FFD000FF>ExpRem: 60</color>", 40);
    auto& bar = Box(canvas, "Bar", {0.5f, 1}, {0, -320}, {800, 40});
    bar.GetGameObject().AddComponent<Image>().SetColor({0.3f, 0.3f, 0.3f, 1});
    auto& fill = bar.GetGameObject().CreateChild("Fill").AddComponent<RectTransform>();
    fill.StretchToParent();
    fill.SetOffsetMax({-300, 0});
    fill.GetGameObject().AddComponent<Image>().SetColor({0.2f, 0.8f, 0.3f, 1});
    auto& dial = Box(canvas, "Dial", {1, 1}, {-100, -100}, {120, 120}).GetGameObject().AddComponent<Image>();
    dial.SetType(Image::Type::Filled);
    dial.SetFillAmount(0.7f);
    for (int i = 0; i < 4; ++i) {
        // Steps of 240 with a width of 220 leave 20 between neighbours: the tabs sit at 180, 420,
        // 660 and 900.
        auto& tab = Box(canvas, "Tab", {0, 1}, {180.0f + 240.0f * static_cast<float>(i), -420}, {220, 90});
        tab.GetGameObject().AddComponent<Image>();
        tab.GetGameObject().AddComponent<Button>();
        Label(tab.GetGameObject(), "TAB " + std::to_string(i), 36).SetColor({0, 0, 0, 1});
    }
    auto& view = Box(canvas, "View", {0.5f, 0.5f}, {0, -150}, {1000, 1200});
    view.GetGameObject().AddComponent<Image>().SetColor({1, 1, 1, 0.05f});
    auto& scroll = view.GetGameObject().AddComponent<ScrollRect>();
    auto& content = view.GetGameObject().CreateChild("Content").AddComponent<RectTransform>();
    // Anchored along the view's top edge with a top pivot, the content is as wide as the view and
    // extends downwards. Its height of 1700 against the view's 1200 leaves 500 to scroll.
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, 1700});
    scroll.SetContent(&content);
    auto& grid = content.GetGameObject().AddComponent<GridLayoutGroup>();
    // Twelve items in 3 columns make 4 rows: 4 x 400 + 3 x 30 = 1690 high, within the content's
    // 1700, and 3 x 300 + 2 x 30 = 960 wide, within 1000. Change the item count and the content
    // height together.
    grid.SetColumnCount(3);
    grid.SetCellSize({300, 400});
    grid.SetSpacing({30, 30});
    for (int i = 0; i < 12; ++i) {
        // No position or size is set here, since the grid lays its children out.
        auto& item = content.GetGameObject().CreateChild("Item").AddComponent<RectTransform>();
        item.GetGameObject().AddComponent<Image>().SetColor({0.9f, 0.9f, 1, 1});
        item.GetGameObject().AddComponent<Button>();
        auto& picture = Box(item.GetGameObject(), "Picture", {0.5f, 0.6f}, {0, 0}, {200, 200});
        // Leaves the item's own Image, which shares an object with the Button, as the pointer's
        // target.
        picture.GetGameObject().AddComponent<Image>().SetRaycastTarget(false);
        auto& name = Box(item.GetGameObject(), "Name", {0.5f, 0}, {0, 50}, {280, 60});
        Label(name.GetGameObject(), "FORM " + std::to_string(i), 34).SetColor({0, 0, 0, 1});
    }
    auto& back = Box(canvas, "Back", {0.5f, 0}, {0, 120}, {400, 120});
    back.GetGameObject().AddComponent<Image>();
    back.GetGameObject().AddComponent<Button>();
    Label(back.GetGameObject(), "BACK", 50).SetColor({0, 0, 0, 1});
}

// Scene loading and the first draw list stay outside the timed loop, so an iteration covers only
// queueing four pointer events, processing them and rebuilding the list.
void BM_UiFrame(benchmark::State& state) {
    Scene scene;
    // Set inside the Load callback; the scene owns the component, so the pointer is good only
    // while the scene lives.
    EventSystem* events = nullptr;
    scene.Load([&](Scene& s) {
        GameObject& root = s.CreateObject("UI");
        events = &root.AddComponent<EventSystem>();
        GameObject& canvasObject = root.CreateChild("Canvas");
        canvasObject.AddComponent<RectTransform>();
        canvasObject.AddComponent<Canvas>();
        BuildScreen(canvasObject);
    });
    UiDrawList list;
    events->BuildDrawList(list);  // bakes the atlases once
    std::size_t widgets = 0;
    for (Canvas* canvas : events->Canvases()) widgets = canvas->VisibleGraphics().size();
    float y = 900.0f;
    for (auto _ : state) {
        // A finger dragging across the grid: down, two moves, up; then the frame's draw list.
        PointerEvent event;
        event.position = {500.0f, y};
        scene.Input().Push(event);
        event.phase = PointerPhase::Move;
        event.position.y += 20.0f;
        scene.Input().Push(event);
        event.position.y += 20.0f;
        scene.Input().Push(event);
        event.phase = PointerPhase::Up;
        scene.Input().Push(event);
        // Input goes first so that the list shows the grid where this drag left it.
        events->ProcessInput();
        events->BuildDrawList(list);
        // Makes the compiler treat the vertex data as used, so the work cannot be dropped.
        benchmark::DoNotOptimize(list.vertices.data());
        // Starts the next drag 7 further on: 900, 907 and so on to 1502, the first value above
        // 1500, then 900 again. That gives 87 different starts.
        y = y > 1500.0f ? 900.0f : y + 7.0f;
    }
    state.counters["widgets"] = static_cast<double>(widgets);
    state.counters["vertices"] = static_cast<double>(list.vertices.size());
    state.counters["commands"] = static_cast<double>(list.commands.size());
}
BENCHMARK(BM_UiFrame)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// A palette record standing in for every level's reward, with a picture.
class BenchReward : public Quillo::Rewards::IReward {
public:
    // The picture is shared, so the 40 rewards of the ladder keep one texture alive between them.
    BenchReward(int level, std::shared_ptr<const Texture> picture)
        : _level(level), _name("REWARD " + std::to_string(level)), _picture(std::move(picture)) {}
    Quillo::Rewards::RewardType RewardType() const override { return Quillo::Rewards::RewardType::ColorPallete; }
    std::int32_t OpeningLevel() const override { return _level; }
    const std::shared_ptr<const Texture>& Icon() const override { return _picture; }
    const std::shared_ptr<const Texture>& Icon3D() const override { return _picture; }
    const std::string& Name() const override { return _name; }

private:
    int _level;
    std::string _name;
    std::shared_ptr<const Texture> _picture;
};

// The progress panel with a ladder of 41 levels, each with a rewarded picture, shown.
struct ProgressScreen {
    static constexpr int Levels = 41;
    Scene scene;
    EventSystem* events = nullptr;
    Quillo::UI::Progress::ProgressPanel panel;
    // Owns the records that the reward data gets as raw pointers. Each is allocated on its own, so
    // those pointers stay valid while the vector grows.
    std::vector<std::unique_ptr<BenchReward>> rewards;

    ProgressScreen() {
        auto picture = std::make_shared<Texture>();
        picture->width = picture->height = 1;
        picture->rgba = {255, 255, 255, 255};
        std::vector<const Quillo::Rewards::IReward*> records;
        // Starts at 1: level 0 has no reward, which makes 40 rewards for 41 levels.
        for (int level = 1; level < Levels; ++level) {
            rewards.push_back(std::make_unique<BenchReward>(level, picture));
            records.push_back(rewards.back().get());
        }
        scene.Load([&](Scene& s) {
            auto& data = s.CreateObject("Progression");
            auto& levels = data.AddComponent<Quillo::Levels::LevelData>();
            std::vector<Quillo::Levels::LevelInfo> table;
            for (int level = 0; level < Levels; ++level) table.emplace_back(level, level == 0 ? 0 : 100);
            levels.SetLevelInfos(table);
            auto& rewardData = data.AddComponent<Quillo::Rewards::RewardData>();
            rewardData.SetLevelData(&levels);
            rewardData.SetColorPalleteRewards(records);
            auto& picker = data.AddComponent<Quillo::Colors::ColorPalletePicker>();
            GameObject& root = s.CreateObject("UI");
            events = &root.AddComponent<EventSystem>();
            GameObject& canvasObject = root.CreateChild("Canvas");
            canvasObject.AddComponent<RectTransform>();
            canvasObject.AddComponent<Canvas>();
            auto& panelRect = canvasObject.CreateChild("ProgressPanel").AddComponent<RectTransform>();
            panelRect.StretchToParent();
            panel = Quillo::UI::Progress::BuildProgressPanel(panelRect.GetGameObject(), {&levels, &rewardData, &picker},
                                                             Quillo::UI::Build::Theme{});
        });
        // Runs one frame of a sixtieth of a second, so the benchmarks start from a scene that has
        // already ticked.
        scene.Tick(1.0f / 60.0f);
    }
};

void BM_ProgressPanelFrame(benchmark::State& state) {
    ProgressScreen screen;
    UiDrawList list;
    screen.events->BuildDrawList(list);
    std::size_t widgets = 0;
    for (Canvas* canvas : screen.events->Canvases()) widgets = canvas->VisibleGraphics().size();
    float x = 300.0f;
    for (auto _ : state) {
        // A finger dragging the strip sideways, then the frame's draw list.
        PointerEvent event;
        event.position = {x, 1000.0f};
        screen.scene.Input().Push(event);
        event.phase = PointerPhase::Move;
        event.position.x += 30.0f;
        screen.scene.Input().Push(event);
        event.position.x += 30.0f;
        screen.scene.Input().Push(event);
        event.phase = PointerPhase::Up;
        screen.scene.Input().Push(event);
        screen.events->ProcessInput();
        screen.events->BuildDrawList(list);
        benchmark::DoNotOptimize(list.vertices.data());
        // Start positions go 300, 311 and so on to 707, then back to 300: 38 of them, each drag
        // moving 60 to the right.
        x = x > 700.0f ? 300.0f : x + 11.0f;
    }
    state.counters["items"] = static_cast<double>(screen.panel.container->LevelItemsCount());
    state.counters["widgets"] = static_cast<double>(widgets);
    state.counters["vertices"] = static_cast<double>(list.vertices.size());
}
BENCHMARK(BM_ProgressPanelFrame)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// One rebuild of the 41 items, with the end of frame that removes the old ones.
void BM_ProgressRebuild(benchmark::State& state) {
    ProgressScreen screen;
    for (auto _ : state) {
        screen.panel.container->Rebuild();
        // Without this tick the replaced items would pile up from one iteration to the next. Its
        // cost is part of the measured time.
        screen.scene.Tick(1.0f / 60.0f);
    }
    state.counters["items"] = static_cast<double>(screen.panel.container->LevelItemsCount());
}
BENCHMARK(BM_ProgressRebuild)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

// Defines main, which runs the benchmarks registered above; it has to stand outside the namespace
// to be the program's entry point.
BENCHMARK_MAIN();
