#include "render/GameView.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Scene.h"
#include "engine/Transform.h"
#include "player/figures/Figure.h"
#include "player/figures/FigureShard.h"

namespace Quillo::Render {

GameView::GameView(const GlFunctions& gl, bool gles) : _world(gl, gles), _ui(gl, gles, _world.Textures()) {}

ViewPose GameView::FallbackView(Engine::Scene& scene) {
    glm::vec3 target(0.0f);
    // The middle of the figure's pieces: the figure while whole, the wreck at the wall after a crash.
    for (const auto* figure : scene.FindAll<Figures::Figure>(false)) {
        const auto shards = figure->GetGameObject().GetComponentsInChildren<Figures::FigureShard>();
        if (shards.empty()) {
            target = figure->GetTransform().Position();
        } else {
            for (const auto* shard : shards) target += shard->GetTransform().Position();
            target /= static_cast<float>(shards.size());
        }
        break;
    }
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
