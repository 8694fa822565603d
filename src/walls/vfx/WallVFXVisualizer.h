// A wall's visual effects: colours its details from the palette, plays its standing particles and its glow,
// and draws the near-miss ring.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/MeshRenderer.h"
#include "engine/ParticleSystem.h"
#include "engine/Ref.h"
#include "engine/RenderContract.h"
#include "engine/Routine.h"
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
    static constexpr const char* ColorWallParameterName = Engine::RenderContract::ColorWall;
    static constexpr const char* EmiPowerParameterName = Engine::RenderContract::EmissionPower;
    static constexpr const char* CircleImpulseColorName = Engine::RenderContract::ImpulseColor;
    static constexpr const char* ImpulseSizeParameter = Engine::RenderContract::RingSize;
    static constexpr const char* ImpulseSizeThicParameter = Engine::RenderContract::RingThickness;
    static constexpr float CircleImpulseMinSizeValue = 0.01f;
    static constexpr float CircleImpulseMaxSizeValue = 1.2f;
    static constexpr float CircleImpulseMaxSizeThicValue = 0.1f;
    static constexpr float BloomEmissionPower = 10.0f;
    static constexpr float PlainEmissionPower = 1.0f;

    // Authored in the wall template; either effect object may be none, and then its effect shows nothing.
    struct Settings {
        Engine::Ref<Engine::ParticleSystem> staticParticle;
        Engine::Ref<Engine::MeshRenderer> circleImpulse;
        glm::u8vec4 standardColor{255, 255, 255, 255};
    };

    WallVFXVisualizer() = default;
    explicit WallVFXVisualizer(Settings settings) : _settings(std::move(settings)) {}

    // Replaces the list of detail renderers (panel, then frame) the colours and effects apply to.
    void InitializeDetails(std::vector<Engine::Ref<Engine::MeshRenderer>> renderers) {
        _detailRenderers = std::move(renderers);
    }
    const std::vector<Engine::Ref<Engine::MeshRenderer>>& DetailRenderers() const { return _detailRenderers; }

    // Remembers the palette and writes its colours into every detail's own material and the ring's.
    virtual void SetColors(const Colors::ColorPallete& colorPallete);
    // Each effect's display action, in list order.
    virtual void Display(const std::vector<WallVFXs>& effects);
    // Each effect's hide action, in list order.
    void Hide(const std::vector<WallVFXs>& effects);

    // The palette last applied, or none before the first.
    const std::optional<Colors::ColorPallete>& ColorPallete() const { return _colorPallete; }
    const Settings& GetSettings() const { return _settings; }

private:
    void DisplayOne(WallVFXs effect);
    void HideOne(WallVFXs effect);
    void SetEmissionPower(float power);
    // Grows the ring from the smallest size to the largest in scaled time; a newer impulse ends it.
    Engine::Routine CircleImpulse(std::uint64_t impulse);

    Settings _settings;
    std::vector<Engine::Ref<Engine::MeshRenderer>> _detailRenderers;
    std::optional<Colors::ColorPallete> _colorPallete;
    std::uint64_t _lastImpulse = 0;
};

}  // namespace Quillo::Walls::VFX
