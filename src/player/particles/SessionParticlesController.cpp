/*
 * Switches two particle effects in step with the session callbacks. Initialising hides the trails
 * and puts back their starting speed and lifetime; starting shows them and subscribes to
 * speed-ups; ending drops the subscription and stops emission. Speed-ups add to the trails'
 * current values, so the reset on initialise is what brings the next run back to its base.
 */
#include "player/particles/SessionParticlesController.h"

#include "engine/GameObject.h"
#include "engine/RequiredRef.h"
#include "player/PointsSpeedIncreaser.h"

namespace Quillo::Particles {

void SessionParticlesController::Awake() {
    Engine::RequireRef(*this, _settings.pointsSpeedIncreaser, "pointsSpeedIncreaser");
    Engine::RequireRef(*this, _settings.staticParticleSystem, "staticParticleSystem");
    Engine::RequireRef(*this, _settings.trailsParticleSystem, "trailsParticleSystem");
}

void SessionParticlesController::OnDestroy() { Unsubscribe(); }

void SessionParticlesController::HandleInitialize() {
    if (Engine::ParticleSystem* trails = _settings.trailsParticleSystem.Get()) {
        trails->GetGameObject().SetActive(false);
        trails->SetStartSpeed(_settings.startStartSpeed);
        trails->SetTrailLifetime(_settings.startTrailsLifetime);
        trails->SetEmissionEnabled(false);
    }
    if (Engine::ParticleSystem* field = _settings.staticParticleSystem.Get();
        field && !field->GetGameObject().ActiveSelf())
        field->GetGameObject().SetActive(true);
}

void SessionParticlesController::HandleStart() {
    // Dropping an earlier subscription first keeps a repeated start from applying one speed-up
    // twice.
    Unsubscribe();
    if (Player::PointsSpeedIncreaser* increaser = _settings.pointsSpeedIncreaser.Get())
        _speedToken = increaser->OnSpeedIncrease.Subscribe([this](float difference) { OnSpeedIncrease(difference); });
    if (Engine::ParticleSystem* trails = _settings.trailsParticleSystem.Get()) {
        trails->GetGameObject().SetActive(true);
        if (!trails->IsPlaying()) trails->Play();
        trails->SetEmissionEnabled(true);
    }
}

void SessionParticlesController::HandleEnd() {
    Unsubscribe();
    // The trails already out live their time; no new ones come.
    if (Engine::ParticleSystem* trails = _settings.trailsParticleSystem.Get()) trails->SetEmissionEnabled(false);
}

void SessionParticlesController::HandleDestroy() {
    if (Engine::ParticleSystem* field = _settings.staticParticleSystem.Get()) field->GetGameObject().SetActive(false);
}

void SessionParticlesController::OnSpeedIncrease(float difference) {
    Engine::ParticleSystem* trails = _settings.trailsParticleSystem.Get();
    if (!trails) return;
    // With the default settings, a first difference of 2 gives speed 20 + 2 = 22 and lifetime 0.01
    // + 0.01 * 2 * 0.25 = 0.015 s. The lifetime step scales with the starting value, not the
    // current one, so the growth is linear and does not compound.
    trails->SetStartSpeed(trails->StartSpeed() + difference);
    trails->SetTrailLifetime(trails->TrailLifetime() + _settings.startTrailsLifetime * difference * 0.25f);
}

void SessionParticlesController::Unsubscribe() {
    if (Player::PointsSpeedIncreaser* increaser = _settings.pointsSpeedIncreaser.Get())
        increaser->OnSpeedIncrease.Unsubscribe(&_speedToken);
    // Cleared even when the increaser is gone, so no stale token is kept.
    _speedToken = {};
}

}  // namespace Quillo::Particles
