// A UI toolkit panel drawn through the renderer offscreen: text, a radial fill, a button and a scrolled list
// show where their layout puts them.
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "render/RenderFixture.h"

namespace Quillo::Render::Testing {
namespace {

using namespace Engine::Ui;

// A child placed by its lower-left corner and size in canvas units.
RectTransform& Box(Engine::GameObject& parent, const std::string& name, glm::vec2 min, glm::vec2 size) {
    auto& rect = parent.CreateChild(name).AddComponent<RectTransform>();
    rect.SetAnchors(glm::vec2(0.0f), glm::vec2(0.0f));
    rect.SetPivot(glm::vec2(0.0f));
    rect.SetAnchoredPosition(min);
    rect.SetSizeDelta(size);
    return rect;
}

class UiToolkitRenderingTest : public RenderFixture {
protected:
    const glm::vec4 sky{0.0f, 0.0f, 0.4f, 1.0f};
    const glm::vec4 green{0.0f, 1.0f, 0.0f, 1.0f};
    const glm::vec4 yellow{1.0f, 1.0f, 0.0f, 1.0f};
    const std::array<glm::vec4, 6> rowColors{
        {{1, 0, 0, 1}, {1, 0.5f, 0, 1}, {1, 0, 1, 1}, {0, 1, 1, 1}, {1, 1, 1, 1}, {0.5f, 0.5f, 0.5f, 1}}};

    // A 1024 x 1024 canvas on the 512 x 512 target: canvas units are two pixels each.
    void BuildPanel() {
        _scene.Load([this](Engine::Scene& s) {
            BuildStage(sky, sky);
            auto& root = s.CreateObject("UI");
            events = &root.AddComponent<EventSystem>();
            auto& canvasObject = root.CreateChild("Canvas");
            canvasObject.AddComponent<RectTransform>();
            canvas = &canvasObject.AddComponent<Canvas>();
            canvas->SetReferenceResolution({1024, 1024});

            title = &Box(canvasObject, "Title", {100, 850}, {824, 150}).GetGameObject().AddComponent<Text>();
            title->SetFontSize(120);
            title->SetAlignment(TextAnchor::MiddleCenter);
            title->SetText("<color=#FF0000FF>QUI</color>LLO");

            dial = &Box(canvasObject, "Dial", {100, 500}, {300, 300}).GetGameObject().AddComponent<Image>();
            dial->SetColor(green);
            dial->SetType(Image::Type::Filled);
            dial->SetFillAmount(0.25f);  // from the top, clockwise: the upper right quarter

            auto& buttonObject = Box(canvasObject, "Button", {600, 500}, {300, 150}).GetGameObject();
            buttonObject.AddComponent<Image>().SetColor(yellow);
            button = &buttonObject.AddComponent<Button>();

            auto& view = Box(canvasObject, "View", {600, 100}, {300, 350});
            view.GetGameObject().AddComponent<Image>().SetColor({0, 0, 0, 1});
            scroll = &view.GetGameObject().AddComponent<ScrollRect>();
            auto& content = Box(view.GetGameObject(), "Content", {0, 0}, {0, 600});
            content.SetAnchors({0, 1}, {1, 1});
            content.SetPivot({0, 1});
            content.SetAnchoredPosition({0, 0});
            content.GetGameObject().AddComponent<VerticalLayoutGroup>().SetChildForceExpand(true, false);
            scroll->SetContent(&content);
            for (std::size_t i = 0; i < rowColors.size(); ++i)
                Box(content.GetGameObject(), "Row" + std::to_string(i), {}, {10, 100})
                    .GetGameObject()
                    .AddComponent<Image>()
                    .SetColor(rowColors[i]);
        });
        _scene.Input().SetScreenSize({Width, Height});
        _view->SetUiSource([this](Engine::Scene& scene) {
            EventSystem::BuildSceneDrawList(scene, list);
            return &list;
        });
    }

    // The target pixel at a canvas point.
    Rgb At(glm::vec2 canvasPoint) const {
        const glm::vec2 window = canvas->Map().Apply(canvasPoint);
        return PixelAt(glm::ivec2(window));
    }
    // How many pixels of a canvas rectangle are near a colour.
    int Count(glm::vec2 min, glm::vec2 max, const glm::vec4& color) const {
        int count = 0;
        for (float y = min.y; y < max.y; y += 2.0f)
            for (float x = min.x; x < max.x; x += 2.0f)
                if (At({x, y}).DistanceTo(color) < 0.1f) ++count;
        return count;
    }

    EventSystem* events = nullptr;
    Canvas* canvas = nullptr;
    Text* title = nullptr;
    Image* dial = nullptr;
    Button* button = nullptr;
    ScrollRect* scroll = nullptr;
    UiDrawList list;
};

TEST_F(UiToolkitRenderingTest, APanelDrawsEachWidgetWhereItsLayoutPutsIt) {
    BuildPanel();
    scroll->SetVerticalNormalizedPosition(0.0f);  // scrolled to the bottom: rows 3 to 5 in view, row 2 half
    _scene.Tick(1.0f / 60.0f);
    Render();

    // Text: red letters on the left, white ones on the right, nothing drawn outside its box.
    EXPECT_GT(Count({100, 850}, {512, 1000}, {1, 0, 0, 1}), 50);
    EXPECT_GT(Count({512, 850}, {924, 1000}, {1, 1, 1, 1}), 50);
    EXPECT_EQ(Count({512, 850}, {924, 1000}, {1, 0, 0, 1}), 0);
    EXPECT_EQ(Count({100, 760}, {924, 840}, {1, 1, 1, 1}), 0);

    // The radial fill covers the upper right quarter of its square only.
    EXPECT_LT(At({325, 725}).DistanceTo(green), 0.05f);
    EXPECT_LT(At({175, 725}).DistanceTo(sky), 0.05f);
    EXPECT_LT(At({325, 575}).DistanceTo(sky), 0.05f);
    EXPECT_LT(At({175, 575}).DistanceTo(sky), 0.05f);

    // The button, and its pressed tint while a pointer holds it down.
    EXPECT_LT(At({750, 575}).DistanceTo(yellow), 0.05f);
    Engine::PointerEvent press;
    press.position = canvas->Map().Apply(glm::vec2(750, 575));
    _scene.Input().Push(press);
    _scene.Tick(1.0f / 60.0f);
    Render();
    EXPECT_LT(At({750, 575}).DistanceTo({0.78f, 0.78f, 0.0f, 1.0f}), 0.05f);

    // The list scrolled to its end: the last row at the bottom of the view, row 2 cut off at the view's top,
    // and nothing of the content above the view.
    EXPECT_LT(At({750, 150}).DistanceTo(rowColors[5]), 0.05f);
    EXPECT_LT(At({750, 250}).DistanceTo(rowColors[4]), 0.05f);
    EXPECT_LT(At({750, 350}).DistanceTo(rowColors[3]), 0.05f);
    EXPECT_LT(At({750, 430}).DistanceTo(rowColors[2]), 0.05f);
    EXPECT_LT(At({750, 470}).DistanceTo(sky), 0.05f);
}

TEST_F(UiToolkitRenderingTest, AnOutlinedTextIsRingedInItsEdgeColourAndFadesWithTheText) {
    BuildPanel();
    const glm::vec4 edge{0.0f, 0.0f, 0.0f, 1.0f};
    const glm::vec2 min{100, 850}, max{924, 1000};
    _scene.Tick(1.0f / 60.0f);
    Render();
    ASSERT_EQ(Count(min, max, edge), 0) << "no edge without an outline";

    title->SetOutline(Text::Outline{edge, 6.0f});
    Render();
    EXPECT_GT(Count(min, max, edge), 100);
    // The faces are drawn over the edge, in their own colours.
    EXPECT_GT(Count({100, 850}, {512, 1000}, {1, 0, 0, 1}), 50);
    EXPECT_GT(Count({512, 850}, {924, 1000}, {1, 1, 1, 1}), 50);

    // A text faded out takes its edge with it.
    title->SetText("QUILLO");
    title->SetColor({1, 1, 1, 0});
    Render();
    EXPECT_EQ(Count(min, max, edge), 0);
}

}  // namespace
}  // namespace Quillo::Render::Testing
