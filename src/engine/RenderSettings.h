// The scene's look around the objects: the sky material ("Color_0" top, "Color_1" bottom) and the fog.
#pragma once

#include <memory>
#include <optional>

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Material.h"

namespace Quillo::Engine {

class RenderSettings : public Component {
public:
    static constexpr const char* SkyTopColorName = "Color_0";
    static constexpr const char* SkyBottomColorName = "Color_1";

    RenderSettings();

    // The sky material the renderer paints behind everything; shared, so a change shows at once.
    const std::shared_ptr<Material>& Skybox() const { return _skybox; }
    void SetSkybox(std::shared_ptr<Material> material) { _skybox = std::move(material); }

    const glm::vec4& FogColor() const { return _fogColor; }
    void SetFogColor(const glm::vec4& color) { _fogColor = color; }
    // Distances along the view where the fog starts and where it has swallowed everything.
    float FogStart() const { return _fogStart; }
    float FogEnd() const { return _fogEnd; }
    void SetFogRange(float start, float end) {
        _fogStart = start;
        _fogEnd = end;
    }

    // The player's colour-blind-safe holes: each hole outlined by a double line of high contrast.
    bool ColorBlindHoles() const { return _colorBlindHoles; }
    void SetColorBlindHoles(bool on) { _colorBlindHoles = on; }

    // The player's render scale for the world: a fixed fraction of the window's resolution, or none for the
    // renderer's automatic one.
    std::optional<float> RenderScale() const { return _renderScale; }
    void SetRenderScale(std::optional<float> scale) { _renderScale = scale; }

private:
    std::optional<float> _renderScale;
    std::shared_ptr<Material> _skybox;
    bool _colorBlindHoles = false;
    glm::vec4 _fogColor{0.5f, 0.5f, 0.6f, 1.0f};
    float _fogStart = 12.0f;
    float _fogEnd = 110.0f;
};

}  // namespace Quillo::Engine
