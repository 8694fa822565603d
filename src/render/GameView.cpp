#include "render/GameView.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/ViewFocus.h"

namespace Quillo::Render {

GameView::GameView(const GlFunctions& gl, bool gles) : _world(gl, gles), _ui(gl, gles, _world.Textures()) {}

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
    _world.Render(scene, {0, 0, width, height}, FallbackView(scene));
    if (_uiSource)
        if (const auto* list = _uiSource(scene)) _ui.Render(*list, width, height);
}

}  // namespace Quillo::Render
