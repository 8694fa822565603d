/*
 * Starts each instance with a two-colour sky material of its own, so a sky exists before SetSkybox
 * is called.
 */
#include "engine/RenderSettings.h"

namespace Quillo::Engine {

RenderSettings::RenderSettings() : _skybox(std::make_shared<Material>(RenderContract::ShaderKind::Skybox)) {
    _skybox->SetColor(SkyTopColorName, {0.16f, 0.20f, 0.45f, 1.0f});
    _skybox->SetColor(SkyBottomColorName, {0.55f, 0.30f, 0.60f, 1.0f});
}

}  // namespace Quillo::Engine
