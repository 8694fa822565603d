// The world drawn below the window's resolution is scaled up over the whole window; the UI stays at full resolution.
#include <algorithm>
#include <cstdlib>

#include "render/RenderFixture.h"
#include "render/WorldTarget.h"

namespace Quillo::Render::Testing {
namespace {

using WorldTargetRenderingTest = RenderFixture;

void AddQuad(Engine::Ui::UiDrawList& list, glm::vec2 at, glm::vec2 size, glm::vec4 color) {
    const auto base = static_cast<std::uint32_t>(list.vertices.size());
    list.vertices.push_back({at, {0, 0}, color});
    list.vertices.push_back({at + glm::vec2(size.x, 0), {1, 0}, color});
    list.vertices.push_back({at + size, {1, 1}, color});
    list.vertices.push_back({at + glm::vec2(0, size.y), {0, 1}, color});
    list.indices.insert(list.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

TEST_F(WorldTargetRenderingTest, AHalfScaleWorldFillsTheWindowUnderASharpUi) {
    const glm::vec4 sky{0.0f, 0.0f, 1.0f, 1.0f};
    const glm::vec4 green{0.0f, 1.0f, 0.0f, 1.0f};
    BuildStage(sky, sky);
    _settings->SetFogRange(1000.0f, 2000.0f);
    // A figure right of the middle and above it, so a world left unscaled in the lower-left corner misses it.
    const glm::vec3 figureAt{1.2f, 1.2f, 4.0f};
    AddFigure("Cube", figureAt, green);
    // A one-pixel white line down column 101 and a red block from column 111, both at odd pixels, clear of the figure.
    Engine::Ui::UiDrawList list;
    AddQuad(list, {101, 0}, {1, 200}, {1, 1, 1, 1});
    AddQuad(list, {111, 0}, {100, 200}, {1, 0, 0, 1});
    list.commands.push_back({nullptr, false, {}, 0, 12});
    _view->SetUiSource([&list](Engine::Scene&) { return &list; });

    Render();
    ASSERT_EQ(_view->LastRenderScale(), 1.0f);
    const Rgb fullFigure = PixelAt(figureAt);
    ASSERT_LT(fullFigure.DistanceTo(green), 0.6f);

    // Asked for by the player, then forced from outside over the player's choice.
    _settings->SetRenderScale(0.75f);
    Render();
    EXPECT_EQ(_view->LastRenderScale(), 0.75f);
    _view->ForceRenderScale(0.5f);
    // Black first, so nothing of the frames before can pass for the scaled world.
    const GlFunctions& gl = *_platform.Gl();
    _target->Bind();
    gl.ClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    gl.Clear(GL_COLOR_BUFFER_BIT);
    Render();
    EXPECT_EQ(_view->LastRenderScale(), 0.5f);

    // The world covers the window to its far corners and the figure is where it was.
    for (const glm::ivec2 corner : {glm::ivec2(0, 0), glm::ivec2(Width - 1, 0), glm::ivec2(0, Height - 1),
                                    glm::ivec2(Width - 1, Height - 1), glm::ivec2(Width / 2, Height - 1)})
        EXPECT_LT(PixelAt(corner).DistanceTo(sky), 0.05f) << corner.x << "," << corner.y;
    EXPECT_LT(PixelAt(figureAt).DistanceTo({fullFigure.r, fullFigure.g, fullFigure.b, 1.0f}), 0.15f);
    // The UI's edges fall on single pixels, unblurred.
    for (const int y : {10, 100, 190}) {
        EXPECT_LT(PixelAt(glm::ivec2(100, y)).DistanceTo(sky), 0.05f);
        EXPECT_LT(PixelAt(glm::ivec2(101, y)).DistanceTo({1, 1, 1, 1}), 0.02f);
        EXPECT_LT(PixelAt(glm::ivec2(102, y)).DistanceTo(sky), 0.05f);
        EXPECT_LT(PixelAt(glm::ivec2(110, y)).DistanceTo(sky), 0.05f);
        EXPECT_LT(PixelAt(glm::ivec2(111, y)).DistanceTo({1, 0, 0, 1}), 0.02f);
    }
}

TEST_F(WorldTargetRenderingTest, AtFullScaleTheWorldIsCopiedPixelForPixel) {
    BuildStage({0.1f, 0.2f, 0.9f, 1.0f}, {0.1f, 0.2f, 0.9f, 1.0f});
    _settings->Skybox()->SetColor(Engine::RenderSettings::SkyTopColorName, {0.9f, 0.6f, 0.1f, 1.0f});
    AddWall("Cube", {0.3f, 0.2f, 6.0f}, {0.1f, 0.8f, 0.1f, 1.0f}, {1, 0.1f, 0.1f, 1});
    AddFigure("Star", {-0.4f, -0.3f, 2.5f}, {0.9f, 0.9f, 0.1f, 1.0f});
    // The world drawn straight into the window's target, as the reference.
    _target->Bind();
    _view->World().Render(_scene, {0, 0, Width, Height}, GameView::FallbackView(_scene));
    const std::vector<std::uint8_t> straight = _target->ReadPixels();

    Render();
    ASSERT_EQ(_view->LastRenderScale(), 1.0f);
    // Edges, gradient and all: no shift, no blur.
    int worst = 0;
    for (std::size_t i = 0; i < straight.size(); ++i)
        worst = std::max(worst, std::abs(static_cast<int>(straight[i]) - static_cast<int>(_pixels[i])));
    EXPECT_LE(worst, 1);
}

TEST_F(WorldTargetRenderingTest, AScaledWorldNeverShowsTheTexelsBeyondItsCorner) {
    const GlFunctions& gl = *_platform.Gl();
    WorldTarget world(gl, false);
    const Viewport full{0, 0, Width, Height};
    const auto fill = [&gl](const Viewport& area, glm::vec3 color) {
        gl.Enable(GL_SCISSOR_TEST);
        gl.Scissor(area.x, area.y, area.width, area.height);
        gl.ClearColor(color.x, color.y, color.z, 1.0f);
        gl.Clear(GL_COLOR_BUFFER_BIT);
        gl.Disable(GL_SCISSOR_TEST);
    };
    // The target once drawn whole in green, then a smaller world in red at each scale: the green left beyond the
    // world's corner must not bleed into the window's top and right edges.
    _target->Bind();
    ASSERT_TRUE(world.Begin(full, full));
    fill(full, {0, 1, 0});
    world.End(Width, Height);
    for (const float scale : {0.9f, 0.75f, 0.5f}) {
        SCOPED_TRACE(scale);
        const Viewport scaled = WorldTarget::SizeFor(Width, Height, scale);
        _target->Bind();
        ASSERT_TRUE(world.Begin(scaled, full));
        fill(scaled, {1, 0, 0});
        world.End(Width, Height);
        // Made once: a smaller world draws into the same target.
        ASSERT_TRUE(world.Capacity().has_value());
        EXPECT_EQ(world.Capacity()->width, Width);
        EXPECT_EQ(world.Capacity()->height, Height);
        _pixels = _target->ReadPixels();
        for (const glm::ivec2 at : {glm::ivec2(Width - 1, 0), glm::ivec2(0, 0), glm::ivec2(Width / 2, 0),
                                    glm::ivec2(Width - 1, Height / 2), glm::ivec2(Width - 1, Height - 1)})
            EXPECT_LT(PixelAt(at).DistanceTo({1, 0, 0, 1}), 0.02f) << at.x << "," << at.y;
    }
}

}  // namespace
}  // namespace Quillo::Render::Testing
