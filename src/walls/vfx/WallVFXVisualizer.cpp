/*
 * Applies a colour palette to a wall's materials and switches the wall's visual effects on and
 * off. Colours and bloom are direct material writes and the standing particles are played or
 * stopped, while the ring impulse is a routine that advances frame by frame. SetColors has to come
 * before a request for special colours, which are taken from the palette it keeps. Ring routines
 * share one counter, and the routine holding its latest value drives the ring.
 */
#include "walls/vfx/WallVFXVisualizer.h"

#include "engine/Scene.h"

namespace Quillo::Walls::VFX {

void WallVFXVisualizer::SetColors(const Colors::ColorPallete& colorPallete) {
    // Kept as a copy, because DisplayOne reads the special colours from it later.
    _colorPallete = colorPallete;
    if (Engine::MeshRenderer* ring = _settings.circleImpulse.Get())
        ring->GetMaterial().SetColor(CircleImpulseColorName, colorPallete.FigureColor());
    // The standing particles glow in the palette's particle colour, like the run's own particles.
    if (Engine::ParticleSystem* particles = _settings.staticParticle.Get(); particles && particles->RendererMaterial())
        particles->RendererMaterial()->SetColor(Engine::ParticleSystem::ColorParameterName,
                                                colorPallete.ParticleColor());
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
    for (const WallVFXs effect : effects) DisplayOne(effect);
}

void WallVFXVisualizer::Hide(const std::vector<WallVFXs>& effects) {
    for (const WallVFXs effect : effects) HideOne(effect);
}

void WallVFXVisualizer::DisplayOne(WallVFXs effect) {
    switch (effect) {
        case WallVFXs::SpecialColor:
            // Needs a palette applied first; without one there are no special colours to show.
            if (!_colorPallete) return;
            for (const auto& renderer : _detailRenderers) {
                if (!renderer) continue;
                Engine::Material& material = renderer->GetMaterial();
                // Only the two skin colours change; the outline and sky colours from SetColors
                // stay. A later SetColors call writes the normal skin colours over these.
                material.SetColor(ColorFirstSkin, _colorPallete->WallSkinFirstSpecialColor());
                material.SetColor(ColorSecondSkin, _colorPallete->WallSkinSpecialColorSkinSecond());
            }
            return;
        case WallVFXs::StaticParticle:
            if (Engine::ParticleSystem* particles = _settings.staticParticle.Get()) particles->Play();
            return;
        case WallVFXs::FormBloom: SetEmissionPower(BloomEmissionPower); return;
        case WallVFXs::CircleImpulse:
            // The counter rises before the new routine starts, so a ring already running finds a
            // mismatch at its next check and ends. If the counter stood at 4, the new routine
            // receives 5 and the older one, still holding 4, leaves its loop. The scene is
            // required because the routine reads its frame time from there.
            if (HasScene()) StartRoutine(CircleImpulse(++_lastImpulse));
            return;
        case WallVFXs::SharpInvisible:
        case WallVFXs::SmoothInvisible:
        case WallVFXs::Border: return;
    }
}

void WallVFXVisualizer::HideOne(WallVFXs effect) {
    switch (effect) {
        case WallVFXs::SpecialColor: {
            // Scales the channels by 255 in floating point, so 51 becomes 0.2 and 255 becomes 1.0.
            const glm::vec4 standard = glm::vec4(_settings.standardColor) / 255.0f;
            for (const auto& renderer : _detailRenderers)
                if (renderer) renderer->GetMaterial().SetColor(ColorWallParameterName, standard);
            return;
        }
        case WallVFXs::StaticParticle:
            if (Engine::ParticleSystem* particles = _settings.staticParticle.Get()) particles->Stop();
            return;
        case WallVFXs::FormBloom: SetEmissionPower(PlainEmissionPower); return;
        case WallVFXs::CircleImpulse:
        case WallVFXs::SharpInvisible:
        case WallVFXs::SmoothInvisible:
        case WallVFXs::Border: return;
    }
}

void WallVFXVisualizer::SetEmissionPower(float power) {
    for (const auto& renderer : _detailRenderers)
        if (renderer) renderer->GetMaterial().SetFloat(EmiPowerParameterName, power);
}

Engine::Routine WallVFXVisualizer::CircleImpulse(std::uint64_t impulse) {
    Engine::MeshRenderer* ring = _settings.circleImpulse.Get();
    if (!ring) co_return;
    // Drawn only while a ring grows: a faded ring is not worth a draw over the wall's whole square.
    ring->SetVisible(true);
    // Each impulse starts again from the minimum size and zero thickness, whatever an interrupted
    // ring had reached. The values are then read back, with the same starting numbers as fallback
    // when the material returns none.
    ring->GetMaterial().SetFloat(ImpulseSizeParameter, CircleImpulseMinSizeValue);
    ring->GetMaterial().SetFloat(ImpulseSizeThicParameter, 0.0f);
    float size = ring->GetMaterial().GetFloat(ImpulseSizeParameter).value_or(CircleImpulseMinSizeValue);
    float thickness = ring->GetMaterial().GetFloat(ImpulseSizeThicParameter).value_or(0.0f);
    // A second impulse restarts the ring: this routine gives way to the newer one instead of fighting it.
    while (impulse == _lastImpulse) {
        // Fetched anew on each pass, since the renderer may have disappeared while the routine
        // waited for the next frame.
        ring = _settings.circleImpulse.Get();
        if (!ring) co_return;
        Engine::Material& material = ring->GetMaterial();
        // Both limits must be met, because size and thickness grow at different rates. This is the
        // one exit that hides the ring; a routine replaced by a newer impulse leaves it visible
        // for its successor.
        if (size >= CircleImpulseMaxSizeValue && thickness >= CircleImpulseMaxSizeThicValue) {
            ring->SetVisible(false);
            co_return;
        }
        const float frameTime = GetScene().GetTime().DeltaTime();
        // Thickness waits until the size has passed 0.2, then grows at a fifth of the size's rate.
        // A frame time of 0.02 adds 0.01 to the thickness and 0.05 to the size. The size tested
        // here is the one from before this frame's growth.
        if (size > 0.2f && thickness < CircleImpulseMaxSizeThicValue) {
            thickness += frameTime * 0.5f;
            material.SetFloat(ImpulseSizeThicParameter, thickness);
        }
        // The limit is checked before the addition, so the final size can exceed the maximum by up
        // to one frame's step.
        if (size < CircleImpulseMaxSizeValue) {
            size += frameTime * 2.5f;
            material.SetFloat(ImpulseSizeParameter, size);
        }
        co_await Engine::NextFrame{};
    }
}

}  // namespace Quillo::Walls::VFX
