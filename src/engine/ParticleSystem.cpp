#include "engine/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Scene.h"
#include "engine/Transform.h"

namespace Quillo::Engine {

ParticleSystem::ParticleSystem(Settings settings)
    : _settings(settings),
      _rendererMaterial(std::make_shared<Material>(RenderContract::ShaderKind::Particle)),
      _random(settings.seed == 0 ? 1u : settings.seed) {
    _rendererMaterial->SetColor(ColorParameterName, glm::vec4(1.0f));
}

void ParticleSystem::Awake() {
    if (_settings.playOnAwake) Play();
}

void ParticleSystem::Play() {
    _playing = true;
    _emitDebt = 0.0f;
}

void ParticleSystem::Stop() { _playing = false; }

void ParticleSystem::Update() {
    if (HasScene()) Simulate(GetScene().GetTime().DeltaTime());
}

void ParticleSystem::Simulate(float deltaSeconds) {
    if (!(deltaSeconds > 0.0f)) return;
    for (Particle& particle : _particles) {
        particle.age += deltaSeconds;
        particle.position += particle.velocity * deltaSeconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!_playing || !_emission || _settings.emissionRate <= 0.0f) return;
    // A long frame emits at most one second's worth, so a stall never floods the system.
    _emitDebt = std::min(_emitDebt + deltaSeconds * _settings.emissionRate, _settings.emissionRate);
    while (_emitDebt >= 1.0f) {
        _emitDebt -= 1.0f;
        Emit();
    }
}

void ParticleSystem::Emit() {
    if (_particles.size() >= _settings.maxParticles) return;
    const Transform& transform = GetTransform();
    const glm::vec3 extent = _settings.boxExtent;
    const glm::vec3 local{Uniform(-extent.x, extent.x), Uniform(-extent.y, extent.y), Uniform(-extent.z, extent.z)};
    glm::vec3 direction = transform.Rotation() * _settings.direction;
    if (glm::length(direction) > 0.0f) direction = glm::normalize(direction);
    const glm::vec3 side{Uniform(-1, 1), Uniform(-1, 1), Uniform(-1, 1)};
    Particle particle;
    particle.position = transform.TransformPoint(local);
    particle.velocity = _settings.startSpeed * (direction + _settings.spread * side);
    particle.lifetime = _settings.startLifetime;
    particle.size = _settings.startSize;
    _particles.push_back(particle);
}

}  // namespace Quillo::Engine
