#include "render/GameView.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/RenderSettings.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/ViewFocus.h"

namespace Quillo::Render {

GameView::GameView(const GlFunctions& gl, bool gles)
    : _world(gl, gles), _ui(gl, gles, _world.Textures()), _worldTarget(gl, gles) {}

ViewPose GameView::FallbackView(Engine::Scene& scene) {
    glm::vec3 target(0.0f);
    // The first active focus: the figure while whole, the wreck at the wall after a crash.
    if (const auto focuses = scene.FindAll<Engine::ViewFocus>(false); !focuses.empty())
        target = focuses.front()->Point();
    ViewPose view;
    view.position = {0.0f, 3.2f, target.z - 6.0f};
    const glm::vec3 lookAt{0.0f, 0.0f, target.z + 14.0f};
    const glm::vec3 forward = glm::normalize(lookAt - view.position);
    // Rotation whose +z is forward and +y is up in the left-handed world.
    const glm::vec3 right = glm::normalize(glm::cross(glm::vec3(0, 1, 0), forward));
    const glm::vec3 up = glm::cross(forward, right);
    view.rotation = glm::quat_cast(glm::mat3(right, up, forward));
    view.fieldOfView = 60.0f;
    view.farClip = 200.0f;
    return view;
}

void GameView::Draw(Engine::Scene& scene, int width, int height) {
    ChooseScale(scene);
    DrawWorld(scene, width, height);
    if (_uiSource)
        if (const auto* list = _uiSource(scene)) _ui.Render(*list, width, height);
}

void GameView::ChooseScale(Engine::Scene& scene) {
    std::optional<float> fixed;
    if (_forcedScale) {
        fixed = *_forcedScale;
    } else {
        for (const auto* settings : scene.FindAll<Engine::RenderSettings>(false)) {
            if (!settings->IsActiveAndEnabled()) continue;
            fixed = settings->RenderScale();
            break;
        }
    }
    _scale.SetFixed(fixed);
    // The time since the last frame began is the whole last frame: game, world, UI and the swap.
    const auto now = std::chrono::steady_clock::now();
    if (_lastDraw) _scale.AddFrame(std::chrono::duration<double, std::milli>(now - *_lastDraw).count());
    _lastDraw = now;
}

void GameView::DrawWorld(Engine::Scene& scene, int width, int height) {
    _lastScale = _scale.Current();
    const Viewport window{0, 0, width, height};
    // The world is drawn into its own target at every scale (at full scale the drawing up is a copy), which is
    // made once at the window's size so a change of scale draws into the same one.
    const Viewport world = WorldTarget::SizeFor(width, height, _lastScale);
    if (!_worldTarget.Begin(world, window)) {
        _lastScale = 1.0f;
        _world.Render(scene, window, FallbackView(scene));
        return;
    }
    _world.Render(scene, world, FallbackView(scene));
    _worldTarget.End(width, height);
}

}  // namespace Quillo::Render
