// The keyboard focus over a small panel: reading order, tab and arrow moves, pressing, and the frame.
#include <gtest/gtest.h>

#include <vector>

#include "UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiDrawList.h"

using namespace Quillo::Engine;
using namespace Quillo::Engine::Ui;

namespace {

// A panel laid out (canvas y up)          a   b
//                                          c   d      (c a little lower than d: still one row)
//                                          wide
// with an inactive and a switched-off button that the focus skips.
class FocusNavigatorTest : public Testing::UiSceneFixture {
protected:
    void SetUp() override {
        UiSceneFixture::SetUp();
        panel = &Box("Panel", {0, 0}, {1080, 1920}).GetGameObject();
        // Made out of reading order on purpose.
        d = &Widget<Button>(*panel, "D", {600, 1200}, {300, 200});
        wide = &Widget<Button>(*panel, "Wide", {100, 800}, {800, 200});
        a = &Widget<Button>(*panel, "A", {100, 1500}, {300, 200});
        c = &Widget<Button>(*panel, "C", {100, 1170}, {300, 200});
        b = &Widget<Button>(*panel, "B", {600, 1500}, {300, 200});
        Widget<Button>(*panel, "Hidden", {100, 400}, {300, 200}).GetGameObject().SetActive(false);
        Widget<Button>(*panel, "Off", {600, 400}, {300, 200}).SetInteractable(false);
        other = &Box("Other", {0, 0}, {1080, 1920}).GetGameObject();
        Widget<Button>(*other, "Elsewhere", {100, 100}, {300, 200});
        frame = &canvas->GetGameObject().CreateChild("Frame");
        focus = &frame->AddComponent<FocusNavigator>();
        focus->SetRoot(panel);
    }
    const GameObject& Outline() const { return *frame->FindChild("Outline"); }

    GameObject* panel = nullptr;
    GameObject* other = nullptr;
    GameObject* frame = nullptr;
    FocusNavigator* focus = nullptr;
    Button *a = nullptr, *b = nullptr, *c = nullptr, *d = nullptr, *wide = nullptr;
};

TEST_F(FocusNavigatorTest, TabGoesInReadingOrderAndWrapsBothWays) {
    EXPECT_EQ(focus->Focusables(), (std::vector<Button*>{a, b, c, d, wide}));
    EXPECT_EQ(focus->Focused(), nullptr);
    std::vector<Button*> visited;
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(focus->Next());
        visited.push_back(focus->Focused());
    }
    EXPECT_EQ(visited, (std::vector<Button*>{a, b, c, d, wide, a}));
    ASSERT_TRUE(focus->Previous());
    EXPECT_EQ(focus->Focused(), wide);
    focus->Clear();
    ASSERT_TRUE(focus->Previous());
    EXPECT_EQ(focus->Focused(), wide) << "backwards from nothing starts at the last";
}

TEST_F(FocusNavigatorTest, ArrowsGoToTheNearestControlThatWay) {
    using D = FocusNavigator::Direction;
    ASSERT_TRUE(focus->Move(D::Down));
    EXPECT_EQ(focus->Focused(), a) << "an arrow with nothing focused starts at the first";
    const struct {
        D direction;
        Button* to;  // none: nothing lies that way, the focus stays
    } moves[] = {{D::Right, b},      {D::Right, nullptr}, {D::Down, d}, {D::Left, c},     {D::Down, wide},
                 {D::Down, nullptr}, {D::Up, c},          {D::Up, a},   {D::Up, nullptr}, {D::Left, nullptr}};
    Button* at = a;
    for (const auto& move : moves) {
        EXPECT_EQ(focus->Move(move.direction), move.to != nullptr);
        if (move.to) at = move.to;
        EXPECT_EQ(focus->Focused(), at);
    }
}

TEST_F(FocusNavigatorTest, PressingClicksOnlyTheFocusedControl) {
    int aClicks = 0, bClicks = 0;
    a->OnClick.Subscribe([&] { ++aClicks; });
    b->OnClick.Subscribe([&] { ++bClicks; });
    EXPECT_FALSE(focus->PressFocused());
    focus->Next();
    focus->Next();
    EXPECT_TRUE(focus->PressFocused());
    EXPECT_EQ(aClicks, 0);
    EXPECT_EQ(bClicks, 1);
}

TEST_F(FocusNavigatorTest, TheFrameOutlinesTheFocusedControlAndGoesWithTheFocus) {
    Frame();
    EXPECT_FALSE(Outline().ActiveSelf());
    focus->Next();
    Frame();
    ASSERT_TRUE(Outline().ActiveSelf());
    const UiRect rect = frame->GetComponent<RectTransform>()->CanvasRect();
    const UiRect target = a->GetGameObject().GetComponent<RectTransform>()->CanvasRect();
    const float margin = FocusNavigator::Settings{}.margin;
    EXPECT_NEAR(rect.min.x, target.min.x - margin, 0.01f);
    EXPECT_NEAR(rect.min.y, target.min.y - margin, 0.01f);
    EXPECT_NEAR(rect.max.x, target.max.x + margin, 0.01f);
    EXPECT_NEAR(rect.max.y, target.max.y + margin, 0.01f);
    // Drawn: its four bars are among the canvas's visible graphics, after the panel's.
    canvas->Layout();
    int bars = 0;
    for (const auto& visible : canvas->VisibleGraphics())
        if (visible.graphic->GetGameObject().Parent() == &Outline()) ++bars;
    EXPECT_EQ(bars, 4);

    // A control that stops being focusable loses the focus and the frame.
    a->GetGameObject().SetActive(false);
    Frame();
    EXPECT_EQ(focus->Focused(), nullptr);
    EXPECT_FALSE(Outline().ActiveSelf());
}

TEST_F(FocusNavigatorTest, AnotherRootClearsTheFocus) {
    focus->Next();
    focus->SetRoot(panel);
    EXPECT_EQ(focus->Focused(), a) << "the same root keeps it";
    focus->SetRoot(other);
    EXPECT_EQ(focus->Focused(), nullptr);
    EXPECT_FALSE(Outline().ActiveSelf());
    focus->SetRoot(nullptr);
    EXPECT_FALSE(focus->Next());
    EXPECT_FALSE(focus->Move(FocusNavigator::Direction::Up));
}

// A list of ten rows in a view that shows three: moving the focus scrolls the row into view, and rows scrolled
// out of the view are left out of the frame's draw list.
TEST_F(FocusNavigatorTest, FocusScrollsItsRowIntoViewAndHiddenRowsAreNotDrawn) {
    auto& view = Box("View", {0, 0}, {1000, 600});
    view.GetGameObject().AddComponent<Image>();
    auto& scroll = view.GetGameObject().AddComponent<ScrollRect>();
    scroll.SetHorizontal(false);
    auto& content = Box(view.GetGameObject(), "Content", {0, -1400}, {1000, 2000});
    scroll.SetContent(&content);
    std::vector<Button*> rows;
    for (int i = 0; i < 10; ++i)
        rows.push_back(&Widget<Button>(content.GetGameObject(), "Row", {0, 1800.0f - 200.0f * i}, {1000, 200}));
    focus->SetRoot(&view.GetGameObject());
    Frame();
    const auto shows = [&](const Button& row) {
        const UiRect r = row.GetGameObject().GetComponent<RectTransform>()->CanvasRect();
        const UiRect v = scroll.ViewRect();
        return r.min.y >= v.min.y - 0.01f && r.max.y <= v.max.y + 0.01f;
    };
    ASSERT_TRUE(shows(*rows[0]));
    ASSERT_FALSE(shows(*rows[5]));

    for (int i = 0; i < 6; ++i) focus->Next();
    Frame();
    EXPECT_EQ(focus->Focused(), rows[5]);
    EXPECT_TRUE(shows(*rows[5]));
    EXPECT_FALSE(shows(*rows[0]));
    for (int i = 0; i < 5; ++i) focus->Previous();
    Frame();
    EXPECT_EQ(focus->Focused(), rows[0]);
    EXPECT_TRUE(shows(*rows[0])) << "back up: the list scrolls back";

    // Rows 4 to 9 are out of view (row 3 touches its lower edge): switching them off changes nothing drawn.
    UiDrawList list;
    canvas->BuildDrawList(list);
    const std::size_t drawn = list.vertices.size();
    for (std::size_t i = 4; i < rows.size(); ++i) rows[i]->GetGameObject().SetActive(false);
    list.Clear();
    canvas->BuildDrawList(list);
    EXPECT_EQ(list.vertices.size(), drawn);
}

}  // namespace
