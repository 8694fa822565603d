/*
 * Builds three particle systems from fixed settings and hands their addresses to the components
 * that drive them. The field and the trails hang under the player's marker and are recoloured by
 * the palette changer, while the burst stays under the session particles object and takes the
 * palette picker. The player and progression handles must be filled beforehand, since the wiring
 * reads them once, here.
 */
#include "scene/installers/ParticlesInstaller.h"

#include <memory>

#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/ParticleSystem.h"
#include "player/PointsSpeedIncreaser.h"
#include "player/WallCollideDetector.h"
#include "player/particles/CrashBurst.h"
#include "player/particles/SessionParticlesController.h"
#include "progression/ColorPalleteChanger.h"
#include "progression/ColorPalletePicker.h"

namespace Quillo::SceneSetup {
namespace {

using Engine::ParticleSystem;

// Motes in a deep box round the figure's path, drifting slowly towards it; the figure flies through them.
ParticleSystem::Settings StaticFieldSettings() {
    ParticleSystem::Settings settings;
    settings.emissionRate = 60.0f;
    settings.startSpeed = 0.6f;
    settings.spread = 0.8f;
    settings.startLifetime = 4.0f;
    settings.startSize = 0.045f;
    settings.boxExtent = {11.0f, 11.0f, 22.0f};
    settings.innerClearRadius = 1.6f;
    settings.direction = {0.0f, 0.0f, -1.0f};
    // At 60 motes a second living 4 seconds each, about 240 are alive at once, so the cap of 320
    // leaves room.
    settings.maxParticles = 320;
    settings.playOnAwake = true;
    settings.seed = 11;
    return settings;
}

// Streaks born far ahead that rush back past the figure; the controller sets their speed and trail length.
ParticleSystem::Settings TrailSettings() {
    ParticleSystem::Settings settings;
    settings.emissionRate = 140.0f;
    // At this first speed a streak covers 20 * 1.8 = 36 units in its life, exactly the distance
    // its emitter is placed ahead of the marker.
    settings.startSpeed = 20.0f;
    settings.spread = 0.0f;
    settings.startLifetime = 1.8f;
    settings.startSize = 0.05f;
    settings.boxExtent = {8.0f, 8.0f, 8.0f};
    settings.innerClearRadius = 1.8f;
    settings.direction = {0.0f, 0.0f, -1.0f};
    settings.trailLifetime = 0.01f;
    // 140 streaks a second living 1.8 seconds each make about 252 at once, which stays under this
    // cap.
    settings.maxParticles = 400;
    settings.playOnAwake = true;
    settings.seed = 23;
    return settings;
}

// Shards thrown out in every direction, falling and fading within a second.
ParticleSystem::Settings BurstSettings() {
    ParticleSystem::Settings settings;
    // With a rate of 0 there is no steady stream; the crash burst component gets this system to
    // throw the shards.
    settings.emissionRate = 0.0f;
    settings.shape = ParticleSystem::Shape::Sphere;
    settings.startSpeed = 6.0f;
    settings.spread = 0.35f;
    settings.startLifetime = 0.9f;
    settings.startSize = 0.09f;
    settings.boxExtent = glm::vec3(0.3f);
    settings.gravity = {0.0f, -6.0f, 0.0f};
    settings.maxParticles = 160;
    settings.seed = 37;
    return settings;
}

}  // namespace

// A null marker falls back to the session particles object, so the effects still exist but don't
// travel with the figure.
ParticlesHandles InstallParticles(const SceneLayout& layout, const ProgressionHandles& progression,
                                  const PlayerHandles& player) {
    // Both run effects fly with the figure's marker, so they surround the figure wherever it is.
    Engine::GameObject& follow = player.figurePosition ? *player.figurePosition : layout.sessionParticles;
    auto& fieldObject = follow.CreateChild("StaticParticles");
    // The emitter sits ahead on +z and its motes move along -z, so they come towards the figure.
    fieldObject.GetTransform().SetLocalPosition({0.0f, 0.0f, 18.0f});
    auto& field = fieldObject.AddComponent<ParticleSystem>(StaticFieldSettings());
    auto& trailsObject = follow.CreateChild("TrailParticles");
    trailsObject.GetTransform().SetLocalPosition({0.0f, 0.0f, 36.0f});
    auto& trails = trailsObject.AddComponent<ParticleSystem>(TrailSettings());
    trails.SetTrailMaterial(std::make_shared<Engine::Material>(Engine::RenderContract::ShaderKind::Trail));
    // Only the two run effects are given to the changer; without a changer they keep the colours
    // they were made with.
    if (progression.paletteChanger) progression.paletteChanger->SetParticleSystems({&field, &trails});

    ParticlesHandles handles;
    Particles::SessionParticlesController::Settings settings;
    settings.pointsSpeedIncreaser = player.speedIncreaser;
    settings.staticParticleSystem = &field;
    settings.trailsParticleSystem = &trails;
    handles.controller = &layout.sessionParticles.AddComponent<Particles::SessionParticlesController>(settings);

    auto& burstObject = layout.sessionParticles.CreateChild("CrashBurst");
    auto& burstSystem = burstObject.AddComponent<ParticleSystem>(BurstSettings());
    handles.crashBurst = &burstObject.AddComponent<Particles::CrashBurst>(
        Particles::CrashBurst::Settings{&burstSystem, progression.palettePicker});
    // The player installer made the detector before any burst existed, so the burst is handed over
    // afterwards.
    if (player.collideDetector) player.collideDetector->SetCrashBurst(handles.crashBurst);
    return handles;
}

}  // namespace Quillo::SceneSetup
