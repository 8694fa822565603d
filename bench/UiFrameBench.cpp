// The cost of the UI of one frame: a full screen of about 60 widgets laid out, hit by the pointer and drawn.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace {

using namespace Quillo::Engine;
using namespace Quillo::Engine::Ui;

RectTransform& Box(GameObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    auto& rect = parent.CreateChild(name).AddComponent<RectTransform>();
    rect.SetAnchors(anchor, anchor);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
}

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
        auto& tab = Box(canvas, "Tab", {0, 1}, {180.0f + 240.0f * static_cast<float>(i), -420}, {220, 90});
        tab.GetGameObject().AddComponent<Image>();
        tab.GetGameObject().AddComponent<Button>();
        Label(tab.GetGameObject(), "TAB " + std::to_string(i), 36).SetColor({0, 0, 0, 1});
    }
    auto& view = Box(canvas, "View", {0.5f, 0.5f}, {0, -150}, {1000, 1200});
    view.GetGameObject().AddComponent<Image>().SetColor({1, 1, 1, 0.05f});
    auto& scroll = view.GetGameObject().AddComponent<ScrollRect>();
    auto& content = view.GetGameObject().CreateChild("Content").AddComponent<RectTransform>();
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, 1700});
    scroll.SetContent(&content);
    auto& grid = content.GetGameObject().AddComponent<GridLayoutGroup>();
    grid.SetColumnCount(3);
    grid.SetCellSize({300, 400});
    grid.SetSpacing({30, 30});
    for (int i = 0; i < 12; ++i) {
        auto& item = content.GetGameObject().CreateChild("Item").AddComponent<RectTransform>();
        item.GetGameObject().AddComponent<Image>().SetColor({0.9f, 0.9f, 1, 1});
        item.GetGameObject().AddComponent<Button>();
        auto& picture = Box(item.GetGameObject(), "Picture", {0.5f, 0.6f}, {0, 0}, {200, 200});
        picture.GetGameObject().AddComponent<Image>().SetRaycastTarget(false);
        auto& name = Box(item.GetGameObject(), "Name", {0.5f, 0}, {0, 50}, {280, 60});
        Label(name.GetGameObject(), "FORM " + std::to_string(i), 34).SetColor({0, 0, 0, 1});
    }
    auto& back = Box(canvas, "Back", {0.5f, 0}, {0, 120}, {400, 120});
    back.GetGameObject().AddComponent<Image>();
    back.GetGameObject().AddComponent<Button>();
    Label(back.GetGameObject(), "BACK", 50).SetColor({0, 0, 0, 1});
}

void BM_UiFrame(benchmark::State& state) {
    Scene scene;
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
        events->ProcessInput();
        events->BuildDrawList(list);
        benchmark::DoNotOptimize(list.vertices.data());
        y = y > 1500.0f ? 900.0f : y + 7.0f;
    }
    state.counters["widgets"] = static_cast<double>(widgets);
    state.counters["vertices"] = static_cast<double>(list.vertices.size());
    state.counters["commands"] = static_cast<double>(list.commands.size());
}
BENCHMARK(BM_UiFrame)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
