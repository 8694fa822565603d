// A palette changed mid-run on the real scene recolours what already stands: the sky, the fog, the figure
// and every standing wall.
#include <gtest/gtest.h>

#include "content/ContentLoader.h"
#include "engine/MeshRenderer.h"
#include "engine/RenderSettings.h"
#include "player/PlayerFigureSpawner.h"
#include "player/figures/Figure.h"
#include "player/figures/FigureShard.h"
#include "progression/ColorPalleteChanger.h"
#include "progression/TestSaveStore.h"
#include "scene/GameRunner.h"
#include "walls/Wall.h"
#include "walls/core/SpawnedWallContainer.h"
#include "walls/vfx/WallVFXVisualizer.h"

namespace {

using namespace Quillo;

// Runs the scene for half a second so that a figure and walls are standing, hands the last reward
// palette to the ColorPalleteChanger, and reads the colours back from render settings, shard
// materials and wall visualizers. No frame is ticked between the change and the checks, so the
// recolouring has to be finished when ChangePallete returns.
TEST(PaletteChangeTest, APaletteChangedMidRunRecoloursTheStandingFigureAndWalls) {
    TestSaveStore save;
    SceneSetup::SceneAssets assets{Content::LoadContent(QUILLO_CONTENT_DIR)};
    SceneSetup::GameRunner runner{assets, save.Options(), 3};
    runner.Load();
    runner.StartRun();
    for (int frame = 0; frame < 30; ++frame) runner.Tick();
    Engine::Scene& scene = runner.GetScene();
    const Colors::ColorPallete pallete = assets.GameContent().Palettes.RewardPalettes.back();
    // If both palettes had the same figure colour, the shard checks below would pass without any
    // recolouring.
    ASSERT_NE(pallete.FigureColor(), assets.DefaultColorPallete().FigureColor());

    scene.FindAll<Colors::ColorPalleteChanger>().front()->ChangePallete(pallete);

    const auto* settings = scene.FindAll<Engine::RenderSettings>().front();
    EXPECT_EQ(settings->FogColor(), pallete.FogColor());
    EXPECT_EQ(settings->Skybox()->GetColor(Engine::RenderSettings::SkyTopColorName), pallete.SkyboxFirst());
    Figures::Figure* figure = scene.FindAll<Player::PlayerFigureSpawner>().front()->SpawnedFigure();
    ASSERT_NE(figure, nullptr);
    // An empty list would let the loop pass with nothing checked; the walls get the same guard.
    ASSERT_FALSE(figure->Shards().empty());
    for (const auto& shard : figure->Shards())
        EXPECT_EQ(shard.Get()->GetComponent<Engine::MeshRenderer>()->GetMaterial().GetColor("COLOR_SHAPE"),
                  pallete.FigureColor());
    const auto& walls = scene.FindAll<Walls::Core::SpawnedWallContainer>().front()->Container();
    ASSERT_FALSE(walls.empty());
    for (Walls::Wall* wall : walls) {
        ASSERT_NE(wall->WallVFXVisualizer(), nullptr);
        ASSERT_TRUE(wall->WallVFXVisualizer()->ColorPallete().has_value());
        // Walls are checked by the type of the palette their visualizer holds, not by material
        // colours as the shards are.
        EXPECT_EQ(wall->WallVFXVisualizer()->ColorPallete()->Type(), pallete.Type()) << "wall " << wall->Point();
    }
}

}  // namespace
