// Drives the run's two particle effects: the static field shown from the menu on, and the speed trails that
// stream past during a run and grow faster and longer with every speed-up.
#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ParticleSystem.h"
#include "engine/Ref.h"
#include "session/interfaces/IDestroySessionHandler.h"
#include "session/interfaces/IEndSessionHandler.h"
#include "session/interfaces/IInitializeSessionHandler.h"
#include "session/interfaces/IStartSessionHandler.h"

namespace Quillo::Player {
class PointsSpeedIncreaser;
}

namespace Quillo::Particles {

class SessionParticlesController : public Engine::Component,
                                   public Session::Interfaces::IInitializeSessionHandler,
                                   public Session::Interfaces::IStartSessionHandler,
                                   public Session::Interfaces::IEndSessionHandler,
                                   public Session::Interfaces::IDestroySessionHandler {
public:
    struct Settings {
        Engine::Ref<Player::PointsSpeedIncreaser> pointsSpeedIncreaser;
        Engine::Ref<Engine::ParticleSystem> staticParticleSystem;
        Engine::Ref<Engine::ParticleSystem> trailsParticleSystem;
        float startTrailsLifetime = 0.01f;  // seconds, the trails' length at the start of a run
        float startStartSpeed = 20.0f;      // the trails' particle speed at the start of a run
    };
    SessionParticlesController() = default;
    explicit SessionParticlesController(Settings settings) : _settings(std::move(settings)) {}

    void HandleInitialize() override;
    void HandleStart() override;
    void HandleEnd() override;
    void HandleDestroy() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The figure sped up by difference (new speed minus old).
    void OnSpeedIncrease(float difference);
    void Unsubscribe();

    Settings _settings;
    Engine::EventToken _speedToken;
};

}  // namespace Quillo::Particles
