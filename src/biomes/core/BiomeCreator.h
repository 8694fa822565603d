// Decides after each ordinary wall whether a biome starts, by break, chance and weight, and creates it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "session/KeyValueModel.h"

namespace Quillo::SessionContainers {
class ObjectsInScene;
}
namespace Quillo::Session {
class SessionPointsCounter;
}

namespace Quillo::Biomes::Core {

class ActiveBiomesContainer;
class Biome;
class BiomeTemplate;
class BiomeTemplatesContainer;

class BiomeCreator : public Engine::Component {
public:
    using IntTable = Common::KeyValueTable<std::int32_t, std::int32_t>;

    struct Settings {
        Engine::Ref<SessionContainers::ObjectsInScene> objects;
        Engine::Ref<Session::SessionPointsCounter> sessionPointsController;
        const BiomeTemplatesContainer* biomesContainer = nullptr;
        std::int32_t minBiomBreakIntervalPoints = 0;
        std::int32_t maxBiomBreakIntervalPoints = 0;
        IntTable pointsBiomesCount{{0, 1}};
        IntTable createChances{{0, 100}};
    };

    BiomeCreator() = default;
    explicit BiomeCreator(Settings settings);

    // True with the new biome, or false with none (createdBiome then reads as none).
    bool TryCreateRandom(Biome*& createdBiome);

    std::int32_t BiomBreakIntervalPoints() const { return _biomBreakIntervalPoints; }
    // The index among candidates owning the weighted draw a (from 0 to the sum of weights, both included).
    static std::size_t ChooseByWeight(const std::vector<const BiomeTemplate*>& candidates, std::int32_t a);

protected:
    void Awake() override;

private:
    bool NeedSpawnBiom(std::int32_t points);
    bool SwitchFormWallStands() const;
    std::int32_t DrawBreak();

    Settings _settings;
    Engine::Ref<ActiveBiomesContainer> _activeBiomesContainer;
    std::int32_t _biomBreakIntervalPoints = 0;
};

}  // namespace Quillo::Biomes::Core
