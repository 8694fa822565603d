// The authored list of biome templates the creator chooses from, in authored order.
#pragma once

#include <vector>

#include "biomes/core/BiomeTemplate.h"

namespace Quillo::Biomes::Core {

class BiomeTemplatesContainer {
public:
    BiomeTemplatesContainer() = default;
    explicit BiomeTemplatesContainer(std::vector<BiomeTemplate> biomes) : _biomes(std::move(biomes)) {}

    const std::vector<BiomeTemplate>& Biomes() const { return _biomes; }

private:
    std::vector<BiomeTemplate> _biomes;
};

}  // namespace Quillo::Biomes::Core
