/*
 * Recolours, moves and fires a single particle system for each burst, taking the colour from the
 * picked palette when a picker is set.
 */
#include "player/particles/CrashBurst.h"

#include "engine/GameObject.h"
#include "engine/RequiredRef.h"
#include "engine/Transform.h"
#include "progression/ColorPalletePicker.h"

namespace Quillo::Particles {

void CrashBurst::Awake() { Engine::RequireRef(*this, _settings.particleSystem, "particleSystem"); }

void CrashBurst::Burst(const glm::vec3& position) {
    Engine::ParticleSystem* system = _settings.particleSystem.Get();
    if (!system) return;
    // Optional by design: a scene without palettes bursts in the authored colour.
    if (const Colors::ColorPalletePicker* palettes = _settings.colorPalletePicker.Get())
        system->SetStartColor(palettes->GetPicked().FigureColor());
    // Colour and position are set before Emit, so the burst starts with this call's values.
    system->GetTransform().SetPosition(position);
    system->Emit(_settings.count);
}

}  // namespace Quillo::Particles
