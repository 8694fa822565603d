#include "biomes/core/Biome.h"

#include <cstdint>

#include "engine/Scene.h"
#include "session/ObjectsInScene.h"
#include "walls/core/SessionWallSpawner.h"

namespace Quillo::Biomes::Core {
namespace {
// The walls kept ahead when the registry has no spawner, as the spawner's own default.
constexpr std::int32_t DefaultConstantWallsCount = 5;
// The exclusive end of a draw up to last included, without overflowing at the 32-bit top.
std::int32_t InclusiveEnd(std::int32_t last) { return last == INT32_MAX ? last : last + 1; }
}  // namespace

void Biome::Initialize(SessionContainers::ObjectsInScene& objects) {
    _maxAge =
        GetScene().GetRandom().Range(_settings.minMaxLifetimePoints, InclusiveEnd(_settings.maxMaxLifetimePoints));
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
