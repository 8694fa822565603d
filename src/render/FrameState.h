// What every pass of one frame draws with: the view, the sky and fog colours and the target's viewport.
#pragma once

#include <limits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Quillo::Engine {
class Scene;
}

namespace Quillo::Render {

class ShaderProgram;

// A rectangle of the target in GL pixels (origin at the bottom left).
struct Viewport {
    int x = 0;
    int y = 0;
    int width = 1;
    int height = 1;
};

// Where the world is seen from when the scene has no enabled camera.
struct ViewPose {
    glm::vec3 position{0.0f, 2.0f, -6.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float fieldOfView = 60.0f;
    float nearClip = 0.3f;
    float farClip = 300.0f;
};

struct FrameState {
    glm::mat4 viewProjection{1.0f};
    glm::vec3 cameraPosition{0.0f};
    glm::vec3 cameraForward{0, 0, 1};
    glm::vec3 cameraRight{1, 0, 0};
    glm::vec3 cameraUp{0, 1, 0};
    // The one directional light, towards it.
    glm::vec3 lightDirection = glm::normalize(glm::vec3(-0.35f, 0.8f, -0.5f));
    glm::vec4 skyTop{0.2f, 0.2f, 0.5f, 1.0f};
    glm::vec4 skyBottom{0.5f, 0.3f, 0.6f, 1.0f};
    glm::vec4 fogColor{0.4f, 0.3f, 0.55f, 1.0f};
    glm::vec2 fog{12.0f, 110.0f};
    bool colorBlindHoles = false;
    Viewport viewport;
    // The z of the next wall's panel ahead of the figure; walls standing beyond it are drawn dimmed into the haze,
    // so that through a hole the player sees no second panel that makes it look filled. None ahead: infinity.
    float nextWallZ = std::numeric_limits<float>::infinity();

    // The view from the scene's highest-priority enabled camera (else the fallback) and its first active
    // render settings.
    static FrameState Of(Engine::Scene& scene, const Viewport& viewport, const ViewPose& fallbackView);
    // Uses the program and sets the uniforms every world shader shares: view, light, sky and fog.
    void ApplyWorld(ShaderProgram& program) const;
};

}  // namespace Quillo::Render
