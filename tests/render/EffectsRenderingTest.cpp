// The additive effects: the near-miss ring from its size parameters, and particles with and without trails.
#include <cmath>

#include "engine/ParticleSystem.h"
#include "progression/ColorPallete.h"
#include "render/RenderFixture.h"
#include "scene/WallTemplate.h"
#include "walls/vfx/WallVFXVisualizer.h"

namespace Quillo::Render::Testing {
namespace {

const glm::vec4 Sky{0.0f, 0.0f, 0.3f, 1.0f};

using EffectsRenderingTest = RenderFixture;

// One red particle flying along +x from `at` with a trail, simulated to 0.01 s after a 1 s warm-up.
void AddTrailEmitter(Engine::Scene& scene, const glm::vec3& at, Engine::ParticleSystem::Settings settings) {
    auto& trailObject = scene.CreateObject("Trails");
    trailObject.GetTransform().SetPosition(at);
    settings.startSpeed = 10.0f;
    settings.spread = 0.0f;
    settings.direction = {1.0f, 0.0f, 0.0f};
    settings.startSize = 0.05f;
    auto& trails = trailObject.AddComponent<Engine::ParticleSystem>(settings);
    trails.SetTrailLifetime(0.1f);
    auto trailMaterial = std::make_shared<Engine::Material>(Engine::RenderContract::ShaderKind::Trail);
    trailMaterial->SetColor(Engine::ParticleSystem::ColorParameterName, {1.0f, 0.0f, 0.0f, 1.0f});
    trails.SetTrailMaterial(trailMaterial);
    trails.Play();
    trails.Simulate(1.0f);
    trails.Simulate(0.01f);
}

TEST_F(EffectsRenderingTest, TheRingIsDrawnAtItsSizeInItsImpulseColour) {
    BuildStage(Sky, Sky, -9.0f);
    auto& object = _scene.CreateObject("Ring");
    auto& ring = object.AddComponent<Engine::MeshRenderer>(
        "ring", std::make_shared<Engine::Material>(Engine::RenderContract::ShaderKind::Ring));
    auto& material = ring.GetMaterial();
    material.SetColor("IMPULSE_COLOR", {1.0f, 0.0f, 0.0f, 1.0f});
    material.SetFloat("SIZE_O", 0.5f);
    material.SetFloat("SIZE_O_THICC", 0.1f);
    Render();
    // The ring's unit is the 3-unit half panel: size 0.5 is a circle of radius 1.5 around the wall's centre.
    for (const glm::vec3 point : {glm::vec3(1.5f, 0, 0), glm::vec3(0, -1.5f, 0), glm::vec3(-1.06f, 1.06f, 0)}) {
        const Rgb pixel = PixelAt(point);
        EXPECT_GT(pixel.r, 0.6f) << point.x << "," << point.y;
    }
    EXPECT_LT(PixelAt(glm::vec3(0, 0, 0)).DistanceTo(Sky), 0.03f);
    EXPECT_LT(PixelAt(glm::vec3(2.5f, 0, 0)).DistanceTo(Sky), 0.03f);

    material.SetFloat("SIZE_O", 0.8f);
    Render();
    EXPECT_LT(PixelAt(glm::vec3(1.5f, 0, 0)).DistanceTo(Sky), 0.03f);
    EXPECT_GT(PixelAt(glm::vec3(2.4f, 0, 0)).r, 0.6f);
}

TEST_F(EffectsRenderingTest, ParticlesAddTheirColourAndTrailsStretchBehindThem) {
    BuildStage(Sky, Sky, -6.0f);
    Engine::ParticleSystem::Settings settings;
    settings.emissionRate = 1.0f;
    settings.startSpeed = 0.0f;
    settings.startSize = 0.2f;
    settings.startLifetime = 100.0f;
    auto& object = _scene.CreateObject("Particles");
    auto& system = object.AddComponent<Engine::ParticleSystem>(settings);
    system.RendererMaterial()->SetColor(Engine::ParticleSystem::ColorParameterName, {0.0f, 1.0f, 0.0f, 1.0f});
    system.Play();
    system.Simulate(1.0f);
    ASSERT_EQ(system.Particles().size(), 1u);
    Render();
    EXPECT_GT(PixelAt(glm::vec3(0, 0, 0)).g, 0.5f);
    EXPECT_LT(PixelAt(glm::vec3(0, 1.0f, 0)).DistanceTo(Sky), 0.03f);

    // A moving particle with a trail material leaves a streak behind it.
    AddTrailEmitter(_scene, {0.0f, 1.0f, 0.0f}, settings);  // the particle 0.1 ahead of its birth, its trail 1.0 long
    Render();
    EXPECT_GT(PixelAt(glm::vec3(-0.4f, 1.0f, 0)).r, 0.3f);
    EXPECT_LT(PixelAt(glm::vec3(-1.5f, 1.0f, 0)).DistanceTo(Sky), 0.03f);
}

// Particles that cannot show are left out of the draw, but the test is on the whole quad: one just beyond the edge
// whose trail reaches into the view still draws its streak.
TEST_F(EffectsRenderingTest, ParticlesOutOfViewAreNotDrawnButATrailReachingInIs) {
    BuildStage(Sky, Sky, -6.0f);
    Render();
    const int empty = _view->World().LastDrawCount();
    Engine::ParticleSystem::Settings settings;
    settings.emissionRate = 1.0f;
    settings.startSpeed = 0.0f;
    settings.startSize = 0.2f;
    settings.startLifetime = 100.0f;
    for (const glm::vec3 at : {glm::vec3(40.0f, 0, 0), glm::vec3(0, 0, -20.0f), glm::vec3(0, -30.0f, 5.0f)}) {
        auto& hidden = _scene.CreateObject("Hidden");
        hidden.GetTransform().SetPosition(at);
        auto& system = hidden.AddComponent<Engine::ParticleSystem>(settings);
        system.Play();
        system.Simulate(1.0f);
        ASSERT_EQ(system.Particles().size(), 1u);
    }
    Render();
    EXPECT_EQ(_view->World().LastDrawCount(), empty) << "no particle is in view, so none is drawn";

    // The view's right edge at z = 0 is at x = 6 tan 30 = 3.46; the particle is 0.24 beyond it, its trail 1.0 long.
    AddTrailEmitter(_scene, {3.6f, 0.0f, 0.0f}, settings);
    Render();
    EXPECT_EQ(_view->World().LastDrawCount(), empty + 1);
    EXPECT_GT(PixelAt(glm::vec3(3.2f, 0, 0)).r, 0.3f);
}

TEST_F(EffectsRenderingTest, AWallsNearMissRingAndStandingParticlesShowInThePalettesColours) {
    BuildStage(Sky, Sky, -12.0f);
    _scene.Load({});  // a loaded scene updates its components every frame
    const auto wallTemplate = SceneSetup::MakeWallTemplate();
    auto& wall = _scene.Instantiate(wallTemplate, nullptr, glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
    Colors::ColorPallete::Values values;
    values.figureColor = {1.0f, 0.0f, 0.0f, 1.0f};
    values.particleColor = {0.0f, 1.0f, 0.0f, 1.0f};
    auto* visualizer = wall.WallVFXVisualizer();
    ASSERT_NE(visualizer, nullptr);
    visualizer->SetColors(Colors::ColorPallete(values));
    Render();
    EXPECT_LT(PixelAt(glm::vec3(1.5f, 0, 0)).DistanceTo(Sky), 0.03f) << "no ring before a near miss";

    visualizer->Display({Walls::VFX::WallVFXs::StaticParticle, Walls::VFX::WallVFXs::CircleImpulse});
    for (int frame = 0; frame < 12; ++frame) _scene.Tick(1.0f / 60.0f);
    ASSERT_GT(visualizer->GetSettings().staticParticle->LiveCount(), 0u);
    const float radius = 3.0f * *visualizer->GetSettings().circleImpulse->GetMaterial().GetFloat("SIZE_O");
    Render();
    int ringPixels = 0;
    for (int i = 0; i < 8; ++i) {
        const float angle = static_cast<float>(i) * 0.785f;
        const Rgb pixel = PixelAt(glm::vec3(radius * std::cos(angle), radius * std::sin(angle), -0.15f));
        ringPixels += pixel.r > 0.5f && pixel.g < 0.3f ? 1 : 0;
    }
    EXPECT_GE(ringPixels, 6) << "the ring at radius " << radius;
    int particlePixels = 0;
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) particlePixels += PixelAt(glm::ivec2(x, y)).g > 0.4f ? 1 : 0;
    EXPECT_GT(particlePixels, 0) << "the standing particles round the frame";

    // The ring's end: fully grown, it has faded out.
    for (int frame = 0; frame < 60; ++frame) _scene.Tick(1.0f / 60.0f);
    Render();
    EXPECT_LT(PixelAt(glm::vec3(3.6f, 0, -0.15f)).r, 0.1f);
}

}  // namespace
}  // namespace Quillo::Render::Testing
