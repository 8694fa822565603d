// Pins how the canvas fits the portrait reference layout to windows of different shapes.
#include <gtest/gtest.h>

#include "UiTestScene.h"

using namespace Quillo::Engine;
using namespace Quillo::Engine::Ui;
using Quillo::Engine::Ui::Testing::UiSceneFixture;

namespace {

struct WindowCase {
    const char* name;
    glm::vec2 window;
    float scale;
    glm::vec2 canvasSize;
    UiRect area;
    float match = 0.0f;  // 0: scale by the width, 1: by the height
};

class CanvasScaling : public UiSceneFixture, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(CanvasScaling, FitsTheReferenceLayoutToTheWindow) {
    const WindowCase& c = GetParam();
    scene.Input().SetScreenSize(c.window);
    canvas->SetMatch(c.match);
    // A full-width bar at the top of the layout.
    RectTransform& bar = Box("Bar", {0, 0}, {0, 100});
    bar.SetAnchors({0, 1}, {1, 1});
    bar.SetPivot({0, 1});
    bar.GetGameObject().AddComponent<Image>();
    canvas->Layout();

    EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4f);
    EXPECT_NEAR(canvas->Size().x, c.canvasSize.x, 0.01f);
    EXPECT_NEAR(canvas->Size().y, c.canvasSize.y, 0.01f);
    EXPECT_NEAR(canvas->WindowArea().min.x, c.area.min.x, 0.01f);
    EXPECT_NEAR(canvas->WindowArea().max.x, c.area.max.x, 0.01f);
    EXPECT_NEAR(canvas->WindowArea().max.y, c.area.max.y, 0.01f);

    // The bar's draw list spans the canvas area's width along the window's top edge.
    UiDrawList list;
    canvas->BuildDrawList(list);
    ASSERT_EQ(list.vertices.size(), 4u);
    EXPECT_NEAR(list.vertices[0].position.x, c.area.min.x, 0.01f);
    EXPECT_NEAR(list.vertices[0].position.y, 0.0f, 0.01f);
    EXPECT_NEAR(list.vertices[2].position.x, c.area.max.x, 0.01f);
    EXPECT_NEAR(list.vertices[2].position.y, 100.0f * c.scale, 0.01f);
    // Nothing is caught outside the canvas area (the letterbox bars).
    EXPECT_EQ(canvas->Raycast({c.area.min.x - 1.0f, 5.0f}), nullptr);
    EXPECT_EQ(canvas->Raycast({c.area.min.x + 1.0f, 5.0f}), &bar.GetGameObject());
}

TEST_P(CanvasScaling, AShadeThatCoversTheWindowReachesIntoTheLetterboxBars) {
    const WindowCase& c = GetParam();
    scene.Input().SetScreenSize(c.window);
    canvas->SetMatch(c.match);
    RectTransform& panel = Box("Panel", {0, 0}, {0, 0});
    panel.SetAnchors({0, 0}, {1, 1});
    panel.GetGameObject().AddComponent<Image>().SetCoversWindow(true);
    UiDrawList list;
    canvas->BuildDrawList(list);
    ASSERT_EQ(list.vertices.size(), 4u);
    EXPECT_NEAR(list.vertices[0].position.x, 0.0f, 0.01f);
    EXPECT_NEAR(list.vertices[0].position.y, 0.0f, 0.01f);
    EXPECT_NEAR(list.vertices[2].position.x, c.window.x, 0.01f);
    EXPECT_NEAR(list.vertices[2].position.y, c.window.y, 0.01f);
    ASSERT_EQ(list.commands.size(), 1u);
    EXPECT_EQ(list.commands[0].clip, glm::vec4(0.0f, 0.0f, c.window.x, c.window.y));
}

INSTANTIATE_TEST_SUITE_P(
    Windows, CanvasScaling,
    ::testing::Values(
        WindowCase{"HalfSizePortrait", {540, 960}, 0.5f, {1080, 1920}, {{0, 0}, {540, 960}}},
        // Wider than the reference: the layout keeps its aspect, centred between empty bars.
        WindowCase{"Landscape", {1920, 1080}, 0.5625f, {1080, 1920}, {{656.25f, 0}, {1263.75f, 1080}}},
        // Taller than the reference: the layout keeps its width and grows taller.
        WindowCase{"TallPhone", {1080, 2400}, 1.0f, {1080, 2400}, {{0, 0}, {1080, 2400}}},
        // Matched by the height, the tall phone's layout is narrower; halfway, it is between.
        WindowCase{"TallPhoneByHeight", {1080, 2400}, 1.25f, {864, 1920}, {{0, 0}, {1080, 2400}}, 1.0f},
        WindowCase{"TallPhoneHalfway", {1080, 2400}, 1.118034f, {965.9834f, 2146.6294f}, {{0, 0}, {1080, 2400}}, 0.5f}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
