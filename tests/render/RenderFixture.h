// An offscreen GL context (SDL's offscreen driver on Mesa) and a small scene of walls, figure, sky and camera.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/Camera.h"
#include "engine/Material.h"
#include "engine/MeshRenderer.h"
#include "engine/RenderSettings.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "render/DriverLeakScope.h"
#include "render/Framebuffer.h"
#include "render/GameView.h"
#include "render/PngWriter.h"
#include "render/SdlPlatform.h"
#include "scene/FormMeshRecipes.h"

namespace Quillo::Render::Testing {

struct Rgb {
    float r, g, b;
    float DistanceTo(const glm::vec4& color) const {
        return glm::length(glm::vec3(r, g, b) - glm::vec3(color.x, color.y, color.z));
    }
};

class RenderFixture : public ::testing::Test {
protected:
    static constexpr int Width = 512;
    static constexpr int Height = 512;

    // No GL context is a failure, not a skip: the renderer must be checked wherever the suite runs.
    void OpenContext(bool gles = false) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        PlatformSettings settings;
        settings.width = Width;
        settings.height = Height;
        settings.hidden = true;
        settings.gles = gles;
        const auto problem = _platform.Init(settings);
        ASSERT_FALSE(problem.has_value()) << *problem;
        ASSERT_NE(_platform.Gl(), nullptr);
        _view = std::make_unique<GameView>(*_platform.Gl(), gles);
        _view->World().UseMeshes(_meshes);
        _target = std::make_unique<Framebuffer>(*_platform.Gl(), Width, Height);
        ASSERT_TRUE(_target->Complete());
    }

    void SetUp() override { OpenContext(); }

    // Sky (both ends one colour unless told), fog and a camera at the origin's back looking down +z.
    void BuildStage(const glm::vec4& sky, const glm::vec4& fog, float cameraZ = -5.0f, float fieldOfView = 60.0f) {
        auto& settingsObject = _scene.CreateObject("RenderSettings");
        _settings = &settingsObject.AddComponent<Engine::RenderSettings>();
        _settings->Skybox()->SetColor(Engine::RenderSettings::SkyTopColorName, sky);
        _settings->Skybox()->SetColor(Engine::RenderSettings::SkyBottomColorName, sky);
        _settings->SetFogColor(fog);
        _settings->SetFogRange(8.0f, 80.0f);
        auto& cameraObject = _scene.CreateObject("Camera");
        cameraObject.GetTransform().SetPosition({0.0f, 0.0f, cameraZ});
        _camera = &cameraObject.AddComponent<Engine::Camera>();
        _camera->SetFieldOfView(fieldOfView);
        _camera->SetNearClip(0.1f);
        _camera->SetFarClip(400.0f);
    }

    // A wall object with a hole panel of the form (and optionally a rectangle frame), like the game's.
    Engine::MeshRenderer& AddWall(const std::string& form, const glm::vec3& position, const glm::vec4& panelColor,
                                  const glm::vec4& borderColor) {
        auto& wall = _scene.CreateObject("Wall" + form);
        wall.GetTransform().SetPosition(position);
        auto& panel = wall.CreateChild("Panel");
        auto material = std::make_shared<Engine::Material>(Engine::RenderContract::ShaderKind::WallPanel);
        auto& renderer = panel.AddComponent<Engine::MeshRenderer>("panel/" + form, material);
        auto& own = renderer.GetMaterial();
        own.SetColor("COLOR_BORDER", borderColor);
        own.SetColor("COLOR_WALL_COLOR_1_SKIN", panelColor);
        own.SetColor("COLOR_2_SKIN", panelColor);
        auto mask = std::make_shared<Engine::Texture>();
        mask->name = "border/" + form;
        own.SetTexture("BORDER_MASK", mask);
        return renderer;
    }

    Engine::MeshRenderer& AddFigure(const std::string& form, const glm::vec3& position, const glm::vec4& color) {
        auto& object = _scene.CreateObject("Figure" + form);
        object.GetTransform().SetPosition(position);
        auto& renderer = object.AddComponent<Engine::MeshRenderer>(
            "figure/" + form, std::make_shared<Engine::Material>(Engine::RenderContract::ShaderKind::FigureShard));
        renderer.GetMaterial().SetColor("COLOR_SHAPE", color);
        return renderer;
    }

    void Render() {
        _target->Bind();
        _view->Draw(_scene, Width, Height);
        _pixels = _target->ReadPixels();
        // QUILLO_RENDER_TEST_PNG=DIR keeps each test's last frame, to look at when a check fails.
        if (const char* directory = std::getenv("QUILLO_RENDER_TEST_PNG")) {
            const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
            PngWriter::Write(std::string(directory) + "/" + info->test_suite_name() + "." + info->name() + ".png",
                             Width, Height, _pixels);
        }
    }

    // The pixel (top-left origin) where a world point lands, seen from the fixture's camera.
    glm::ivec2 Project(const glm::vec3& world) const {
        const glm::vec3 eye = _camera->GetTransform().Position();
        const glm::mat4 viewProjection =
            glm::perspectiveLH_NO(glm::radians(_camera->FieldOfView()), 1.0f, _camera->NearClip(), _camera->FarClip()) *
            glm::lookAtLH(eye, eye + glm::vec3(0, 0, 1), glm::vec3(0, 1, 0));
        const glm::vec4 clip = viewProjection * glm::vec4(world, 1.0f);
        const glm::vec2 ndc = glm::vec2(clip) / clip.w;
        return {static_cast<int>((ndc.x * 0.5f + 0.5f) * Width), static_cast<int>((0.5f - ndc.y * 0.5f) * Height)};
    }

    Rgb PixelAt(glm::ivec2 pixel) const {
        const auto index = (static_cast<std::size_t>(pixel.y) * Width + static_cast<std::size_t>(pixel.x)) * 4;
        return {_pixels[index] / 255.0f, _pixels[index + 1] / 255.0f, _pixels[index + 2] / 255.0f};
    }
    Rgb PixelAt(const glm::vec3& world) const { return PixelAt(Project(world)); }

    // First, so it outlives the context and everything drawn with it.
    DriverLeakScope _driverLeaks;
    SdlPlatform _platform;
    std::unique_ptr<GameView> _view;
    std::unique_ptr<Framebuffer> _target;
    // The forms' meshes, as the window hands them to its renderer.
    std::shared_ptr<Engine::MeshCatalogue> _meshes = SceneSetup::FormMeshRecipes::Catalogue();
    Engine::Scene _scene;
    Engine::RenderSettings* _settings = nullptr;
    Engine::Camera* _camera = nullptr;
    std::vector<std::uint8_t> _pixels;
};

}  // namespace Quillo::Render::Testing
