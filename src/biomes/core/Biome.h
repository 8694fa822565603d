// One temporary run modifier: its drawn life span, its age in passed walls and its life-cycle state.
#pragma once

#include <cstdint>

#include "biomes/core/BiomeTables.h"
#include "biomes/core/BiomeTypes.h"
#include "engine/Component.h"
#include "engine/Event.h"

namespace Quillo::SessionContainers {
class ObjectsInScene;
}

namespace Quillo::Biomes::Core {

class Biome : public Engine::Component {
public:
    enum class BiomeStates : std::int32_t { Created = 0, Initialized = 1, Enabled = 2, Disabled = 3 };

    // The authored values of a biome template.
    using Settings = BiomeSettings;

    // Draws the life span, runs the kind's set-up and enables the biome now or schedules it.
    void Initialize(SessionContainers::ObjectsInScene& objects);
    // Counts one passed wall; true once an enabled biome has lived its span.
    bool PassWallAndCheckDie();
    void Enable();
    void Disable();

    virtual BiomeTypes BiomeType() const = 0;
    // Whether enabling waits until the walls spawned after creation come near.
    virtual bool DelayEnable() const = 0;

    std::int32_t MaxAge() const { return _maxAge; }
    std::int32_t PointsForAppearance() const { return _settings.pointsForAppearance; }
    std::int32_t AppearenceCoefficient() const { return _settings.appearenceCoefficient; }
    BiomeStates State() const { return _state; }
    std::int32_t Age() const { return _age; }
    std::int32_t PassedWallsCount() const { return _passedWallsCount; }
    std::int32_t Delay() const { return delay; }
    const Settings& GetSettings() const { return _settings; }

    // Raised when the biome takes effect, at its middle pass and when it ends, for traces and tests.
    Engine::Event<Biome&> OnBiomeEnabled;
    Engine::Event<Biome&> OnBiomeMiddleProcess;
    Engine::Event<Biome&> OnBiomeDisabled;

protected:
    explicit Biome(const Settings& settings) : _settings(settings) {}

    // Runs once, at the pass where the biome has seen MaxAge walls since its creation.
    virtual void MiddleProcess() {}
    virtual void SpecificEnable() = 0;
    virtual void SpecificDisable() = 0;
    virtual void AdditionalInitialize(SessionContainers::ObjectsInScene&) {}

    // Every biome ends here, when its object goes.
    void OnDestroy() override;

private:
    void SetEnabledState();

    Settings _settings;
    std::int32_t _age = 0;
    std::int32_t _passedWallsCount = 0;
    BiomeStates _state = BiomeStates::Created;
    std::int32_t delay = 0;
    std::int32_t _maxAge = 0;
};

}  // namespace Quillo::Biomes::Core
