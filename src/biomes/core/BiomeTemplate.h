// A biome template: builds a fresh biome object, and tells its kind, appearance points and weight unbuilt.
#pragma once

#include <cstdint>
#include <string>

#include "biomes/core/Biome.h"
#include "biomes/core/BiomeTypes.h"
#include "engine/ObjectTemplate.h"

namespace Quillo::Biomes::Core {

class BiomeTemplate : public Engine::TemplateOf<Biome> {
public:
    BiomeTemplate(std::string name, Builder builder, BiomeTypes type, const Biome::Settings& settings)
        : TemplateOf(std::move(name), std::move(builder)), _type(type), _settings(settings) {}

    BiomeTypes BiomeType() const { return _type; }
    std::int32_t PointsForAppearance() const { return _settings.pointsForAppearance; }
    std::int32_t AppearenceCoefficient() const { return _settings.appearenceCoefficient; }

private:
    BiomeTypes _type;
    Biome::Settings _settings;
};

}  // namespace Quillo::Biomes::Core
