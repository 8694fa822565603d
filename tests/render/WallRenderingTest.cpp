// Pixels of walls, holes, outlines, fog and sky, rendered offscreen and checked with a tolerance.
#include <algorithm>

#include "render/RenderFixture.h"

namespace Quillo::Render::Testing {
namespace {

const glm::vec4 Sky{0.1f, 0.2f, 0.9f, 1.0f};
const glm::vec4 Fog{0.1f, 0.2f, 0.9f, 1.0f};
const glm::vec4 PanelGreen{0.1f, 0.8f, 0.1f, 1.0f};
const glm::vec4 BorderRed{1.0f, 0.1f, 0.1f, 1.0f};

// Green clearly ahead of the other channels: a lit panel of the green skin.
bool LooksGreen(const Rgb& c) { return c.g > c.r + 0.2f && c.g > c.b + 0.2f; }
bool LooksRed(const Rgb& c) { return c.r > c.g + 0.3f && c.r > c.b + 0.3f; }

using WallRenderingTest = RenderFixture;

TEST_F(WallRenderingTest, HoleShowsTheSkyPanelItsColourAndTheOutlineTheBorderColour) {
    BuildStage(Sky, Fog);
    AddWall("Cube", {0, 0, 0}, PanelGreen, BorderRed);
    Render();
    // The cube's hole is its 1.6-unit front face, then the margin and the outline band.
    const Rgb centre = PixelAt(glm::vec3(0, 0, 0));
    EXPECT_LT(centre.DistanceTo(Sky), 0.03f) << centre.r << " " << centre.g << " " << centre.b;
    EXPECT_TRUE(LooksGreen(PixelAt(glm::vec3(2.0f, 0.5f, -0.1f))));
    const float band = 0.8f + WallMaterialBinder::HoleMargin + 0.5f * WallMaterialBinder::BorderWidth;
    for (const glm::vec3 point :
         {glm::vec3(band, 0, -0.1f), glm::vec3(-band, 0.3f, -0.1f), glm::vec3(0, band, -0.1f)}) {
        const Rgb border = PixelAt(point);
        EXPECT_TRUE(LooksRed(border)) << point.x << "," << point.y << ": " << border.r << " " << border.g << " "
                                      << border.b;
    }
}

TEST_F(WallRenderingTest, ColourBlindHolesDrawAWhiteLineByTheHoleAndABlackOneByTheLightWall) {
    BuildStage(Sky, Fog);
    AddWall("Cube", {0, 0, 0}, PanelGreen, BorderRed);
    _settings->SetColorBlindHoles(true);
    Render();
    const float edge = 0.8f + WallMaterialBinder::HoleMargin;
    const float width = WallMaterialBinder::BorderWidth;
    const auto at = [](float x) { return glm::vec3(x, 0.2f, -0.1f); };
    const Rgb holeSide = PixelAt(at(edge + 0.35f * width));
    const Rgb wallSide = PixelAt(at(edge + 1.05f * width));
    EXPECT_GT(std::min({holeSide.r, holeSide.g, holeSide.b}), 0.8f)
        << holeSide.r << " " << holeSide.g << " " << holeSide.b;
    EXPECT_LT(std::max({wallSide.r, wallSide.g, wallSide.b}), 0.15f)
        << wallSide.r << " " << wallSide.g << " " << wallSide.b;
    EXPECT_TRUE(LooksGreen(PixelAt(at(edge + 2.2f * width)))) << "the wall beyond the double line";

    _settings->SetColorBlindHoles(false);
    Render();
    EXPECT_TRUE(LooksRed(PixelAt(at(edge + 0.5f * width)))) << "off: the palette's outline again";
}

// The hole is cut from the figure the mask's name gives, else the one the panel's mesh gives; None has none.
TEST_F(WallRenderingTest, APanelsHoleComesFromTheFigureItsMaskOrItsMeshNames) {
    struct Case {
        const char* panelForm;
        const char* maskName;
        bool hole;
    };
    const Case cases[] = {{"Cube", "border/Cube", true},
                          {"Cube", "border/NoSuchForm", true},
                          {"NoSuchForm", "border/Cube", true},
                          {"Cube", "border/None", false},
                          {"NoSuchForm", "skin/Other", false}};
    BuildStage(Sky, Fog);
    // Side by side, far enough for all five to be in view.
    const auto at = [](std::size_t i) { return glm::vec3(-14.0f + 7.0f * static_cast<float>(i), 0.0f, 30.0f); };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        auto& panel = AddWall(cases[i].panelForm, at(i), PanelGreen, BorderRed);
        auto mask = std::make_shared<Engine::Texture>();
        mask->name = cases[i].maskName;
        panel.GetMaterial().SetTexture("BORDER_MASK", mask);
    }
    Render();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const Rgb centre = PixelAt(at(i));
        EXPECT_EQ(centre.DistanceTo(Sky) < 0.03f, c.hole)
            << c.panelForm << " " << c.maskName << ": " << centre.r << " " << centre.g << " " << centre.b;
    }
}

TEST_F(WallRenderingTest, OneWallsHoleNeverCutsAnotherWallsPanel) {
    BuildStage(Sky, Fog);
    AddWall("Cube", {0, 0, 0}, PanelGreen, BorderRed);
    // The far wall's hole sits off to the side, so the near hole looks onto its panel.
    AddWall("Cube", {2.4f, 0, 6}, PanelGreen, BorderRed);
    Render();
    // Through the near hole the far panel is drawn (dimmed, being beyond the next wall), not cut to the sky.
    const Rgb through = PixelAt(glm::vec3(0, 0, 6));
    EXPECT_GT(through.g, Sky.y + 0.08f) << through.r << " " << through.g << " " << through.b;
    // Where the far hole lies behind the near panel, the near panel stays whole.
    const glm::ivec2 farHole = Project({2.4f, 0, 6});
    EXPECT_TRUE(LooksGreen(PixelAt(farHole)));
}

TEST_F(WallRenderingTest, AWallBeyondTheNextSinksIntoTheHazeWhileTheNextStaysClear) {
    // Seen through a hole, a second panel of the same stripes would make the hole look filled.
    BuildStage(Sky, Fog);
    AddWall("Cube", {2.4f, 0, 6}, PanelGreen, BorderRed);
    Render();
    const Rgb alone = PixelAt(glm::vec3(0, 0, 6));
    EXPECT_TRUE(LooksGreen(alone)) << "the next wall is drawn clear";
    AddWall("Cube", {0, 0, 0}, PanelGreen, BorderRed);
    Render();
    const Rgb beyond = PixelAt(glm::vec3(0, 0, 6));
    EXPECT_LT(beyond.DistanceTo(Sky) + 0.25f, alone.DistanceTo(Sky))
        << beyond.r << " " << beyond.g << " " << beyond.b << " against " << alone.r << " " << alone.g << " " << alone.b;
    EXPECT_TRUE(LooksGreen(PixelAt(glm::vec3(2.0f, 0.5f, -0.1f)))) << "the new next wall is clear";
}

TEST_F(WallRenderingTest, AFarWallIsCloserToTheFogColourThanANearOne) {
    const glm::vec4 fog{0.9f, 0.9f, 0.2f, 1.0f};
    BuildStage(fog, fog);
    AddWall("None", {-3.5f, 0, 6}, PanelGreen, BorderRed);
    AddWall("None", {10.0f, 0, 40}, PanelGreen, BorderRed);
    Render();
    const Rgb nearPixel = PixelAt(glm::vec3(-3.0f, 0, 5.8f));
    const Rgb farPixel = PixelAt(glm::vec3(10.0f, 0, 39.8f));
    EXPECT_TRUE(LooksGreen(nearPixel));
    // Half-way into the fog: neither the panel's colour nor the fog's.
    EXPECT_LT(farPixel.DistanceTo(fog) + 0.1f, nearPixel.DistanceTo(fog));
    EXPECT_GT(farPixel.DistanceTo(fog), 0.05f);
}

TEST_F(WallRenderingTest, ChangingTheSkyFogAndFigureColoursChangesThosePixels) {
    BuildStage(Sky, Fog);
    AddWall("None", {30.0f, 0, 50}, PanelGreen, BorderRed);
    auto& figure = AddFigure("Sphere", {0, 0, 0}, {1, 0.5f, 0, 1});
    Render();
    const glm::ivec2 skyPixel{5, 5};
    const glm::ivec2 figurePixel = Project({0, 0, -0.8f});
    const glm::ivec2 farPixel = Project({29.0f, 0, 49.8f});
    const Rgb skyBefore = PixelAt(skyPixel), figureBefore = PixelAt(figurePixel), farBefore = PixelAt(farPixel);

    const glm::vec4 newSky{0.9f, 0.1f, 0.4f, 1.0f};
    _settings->Skybox()->SetColor(Engine::RenderSettings::SkyTopColorName, newSky);
    _settings->Skybox()->SetColor(Engine::RenderSettings::SkyBottomColorName, newSky);
    _settings->SetFogColor({1.0f, 1.0f, 1.0f, 1.0f});
    figure.GetMaterial().SetColor("COLOR_SHAPE", {0.1f, 0.9f, 0.9f, 1});
    Render();
    EXPECT_LT(skyBefore.DistanceTo(Sky), 0.03f);
    EXPECT_LT(PixelAt(skyPixel).DistanceTo(newSky), 0.03f);
    const Rgb figureAfter = PixelAt(figurePixel);
    EXPECT_GT(figureBefore.r, figureBefore.b + 0.3f);
    EXPECT_GT(figureAfter.b, figureAfter.r + 0.3f);
    // The far wall's fog now leans to the new sky and the white fog tint.
    const Rgb farAfter = PixelAt(farPixel);
    EXPECT_GT(farAfter.r, farBefore.r + 0.1f);
}

// The panel is cut to its frame's inner edge: a rhombus or circle frame leaves the square's corners open.
TEST_F(WallRenderingTest, ARhombusOrCircleFrameClipsThePanelCornersARectangleOneDoesNot) {
    const struct {
        const char* frame;
        bool cornerOpen;
    } cases[] = {{"frame/Rectangle", false}, {"frame/Rhombus", true}, {"frame/Circle", true}};
    BuildStage(Sky, Fog, -12.0f, 90.0f);
    const auto at = [](std::size_t i) { return glm::vec3(-7.0f + 7.0f * static_cast<float>(i), 0.0f, 0.0f); };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        auto& panel = AddWall("Cube", at(i), PanelGreen, BorderRed);
        auto& frame = panel.GetGameObject().Parent()->CreateChild("Frame");
        frame.AddComponent<Engine::MeshRenderer>(
            cases[i].frame, std::make_shared<Engine::Material>(Engine::RenderContract::ShaderKind::WallFrame));
    }
    Render();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_TRUE(LooksGreen(PixelAt(at(i) + glm::vec3(2.0f, 0.0f, -0.1f)))) << cases[i].frame;
        const Rgb corner = PixelAt(at(i) + glm::vec3(2.8f, 2.8f, -0.1f));
        EXPECT_EQ(corner.DistanceTo(Sky) < 0.03f, cases[i].cornerOpen)
            << cases[i].frame << ": " << corner.r << " " << corner.g << " " << corner.b;
    }
}

// A wall the camera is about to pass is cut away within the fade distance and drawn beyond it, where it is near
// enough to need the cut and where it is not.
TEST_F(WallRenderingTest, AWallWithinTheFadeDistanceIsCutAwayAroundTheCamera) {
    BuildStage(Sky, Fog, -5.0f);
    const float fade = WallMaterialBinder::WallNearFade;
    // The panel's face stands a little nearer than the fade distance: its middle is gone, its corners stay.
    auto& wall = *AddWall("None", {0, 0, -5.0f + fade - 0.3f}, PanelGreen, BorderRed).GetGameObject().Parent();
    Render();
    const Rgb middle = PixelAt(glm::ivec2(Width / 2, Height / 2));
    EXPECT_LT(middle.DistanceTo(Sky), 0.03f) << middle.r << " " << middle.g << " " << middle.b;
    EXPECT_TRUE(LooksGreen(PixelAt(glm::ivec2(8, 8))));

    // Just beyond the fade distance nothing is cut.
    wall.GetTransform().SetPosition({0, 0, -5.0f + fade + 0.2f});
    Render();
    EXPECT_TRUE(LooksGreen(PixelAt(glm::ivec2(Width / 2, Height / 2))));
}

class WallRenderingGlesTest : public RenderFixture {
protected:
    void SetUp() override { OpenContext(true); }
};

TEST_F(WallRenderingGlesTest, AnEsContextDrawsTheHoleToo) {
    const auto* version = reinterpret_cast<const char*>(_platform.Gl()->GetString(GL_VERSION));
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(std::string(version).rfind("OpenGL ES 3", 0), 0u) << version;
    BuildStage(Sky, Fog);
    AddWall("Cube", {0, 0, 0}, PanelGreen, BorderRed);
    Render();
    EXPECT_LT(PixelAt(glm::vec3(0, 0, 0)).DistanceTo(Sky), 0.03f);
    EXPECT_TRUE(LooksGreen(PixelAt(glm::vec3(2.0f, 0.5f, -0.1f))));
}

}  // namespace
}  // namespace Quillo::Render::Testing
