// A particle effect: emits, moves and ages its particles on the CPU each frame; the renderer draws them.
#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Material.h"

namespace Quillo::Engine {

struct Particle {
    glm::vec3 position{0.0f};  // world space
    glm::vec3 velocity{0.0f};
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 0.1f;
};

class ParticleSystem : public Component {
public:
    static constexpr const char* ColorParameterName = "COLOR_PARTICLE";

    struct Settings {
        float emissionRate = 20.0f;  // particles a second while emitting
        float startSpeed = 5.0f;     // constant, along the emitter's direction
        float startLifetime = 1.5f;
        float startSize = 0.08f;
        float spread = 0.25f;          // random share of the speed added sideways
        glm::vec3 boxExtent{0.0f};     // particles start anywhere in this box around the object
        glm::vec3 direction{0, 0, 1};  // in the object's space
        float trailLifetime = 0.0f;    // zero: no trails
        std::size_t maxParticles = 512;
        bool playOnAwake = false;
        std::uint32_t seed = 1;
    };

    ParticleSystem() : ParticleSystem(Settings{}) {}
    explicit ParticleSystem(Settings settings);

    void Play();
    // Stops emitting; the particles alive live out their time.
    void Stop();
    bool IsPlaying() const { return _playing; }
    bool EmissionEnabled() const { return _emission; }
    void SetEmissionEnabled(bool enabled) { _emission = enabled; }
    float StartSpeed() const { return _settings.startSpeed; }
    void SetStartSpeed(float speed) { _settings.startSpeed = speed; }
    float TrailLifetime() const { return _settings.trailLifetime; }
    void SetTrailLifetime(float seconds) { _settings.trailLifetime = seconds; }
    const Settings& GetSettings() const { return _settings; }

    // The materials the particles and their trails are drawn with; the trail material may be none.
    const std::shared_ptr<Material>& RendererMaterial() const { return _rendererMaterial; }
    void SetRendererMaterial(std::shared_ptr<Material> material) { _rendererMaterial = std::move(material); }
    const std::shared_ptr<Material>& TrailMaterial() const { return _trailMaterial; }
    void SetTrailMaterial(std::shared_ptr<Material> material) { _trailMaterial = std::move(material); }

    const std::vector<Particle>& Particles() const { return _particles; }
    // Advances the simulation; Update calls it with the scaled frame time.
    void Simulate(float deltaSeconds);

protected:
    void Awake() override;
    void Update() override;

private:
    void Emit();
    float Uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(_random); }

    Settings _settings;
    std::shared_ptr<Material> _rendererMaterial;
    std::shared_ptr<Material> _trailMaterial;
    std::vector<Particle> _particles;
    // Its own source, so that effects never change what the game's shared random source draws.
    std::minstd_rand _random;
    float _emitDebt = 0.0f;
    bool _playing = false;
    bool _emission = true;
};

}  // namespace Quillo::Engine
