// The world drawn below the window's resolution is scaled up over the whole window; the UI stays at full resolution.
#include "render/RenderFixture.h"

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

}  // namespace
}  // namespace Quillo::Render::Testing
