// The crash's shard burst: a puff of shard particles in the figure's colour where the figure breaks.
#pragma once

#include <cstddef>

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/ParticleSystem.h"
#include "engine/Ref.h"

namespace Quillo::Colors {
class ColorPalletePicker;
}

namespace Quillo::Particles {

class CrashBurst : public Engine::Component {
public:
    struct Settings {
        Engine::Ref<Engine::ParticleSystem> particleSystem;
        // Where the figure's colour comes from; none: the burst keeps its system's start colour.
        Engine::Ref<Colors::ColorPalletePicker> colorPalletePicker;
        std::size_t count = 90;
    };
    CrashBurst() = default;
    explicit CrashBurst(Settings settings) : _settings(std::move(settings)) {}

    // Emits the burst at a world position, in the picked palette's figure colour.
    void Burst(const glm::vec3& position);

protected:
    void Awake() override;

private:
    Settings _settings;
};

}  // namespace Quillo::Particles
