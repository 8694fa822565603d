// A wall's visual effects: holds the renderers of its details, colours them and shows effects.
#pragma once

#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/MeshRenderer.h"
#include "engine/Ref.h"
#include "progression/ColorPallete.h"
#include "walls/vfx/WallVFXs.h"

namespace Quillo::Walls::VFX {

class WallVFXVisualizer : public Engine::Component {
public:
    static constexpr const char* ColorBorder = "COLOR_BORDER";
    static constexpr const char* ColorFirstSkin = "COLOR_WALL_COLOR_1_SKIN";
    static constexpr const char* ColorSecondSkin = "COLOR_2_SKIN";
    static constexpr const char* ColorSkyboxUp = "COLOR_SKYBOX_UP";
    static constexpr const char* ColorSkyboxDown = "COLOR_SKYBOX_DOWN";
    static constexpr const char* EmiPowerParameterName = "EMI_POWER";

    // Replaces the list of detail renderers the effects and colours apply to.
    void InitializeDetails(std::vector<Engine::Ref<Engine::MeshRenderer>> renderers) {
        _detailRenderers = std::move(renderers);
    }
    const std::vector<Engine::Ref<Engine::MeshRenderer>>& DetailRenderers() const { return _detailRenderers; }

    // Remembers the palette and writes its colours into every detail's own material.
    virtual void SetColors(const Colors::ColorPallete& colorPallete);
    // Shows each effect in list order.
    virtual void Display(const std::vector<WallVFXs>& effects);

    // The palette last applied, or none before the first.
    const std::optional<Colors::ColorPallete>& ColorPallete() const { return _colorPallete; }

private:
    std::vector<Engine::Ref<Engine::MeshRenderer>> _detailRenderers;
    std::optional<Colors::ColorPallete> _colorPallete;
};

}  // namespace Quillo::Walls::VFX
