// biomes.json as loaded: the creator's break and tables, and the biome templates with their own tables.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "biomes/core/BiomeTables.h"
#include "biomes/core/BiomeTypes.h"
#include "session/KeyValueModel.h"

namespace Quillo::Content {

// One biome template; only the table of its own kind is filled.
struct BiomeTemplateContent {
    Biomes::Core::BiomeTypes Kind = Biomes::Core::BiomeTypes::ChangeCameraView;
    Biomes::Core::BiomeSettings Biome;
    Biomes::Core::PositionsTable Positions;
    Biomes::Core::ShakePowerTable ShakePower;
    Biomes::Core::FloatTable DecreaseDistance;
};

struct BiomesContent {
    std::int32_t MinBreak = 0;
    std::int32_t MaxBreak = 0;
    Common::KeyValueTable<std::int32_t, std::int32_t> BiomesCount;    // key: run points
    Common::KeyValueTable<std::int32_t, std::int32_t> CreateChances;  // key: run points; percent
    std::vector<BiomeTemplateContent> Templates;                      // in authored order
};

// Reads and checks directory/biomes.json; throws ContentError at the first broken rule. largestPaceCut is the
// largest cut pace.json makes from the base wall gap; a wall-gap biome cuts on top of it.
BiomesContent LoadBiomes(const std::filesystem::path& directory, float largestPaceCut);

}  // namespace Quillo::Content
