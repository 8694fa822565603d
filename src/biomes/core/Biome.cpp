#include "biomes/core/Biome.h"

#include "engine/Scene.h"
#include "session/ObjectsInScene.h"
#include "walls/core/SessionWallSpawner.h"

namespace Quillo::Biomes::Core {
namespace {
// The walls kept ahead when the registry has no spawner, as the spawner's own default.
constexpr std::int32_t DefaultConstantWallsCount = 5;
}  // namespace

void Biome::Initialize(SessionContainers::ObjectsInScene& objects) {
    _maxAge = GetScene().GetRandom().Range(_settings.minMaxLifetimePoints, _settings.maxMaxLifetimePoints + 1);
    AdditionalInitialize(objects);
    _state = BiomeStates::Initialized;
    if (DelayEnable()) {
        // The walls standing when the biome was made pass first; it takes effect with those spawned after it.
        const auto* spawner = objects.SessionWallSpawner();
        delay = (spawner ? spawner->ConstantWallsCount() : DefaultConstantWallsCount) - 2;
        return;
    }
    SpecificEnable();
    SetEnabledState();
}

bool Biome::PassWallAndCheckDie() {
    bool die = false;
    if (_state == BiomeStates::Enabled) {
        ++_age;
        die = _age >= _maxAge;
    }
    ++_passedWallsCount;
    if (_passedWallsCount == _maxAge) {
        MiddleProcess();
        OnBiomeMiddleProcess.Raise(*this);
    }
    if (_passedWallsCount == delay) {
        SpecificEnable();
        SetEnabledState();
    }
    return die;
}

void Biome::Enable() {
    SpecificEnable();
    SetEnabledState();
}

void Biome::Disable() {
    SpecificDisable();
    _state = BiomeStates::Disabled;
    OnBiomeDisabled.Raise(*this);
}

void Biome::OnDestroy() { Disable(); }

void Biome::SetEnabledState() {
    _state = BiomeStates::Enabled;
    OnBiomeEnabled.Raise(*this);
}

}  // namespace Quillo::Biomes::Core
