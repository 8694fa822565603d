/*
 * Listens to biomes and the camera rig and writes a trace line for what happens to them. Awake
 * subscribes to newly added biomes, Follow then subscribes to each one's own events, and
 * LateUpdate compares the rig's state name with the last one seen. Either source may be null, and
 * its part is then skipped.
 */
#include "scene/BiomesTracer.h"

#include "biomes/core/ActiveBiomesContainer.h"
#include "biomes/core/Biome.h"
#include "cameras/ICameraRigAnimator.h"
#include "engine/Scene.h"

namespace Quillo::SceneSetup {

void BiomesTracer::Line(const std::string& text) const {
    if (HasScene()) GetScene().TraceLine(text);
}

void BiomesTracer::Awake() {
    if (auto* biomes = _biomes.Get())
        _addedToken = biomes->OnBiomeAdded.Subscribe([this](Biomes::Core::Biome& biome) { Follow(biome); });
    // Taking the starting state here keeps LateUpdate from tracing it as a change.
    if (const auto* rig = _cameraRig.Get()) _cameraState = rig->CurrentStateName();
}

void BiomesTracer::OnDestroy() {
    if (auto* biomes = _biomes.Get()) biomes->OnBiomeAdded.Unsubscribe(&_addedToken);
}

void BiomesTracer::Follow(Biomes::Core::Biome& biome) {
    const std::string kind(Biomes::Core::ToString(biome.BiomeType()));
    Line("biome created " + kind);
    // The biome's events go with the biome; they need no unsubscribing.
    biome.OnBiomeEnabled.Subscribe([this, kind](Biomes::Core::Biome& enabled) {
        Line("biome enabled " + kind + " span " + std::to_string(enabled.MaxAge()));
    });
    biome.OnBiomeMiddleProcess.Subscribe([this, kind](Biomes::Core::Biome&) { Line("biome middle " + kind); });
    biome.OnBiomeDisabled.Subscribe([this, kind](Biomes::Core::Biome&) { Line("biome ended " + kind); });
}

void BiomesTracer::LateUpdate() {
    const auto* rig = _cameraRig.Get();
    if (!rig) return;
    auto state = rig->CurrentStateName();
    // Polled once per call, so a state entered and left between two calls leaves no line.
    if (state == _cameraState) return;
    _cameraState = std::move(state);
    Line("camera " + _cameraState);
}

}  // namespace Quillo::SceneSetup
