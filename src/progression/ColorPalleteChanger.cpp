/*
 * Pushes one palette into what the scene holds at the moment of the call: sky, fog, particle
 * materials, the spawned figure and the walls in the container. Nothing is remembered between
 * calls, so a figure or wall spawned later is not coloured from here. Targets that are not set are
 * skipped one by one, and the rest still take their colours.
 */
#include "progression/ColorPalleteChanger.h"

#include "engine/RequiredRef.h"
#include "engine/Scene.h"
#include "player/PlayerFigureSpawner.h"
#include "player/figures/Figure.h"
#include "walls/Wall.h"
#include "walls/core/SpawnedWallContainer.h"
#include "walls/vfx/WallVFXVisualizer.h"

namespace Quillo::Colors {

void ColorPalleteChanger::Awake() {
    Engine::RequireRef(*this, _renderSettings, "renderSettings");
    Engine::RequireRef(*this, _wallContainer, "wallContainer");
    Engine::RequireRef(*this, _playerFigureSpawner, "playerFigureSpawner");
}

void ColorPalleteChanger::SetWallContainer(Walls::Core::SpawnedWallContainer* container) { _wallContainer = container; }

void ColorPalleteChanger::SetPlayerFigureSpawner(Player::PlayerFigureSpawner* spawner) {
    _playerFigureSpawner = spawner;
}

void ColorPalleteChanger::SetParticleSystems(const std::vector<Engine::ParticleSystem*>& particleSystems) {
    // The new list replaces the old one; systems left out of it keep their last colour.
    _particleSystemsRenderer.clear();
    for (auto* system : particleSystems) _particleSystemsRenderer.emplace_back(system);
}

void ColorPalleteChanger::ChangePallete(const ColorPallete& pallete) {
    if (HasScene()) GetScene().TraceLine("palette " + pallete.Name());
    if (Engine::RenderSettings* settings = _renderSettings.Get()) {
        // The sky material is optional, while the fog colour is set with or without it.
        if (const auto& sky = settings->Skybox()) {
            sky->SetColor(Engine::RenderSettings::SkyTopColorName, pallete.SkyboxFirst());
            sky->SetColor(Engine::RenderSettings::SkyBottomColorName, pallete.SkyboxSecond());
        }
        settings->SetFogColor(pallete.FogColor());
    }
    for (const auto& ref : _particleSystemsRenderer) {
        Engine::ParticleSystem* system = ref.Get();
        if (system == nullptr) continue;
        // Particles and their trails are drawn with separate materials, so both are coloured, and
        // either may be absent.
        if (const auto& material = system->RendererMaterial())
            material->SetColor(Engine::ParticleSystem::ColorParameterName, pallete.ParticleColor());
        if (const auto& trail = system->TrailMaterial())
            trail->SetColor(Engine::ParticleSystem::ColorParameterName, pallete.ParticleColor());
    }
    if (Player::PlayerFigureSpawner* spawner = _playerFigureSpawner.Get())
        if (Figures::Figure* figure = spawner->SpawnedFigure()) figure->SetColor(pallete.FigureColor());
    // Container entries are used without a null check, so they must be valid walls. A wall with no
    // visualizer is passed over; the others receive the whole palette instead of a single colour.
    if (Walls::Core::SpawnedWallContainer* walls = _wallContainer.Get())
        for (Walls::Wall* wall : walls->Container())
            if (Walls::VFX::WallVFXVisualizer* visualizer = wall->WallVFXVisualizer()) visualizer->SetColors(pallete);
}

}  // namespace Quillo::Colors
