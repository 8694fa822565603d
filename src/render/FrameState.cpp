/*
 * Of builds one frame's values by starting from defaults and overwriting what the scene supplies:
 * first the view, then the sky, fog and hole settings. It leaves lightDirection and nextWallZ at
 * their defaults. ApplyWorld then hands part of that state to a shader program as uniforms, so it
 * is called for each program that draws with it.
 */
#include "render/FrameState.h"

#include <algorithm>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/Camera.h"
#include "engine/Material.h"
#include "engine/RenderSettings.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "render/ShaderProgram.h"

namespace Quillo::Render {

FrameState FrameState::Of(Engine::Scene& scene, const Viewport& viewport, const ViewPose& fallbackView) {
    FrameState frame;
    frame.viewport = viewport;

    ViewPose view = fallbackView;
    if (const Engine::Camera* chosen = Engine::Camera::Drawing(scene)) {
        view.position = chosen->GetTransform().Position();
        view.rotation = chosen->GetTransform().Rotation();
        view.fieldOfView = chosen->FieldOfView();
        view.nearClip = chosen->NearClip();
        view.farClip = chosen->FarClip();
    }
    const glm::vec3 forward = view.rotation * glm::vec3(0, 0, 1);
    const glm::vec3 up = view.rotation * glm::vec3(0, 1, 0);
    // A height of 0 counts as 1 here, which avoids a division by zero; 1920 x 1080 gives about
    // 1.78.
    const float aspect = static_cast<float>(viewport.width) / static_cast<float>(std::max(1, viewport.height));
    // The engine's world is left-handed (x right, y up, z forward).
    const glm::mat4 projection =
        glm::perspectiveLH_NO(glm::radians(view.fieldOfView), aspect, view.nearClip, view.farClip);
    // The view applies first and the projection second, as matrices act from the right. lookAtLH
    // takes a point to look at, not a direction, hence position plus forward.
    frame.viewProjection = projection * glm::lookAtLH(view.position, view.position + forward, up);
    frame.cameraPosition = view.position;
    frame.cameraForward = forward;
    frame.cameraRight = view.rotation * glm::vec3(1, 0, 0);
    frame.cameraUp = up;

    for (const auto* settings : scene.FindAll<Engine::RenderSettings>(false)) {
        if (!settings->IsActiveAndEnabled()) continue;
        if (const auto& sky = settings->Skybox()) {
            // A colour the sky material lacks keeps the frame's default.
            frame.skyTop = sky->GetColor(Engine::RenderSettings::SkyTopColorName).value_or(frame.skyTop);
            frame.skyBottom = sky->GetColor(Engine::RenderSettings::SkyBottomColorName).value_or(frame.skyBottom);
        }
        frame.fogColor = settings->FogColor();
        frame.fog = {settings->FogStart(), settings->FogEnd()};
        frame.colorBlindHoles = settings->ColorBlindHoles();
        // Without this, a later active settings object would overwrite the first one's values.
        break;
    }
    return frame;
}

void FrameState::ApplyWorld(ShaderProgram& program) const {
    // GL writes uniforms to the program in use, so this has to come before the sets.
    program.Use();
    program.Set("uViewProjection", viewProjection);
    program.Set("uCameraPos", cameraPosition);
    program.Set("uLightDir", lightDirection);
    program.Set("uSkyTop", skyTop);
    program.Set("uSkyBottom", skyBottom);
    program.Set("uFogColor", fogColor);
    program.Set("uFog", fog);
    program.Set("uViewport", glm::vec4(viewport.x, viewport.y, viewport.width, viewport.height));
}

}  // namespace Quillo::Render
