// A wall's effects: palette colours and the special colouring, the glow, the standing particles, the near-miss
// ring's growth in scaled time, and every wall keeping its own materials.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/MeshRenderer.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "walls/vfx/WallVFXVisualizer.h"

namespace {

using namespace Quillo;
using Walls::VFX::WallVFXs;
using Visualizer = Walls::VFX::WallVFXVisualizer;

// One step of a 60 Hz clock in seconds. The timing bounds below are written as multiples of it, so
// they follow if the step is changed.
constexpr float Frame = 1.0f / 60.0f;

// The shade goes into a different channel mix for each colour, so a colour written to the wrong
// material property shows up as a mismatch. Pass neither 0 nor 0.5: at 0 the first five colours
// are all the same black, and at 0.5 the last three are all the same grey, which would hide such a
// swap.
Colors::ColorPallete MakePallete(float shade) {
    Colors::ColorPallete::Values values;
    values.figureColor = {shade, 0.0f, 0.0f, 1.0f};
    values.wallSkinFirst = {0.0f, shade, 0.0f, 1.0f};
    values.wallSkinSecond = {0.0f, 0.0f, shade, 1.0f};
    values.skyboxFirst = {shade, shade, 0.0f, 1.0f};
    values.skyboxSecond = {0.0f, shade, shade, 1.0f};
    values.wallSkinFirstSpecialColor = {shade, 0.5f, 0.5f, 1.0f};
    values.wallSkinSpecialColorSkinSecond = {0.5f, shade, 0.5f, 1.0f};
    values.particleColor = {0.5f, 0.5f, shade, 1.0f};
    return Colors::ColorPallete(values, "palette");
}

// One or more walls whose panels and frames are drawn with one shared material, as templates author them.
class VisualizerScene : public ::testing::Test {
protected:
    // Plain pointers to components that live on the scene's objects; the struct owns nothing.
    struct TestWall {
        Visualizer* visualizer = nullptr;
        Engine::MeshRenderer* panel = nullptr;
        Engine::MeshRenderer* frame = nullptr;  // none: a wall without a frame
        Engine::MeshRenderer* ring = nullptr;
        Engine::ParticleSystem* particles = nullptr;
    };

    // The visualizer gets its parts in two steps: the ring and particles come through the
    // settings, which must be filled before the component is added, while the panel and frame
    // follow through InitializeDetails.
    TestWall AddWall(Engine::Scene& scene, bool withFrame) {
        TestWall wall;
        auto& root = scene.CreateObject("Wall");
        wall.panel = &root.CreateChild("Panel").AddComponent<Engine::MeshRenderer>("panel/Cube", _sharedDetail);
        if (withFrame)
            wall.frame =
                &root.CreateChild("Frame").AddComponent<Engine::MeshRenderer>("frame/Rectangle", _sharedDetail);
        wall.ring = &root.CreateChild("Ring").AddComponent<Engine::MeshRenderer>("ring", _sharedRing);
        wall.particles = &root.CreateChild("Particles").AddComponent<Engine::ParticleSystem>();
        Visualizer::Settings settings;
        settings.staticParticle = wall.particles;
        settings.circleImpulse = wall.ring;
        // Given in bytes but read back from the material as floats: 51 / 255 = 0.2, so the Hide
        // test expects (1.0, 0.2, 0.0, 1.0).
        settings.standardColor = {255, 51, 0, 255};
        wall.visualizer = &root.AddComponent<Visualizer>(settings);
        std::vector<Engine::Ref<Engine::MeshRenderer>> details{wall.panel};
        // A wall without a frame passes a list of one, so no null renderer reaches the visualizer.
        if (wall.frame) details.emplace_back(wall.frame);
        wall.visualizer->InitializeDetails(details);
        return wall;
    }

    void SetUp() override {
        scene.Load([this](Engine::Scene& s) { wall = AddWall(s, true); });
    }

    // Only for a wall built with a frame, since callers dereference both entries.
    std::vector<Engine::MeshRenderer*> Details() const { return {wall.panel, wall.frame}; }
    // Call this and RingThickness only after an impulse has been displayed and ticked. Until then
    // the ring material has no such float, and dereferencing the empty optional is undefined.
    float RingSize() const { return *wall.ring->GetMaterial().GetFloat("SIZE_O"); }
    float RingThickness() const { return *wall.ring->GetMaterial().GetFloat("SIZE_O_THICC"); }

    // A single instance is handed to every panel and frame, so a visualizer that wrote to it
    // directly would recolour all walls at once.
    std::shared_ptr<Engine::Material> _sharedDetail =
        std::make_shared<Engine::Material>(Engine::RenderContract::ShaderKind::WallPanel);
    std::shared_ptr<Engine::Material> _sharedRing =
        std::make_shared<Engine::Material>(Engine::RenderContract::ShaderKind::Ring);
    Engine::Scene scene;
    TestWall wall;
};

TEST_F(VisualizerScene, SpecialColorAfterSetColorsChangesOnlyTheTwoSkinColours) {
    const auto pallete = MakePallete(0.8f);
    wall.visualizer->SetColors(pallete);
    EXPECT_EQ(wall.ring->GetMaterial().GetColor("IMPULSE_COLOR"), pallete.FigureColor());
    wall.visualizer->Display({WallVFXs::SpecialColor});
    for (auto* detail : Details()) {
        const Engine::Material& material = detail->GetMaterial();
        EXPECT_EQ(material.GetColor("COLOR_WALL_COLOR_1_SKIN"), pallete.WallSkinFirstSpecialColor());
        EXPECT_EQ(material.GetColor("COLOR_2_SKIN"), pallete.WallSkinSpecialColorSkinSecond());
        EXPECT_EQ(material.GetColor("COLOR_BORDER"), pallete.FigureColor());
        EXPECT_EQ(material.GetColor("COLOR_SKYBOX_UP"), pallete.SkyboxFirst());
        EXPECT_EQ(material.GetColor("COLOR_SKYBOX_DOWN"), pallete.SkyboxSecond());
    }
    // A later palette overwrites the special colouring with the ordinary skin colours.
    wall.visualizer->SetColors(pallete);
    EXPECT_EQ(wall.panel->GetMaterial().GetColor("COLOR_WALL_COLOR_1_SKIN"), pallete.WallSkinFirst());
}

TEST_F(VisualizerScene, EffectsWithoutAnActionAndAnEmptyListChangeNothing) {
    wall.visualizer->SetColors(MakePallete(0.4f));
    // Held by value rather than by reference, so the checks in the loop compare with the state
    // before any effect was requested.
    const auto before = wall.panel->GetMaterial().Colors();
    const auto floatsBefore = wall.panel->GetMaterial().Floats();
    for (const std::vector<WallVFXs>& effects :
         {std::vector<WallVFXs>{}, {WallVFXs::SharpInvisible, WallVFXs::SmoothInvisible, WallVFXs::Border}}) {
        wall.visualizer->Display(effects);
        wall.visualizer->Hide(effects);
        scene.Tick(Frame);
        EXPECT_EQ(wall.panel->GetMaterial().Colors(), before);
        EXPECT_EQ(wall.panel->GetMaterial().Floats(), floatsBefore);
        EXPECT_FALSE(wall.ring->GetMaterial().GetFloat("SIZE_O").has_value());
        EXPECT_FALSE(wall.particles->IsPlaying());
    }
}

TEST_F(VisualizerScene, DisplayAndHideSwitchGlowParticlesAndTheStandardColour) {
    wall.visualizer->Display({WallVFXs::FormBloom, WallVFXs::StaticParticle});
    EXPECT_TRUE(wall.particles->IsPlaying());
    // An optional without a value never equals a number, so this also fails if the property was
    // not written at all.
    for (auto* detail : Details()) EXPECT_EQ(detail->GetMaterial().GetFloat("EMI_POWER"), 10.0f);
    // Particles are looked for only after time has passed; playing alone is checked before the
    // tick.
    scene.Tick(0.5f);
    EXPECT_FALSE(wall.particles->Particles().empty());

    // SpecialColor was never displayed here, yet hiding it still writes the standard colour to
    // COLOR_WALL on each detail.
    wall.visualizer->Hide({WallVFXs::FormBloom, WallVFXs::StaticParticle, WallVFXs::SpecialColor});
    EXPECT_FALSE(wall.particles->IsPlaying());
    for (auto* detail : Details()) {
        EXPECT_EQ(detail->GetMaterial().GetFloat("EMI_POWER"), 1.0f);
        EXPECT_EQ(detail->GetMaterial().GetColor("COLOR_WALL"), glm::vec4(1.0f, 0.2f, 0.0f, 1.0f));
    }
}

TEST_F(VisualizerScene, TheRingGrowsToItsEndValuesWithinOneFramesStepAndKeepsThem) {
    wall.visualizer->Display({WallVFXs::CircleImpulse});
    float lastSize = 0.0f;
    int frames = 0;
    // The cap of 120 frames is 2 s. A ring that never reaches its end values leaves the loop there
    // and fails the time check below instead of hanging.
    for (; frames < 120; ++frames) {
        scene.Tick(Frame);
        EXPECT_GE(RingSize(), lastSize);
        lastSize = RingSize();
        EXPECT_TRUE(wall.ring->Visible());
        // Leaving here skips the increment, so frames is one less than the ticks made. The
        // tolerance of three frames, 0.05 s, absorbs that.
        if (RingSize() >= 1.2f && RingThickness() >= 0.1f) break;
    }
    // About 0.48 s for the size; the thickness starts after 0.2 and needs 0.2 s more.
    EXPECT_NEAR(frames * Frame, 0.48f, 3 * Frame);
    // The last step may overshoot, but by no more than one frame's growth: 2.5 / 60 is about 0.042
    // for the size, and 0.5 / 60 about 0.008 for the thickness.
    EXPECT_LE(RingSize(), 1.2f + 2.5f * Frame);
    EXPECT_LE(RingThickness(), 0.1f + 0.5f * Frame);
    const float endSize = RingSize();
    const float endThickness = RingThickness();
    // Exact equality is meant in the checks that follow: once grown, the values must not be
    // written with anything new.
    for (int i = 0; i < 10; ++i) scene.Tick(Frame);
    EXPECT_EQ(RingSize(), endSize);
    EXPECT_EQ(RingThickness(), endThickness);
    EXPECT_FALSE(wall.ring->Visible()) << "a grown ring has faded out and is no longer drawn";
}

TEST_F(VisualizerScene, TheRingStandsStillWhileTheGameIsPausedAndASecondImpulseRestartsIt) {
    wall.visualizer->Display({WallVFXs::CircleImpulse});
    // Twelve frames are 0.2 s, so at 2.5 per second the size is near 0.5, well short of its end
    // value of 1.2. The ring is therefore still growing when the pause begins.
    for (int i = 0; i < 12; ++i) scene.Tick(Frame);
    const float grown = RingSize();
    EXPECT_GT(grown, 0.4f);
    EXPECT_GT(RingThickness(), 0.0f);

    scene.GetTime().SetTimeScale(0.0f);
    // Ticks keep arriving with a full frame step, so only the time scale of zero can hold the ring
    // still.
    for (int i = 0; i < 10; ++i) scene.Tick(Frame);
    EXPECT_EQ(RingSize(), grown);
    scene.GetTime().SetTimeScale(1.0f);

    wall.visualizer->Display({WallVFXs::CircleImpulse});
    scene.Tick(Frame);
    // One frame of growth from zero gives about 0.042, whereas continuing the old ring would give
    // more than 0.4.
    EXPECT_LT(RingSize(), 0.1f);
    EXPECT_EQ(RingThickness(), 0.0f);
    // Only the new ring writes from here on: it grows steadily, never jumping back to the old one's size.
    float last = RingSize();
    // Forty frames, about 0.67 s, run past the end of the growth at 0.48 s. If the first impulse
    // were still writing, its larger size would appear as a jump of more than one step or as a
    // drop. The small addend allows for float rounding.
    for (int i = 0; i < 40; ++i) {
        scene.Tick(Frame);
        EXPECT_GE(RingSize(), last);
        EXPECT_LE(RingSize() - last, 2.5f * Frame + 1e-5f);
        last = RingSize();
    }
}

TEST_F(VisualizerScene, EachWallKeepsItsOwnColoursAndAWallWithoutAFrameColoursItsPanelOnly) {
    TestWall second;
    TestWall frameless;
    Engine::MeshRenderer* loose = nullptr;
    // The fixture's wall is reassigned along with the others, so every pointer used below comes
    // from this load.
    scene.Load([&](Engine::Scene& s) {
        wall = AddWall(s, true);
        second = AddWall(s, true);
        frameless = AddWall(s, false);
        // Shares the walls' detail material but is never handed to a visualizer.
        loose = &s.CreateObject("Loose").AddComponent<Engine::MeshRenderer>("frame/Rectangle", _sharedDetail);
    });
    const auto red = MakePallete(0.9f);
    const auto dim = MakePallete(0.1f);
    wall.visualizer->SetColors(red);
    second.visualizer->SetColors(dim);
    frameless.visualizer->SetColors(red);
    // Only the second wall gets effects, so any glow or ring value found on the first one must
    // have leaked across.
    second.visualizer->Display({WallVFXs::SpecialColor, WallVFXs::FormBloom, WallVFXs::CircleImpulse});
    scene.Tick(Frame);

    EXPECT_EQ(wall.panel->GetMaterial().GetColor("COLOR_BORDER"), red.FigureColor());
    EXPECT_EQ(wall.frame->GetMaterial().GetColor("COLOR_WALL_COLOR_1_SKIN"), red.WallSkinFirst());
    EXPECT_FALSE(wall.frame->GetMaterial().GetFloat("EMI_POWER").has_value());
    EXPECT_FALSE(wall.ring->GetMaterial().GetFloat("SIZE_O").has_value());
    EXPECT_EQ(second.frame->GetMaterial().GetColor("COLOR_WALL_COLOR_1_SKIN"), dim.WallSkinFirstSpecialColor());
    EXPECT_EQ(frameless.panel->GetMaterial().GetColor("COLOR_BORDER"), red.FigureColor());
    // The shared materials the templates were authored with stay untouched.
    EXPECT_TRUE(_sharedDetail->Colors().empty());
    EXPECT_TRUE(_sharedRing->Floats().empty());
    // Nothing coloured this renderer, so it must still be drawing with the shared material.
    EXPECT_FALSE(loose->HasOwnMaterial());
}

}  // namespace
