// A particle effect: emits, moves and ages its particles on the CPU each frame; the renderer draws them.
#pragma once

#include <cstddef>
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
    glm::vec4 color{1.0f};  // multiplies the material's colour
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 0.1f;
};

class ParticleSystem : public Component {
public:
    static constexpr const char* ColorParameterName = "COLOR_PARTICLE";
    // No system keeps more than this many particles, whatever its settings ask for.
    static constexpr std::size_t PoolLimit = 4096;

    // Where particles are born, in the object's space.
    enum class Shape {
        Box,     // anywhere in boxExtent around the object; they move along direction
        Circle,  // on a circle of radius round the object's z axis (jittered by boxExtent); along direction
        Sphere,  // at the object's centre (jittered by boxExtent), flying out in every direction
    };

    struct Settings {
        float emissionRate = 20.0f;  // particles a second while emitting
        float startSpeed = 5.0f;     // constant, along the emitter's direction
        float startLifetime = 1.5f;
        float startSize = 0.08f;
        glm::vec4 startColor{1.0f};
        float spread = 0.25f;  // random share of the speed added sideways
        Shape shape = Shape::Box;
        float radius = 1.0f;            // the circle's
        glm::vec3 boxExtent{0.0f};      // particles start anywhere in this box around their birth point
        float innerClearRadius = 0.0f;  // a box keeps particles at least this far from its z axis
        glm::vec3 direction{0, 0, 1};   // in the object's space
        glm::vec3 gravity{0.0f};        // world-space acceleration
        float trailLifetime = 0.0f;     // zero: no trails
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
    void SetStartColor(const glm::vec4& color) { _settings.startColor = color; }
    const Settings& GetSettings() const { return _settings; }

    // Emits count particles at once from where the object stands, playing or not (a burst), within the pool;
    // nothing in a scene that does not simulate particles.
    void Emit(std::size_t count);
    // Removes every particle.
    void Clear() { _particles.clear(); }

    // The materials the particles and their trails are drawn with; the trail material may be none.
    const std::shared_ptr<Material>& RendererMaterial() const { return _rendererMaterial; }
    void SetRendererMaterial(std::shared_ptr<Material> material) { _rendererMaterial = std::move(material); }
    const std::shared_ptr<Material>& TrailMaterial() const { return _trailMaterial; }
    void SetTrailMaterial(std::shared_ptr<Material> material) { _trailMaterial = std::move(material); }

    const std::vector<Particle>& Particles() const { return _particles; }
    std::size_t LiveCount() const { return _particles.size(); }
    // Advances the simulation; Update calls it with the scaled frame time, in a scene that simulates particles.
    void Simulate(float deltaSeconds);

protected:
    void Awake() override;
    void Update() override;

private:
    void EmitOne();
    // Its own mapping from the generator's bits, so a seed gives the same particles with every library.
    float Uniform(float low, float high);
    glm::vec3 UnitVector();

    Settings _settings;
    std::shared_ptr<Material> _rendererMaterial;
    std::shared_ptr<Material> _trailMaterial;
    // The pool: reserved once, so emitting never allocates.
    std::vector<Particle> _particles;
    // Its own source, so that effects never change what the game's shared random source draws.
    std::minstd_rand _random;
    float _emitDebt = 0.0f;
    bool _playing = false;
    bool _emission = true;
};

}  // namespace Quillo::Engine
