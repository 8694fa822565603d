// A wall's visual effects: holds the renderers of its details, colours them and shows effects.
#pragma once

#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/MeshRenderer.h"
#include "engine/Ref.h"
#include "engine/RenderContract.h"
#include "progression/ColorPallete.h"
#include "walls/vfx/WallVFXs.h"

namespace Quillo::Walls::VFX {

class WallVFXVisualizer : public Engine::Component {
public:
    static constexpr const char* ColorBorder = Engine::RenderContract::ColorBorder;
    static constexpr const char* ColorFirstSkin = Engine::RenderContract::ColorFirstSkin;
    static constexpr const char* ColorSecondSkin = Engine::RenderContract::ColorSecondSkin;
    static constexpr const char* ColorSkyboxUp = Engine::RenderContract::ColorSkyboxUp;
    static constexpr const char* ColorSkyboxDown = Engine::RenderContract::ColorSkyboxDown;
    static constexpr const char* EmiPowerParameterName = Engine::RenderContract::EmissionPower;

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
