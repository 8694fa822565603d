// Installs the run's particles: the static field and the speed trails that fly with the figure, their
// controller, their palette colours, and the crash's shard burst.
#pragma once

#include "scene/installers/PlayerInstaller.h"
#include "scene/installers/ProgressionInstaller.h"
#include "scene/installers/SceneLayout.h"

namespace Quillo::Particles {
class CrashBurst;
class SessionParticlesController;
}  // namespace Quillo::Particles

namespace Quillo::SceneSetup {

struct ParticlesHandles {
    Particles::SessionParticlesController* controller = nullptr;
    Particles::CrashBurst* crashBurst = nullptr;
};

ParticlesHandles InstallParticles(const SceneLayout& layout, const ProgressionHandles& progression,
                                  const PlayerHandles& player);

}  // namespace Quillo::SceneSetup
