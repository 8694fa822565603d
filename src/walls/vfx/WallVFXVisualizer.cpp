#include "walls/vfx/WallVFXVisualizer.h"

namespace Quillo::Walls::VFX {

void WallVFXVisualizer::SetColors(const Colors::ColorPallete& colorPallete) {
    _colorPallete = colorPallete;
    for (const auto& renderer : _detailRenderers) {
        if (!renderer) continue;
        Engine::Material& material = renderer->GetMaterial();
        material.SetColor(ColorBorder, colorPallete.OutlineColor());
        material.SetColor(ColorFirstSkin, colorPallete.WallSkinFirst());
        material.SetColor(ColorSecondSkin, colorPallete.WallSkinSecond());
        material.SetColor(ColorSkyboxUp, colorPallete.SkyboxFirst());
        material.SetColor(ColorSkyboxDown, colorPallete.SkyboxSecond());
    }
}

void WallVFXVisualizer::Display(const std::vector<WallVFXs>& effects) {
    for (const WallVFXs effect : effects) {
        for (const auto& renderer : _detailRenderers) {
            if (!renderer) continue;
            Engine::Material& material = renderer->GetMaterial();
            if (effect == WallVFXs::SpecialColor && _colorPallete) {
                material.SetColor(ColorFirstSkin, _colorPallete->WallSkinFirstSpecialColor());
                material.SetColor(ColorSecondSkin, _colorPallete->WallSkinSpecialColorSkinSecond());
            } else if (effect == WallVFXs::FormBloom) {
                material.SetFloat(EmiPowerParameterName, 10.0f);
            }
        }
        // StaticParticle and CircleImpulse show nothing yet: the wall template has no particle system or ring
        // renderer for them.
    }
}

}  // namespace Quillo::Walls::VFX
