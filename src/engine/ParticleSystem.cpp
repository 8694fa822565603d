/*
 * Simulates a bounded set of particles: each step ages and moves the living, removes the expired,
 * then spawns more while playing. Update feeds Simulate the scene's frame time, and both Simulate
 * and Emit create particles through EmitOne. Every random value comes from one seeded generator,
 * so adding or reordering draws changes all the particles that follow.
 */
#include "engine/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Scene.h"
#include "engine/Transform.h"

namespace Quillo::Engine {

// Seeds 0 and 1 give the same sequence. The limit is clamped before the reserve, and EmitOne never
// exceeds it, so spawning does not reallocate the pool.
ParticleSystem::ParticleSystem(Settings settings)
    : _settings(settings),
      _rendererMaterial(std::make_shared<Material>(RenderContract::ShaderKind::Particle)),
      _random(settings.seed == 0 ? 1u : settings.seed) {
    _settings.maxParticles = std::min(_settings.maxParticles, PoolLimit);
    _particles.reserve(_settings.maxParticles);
    _rendererMaterial->SetColor(ColorParameterName, glm::vec4(1.0f));
}

void ParticleSystem::Awake() {
    if (_settings.playOnAwake) Play();
}

void ParticleSystem::Play() {
    _playing = true;
    _emitDebt = 0.0f;
}

// Living particles still move and age out, since Simulate tests this flag only after advancing
// them.
void ParticleSystem::Stop() { _playing = false; }

void ParticleSystem::Update() {
    if (HasScene() && GetScene().SimulatesParticles()) Simulate(GetScene().GetTime().DeltaTime());
}

void ParticleSystem::Simulate(float deltaSeconds) {
    // Written as a negation so that a NaN step is rejected along with zero and negative ones.
    if (!(deltaSeconds > 0.0f)) return;
    const glm::vec3 gravityStep = _settings.gravity * deltaSeconds;
    for (Particle& particle : _particles) {
        particle.age += deltaSeconds;
        // Velocity changes before position: from rest, gravity -10 over 0.1 s gives velocity -1
        // and a move of -0.1 in this same step.
        particle.velocity += gravityStep;
        particle.position += particle.velocity * deltaSeconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!_playing || !_emission || _settings.emissionRate <= 0.0f) return;
    // A long frame emits at most one second's worth, so a stall never floods the system.
    _emitDebt = std::min(_emitDebt + deltaSeconds * _settings.emissionRate, _settings.emissionRate);
    while (_emitDebt >= 1.0f) {
        _emitDebt -= 1.0f;
        EmitOne();
    }
}

// Bursts ignore the playing flag, so they also work while stopped; whatever exceeds the free room
// is dropped.
void ParticleSystem::Emit(std::size_t count) {
    if (HasScene() && !GetScene().SimulatesParticles()) return;
    for (std::size_t i = 0; i < count && _particles.size() < _settings.maxParticles; ++i) EmitOne();
}

float ParticleSystem::Uniform(float low, float high) {
    // minstd_rand yields 1 .. 2^31 - 2: mapped onto [0, 1).
    const double unit = static_cast<double>(_random() - std::minstd_rand::min()) /
                        static_cast<double>(std::minstd_rand::max() - std::minstd_rand::min() + 1);
    return low + (high - low) * static_cast<float>(unit);
}

// A uniform height and a uniform angle spread directions evenly over the sphere. The ring is the
// radius at that height: z 0.6 gives 0.8.
glm::vec3 ParticleSystem::UnitVector() {
    const float z = Uniform(-1.0f, 1.0f);
    const float angle = Uniform(0.0f, 2.0f * std::numbers::pi_v<float>);
    const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {ring * std::cos(angle), ring * std::sin(angle), z};
}

void ParticleSystem::EmitOne() {
    if (_particles.size() >= _settings.maxParticles) return;
    const Transform& transform = GetTransform();
    const glm::vec3 extent = _settings.boxExtent;
    // Braces evaluate left to right, which fixes the order of the draws; a zero extent still uses
    // up three.
    glm::vec3 local{Uniform(-extent.x, extent.x), Uniform(-extent.y, extent.y), Uniform(-extent.z, extent.z)};
    glm::vec3 direction = _settings.direction;
    if (_settings.shape == Shape::Circle) {
        const float angle = Uniform(0.0f, 2.0f * std::numbers::pi_v<float>);
        local += _settings.radius * glm::vec3(std::cos(angle), std::sin(angle), 0.0f);
    } else if (_settings.shape == Shape::Sphere) {
        direction = UnitVector();
    } else if (const float clear = _settings.innerClearRadius; clear > 0.0f) {
        const float off = glm::length(glm::vec2(local));
        // Points too near the local z axis move out to the clear circle, keeping z: with radius 1,
        // (0.3, 0.4) is 0.5 away and moves. The fresh angle also serves a point exactly on the
        // axis, which has no direction to push along.
        if (off < clear) {
            const float angle = Uniform(0.0f, 2.0f * std::numbers::pi_v<float>);
            local.x = clear * std::cos(angle);
            local.y = clear * std::sin(angle);
        }
    }
    direction = transform.Rotation() * direction;
    // Normalizing a zero vector would give NaN; left at zero, only the spread moves the particle.
    if (glm::length(direction) > 0.0f) direction = glm::normalize(direction);
    const glm::vec3 side{Uniform(-1, 1), Uniform(-1, 1), Uniform(-1, 1)};
    Particle particle;
    particle.position = transform.TransformPoint(local);
    // The sideways part is not normalized, so speeds vary too: speed 2, spread 0.5 and a side of 1
    // along the direction give 3.
    particle.velocity = _settings.startSpeed * (direction + _settings.spread * side);
    particle.color = _settings.startColor;
    particle.lifetime = _settings.startLifetime;
    particle.size = _settings.startSize;
    _particles.push_back(particle);
}

}  // namespace Quillo::Engine
