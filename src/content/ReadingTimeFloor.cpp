#include "content/ReadingTimeFloor.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "content/ContentError.h"
#include "content/PaceLimits.h"

namespace Quillo::Content {
namespace {

using Biomes::Core::BiomeTypes;

// The value of the greatest key not above points and its row, or none.
template <class Table>
const typename Table::value_type* StepAt(const Table& table, std::int32_t points) {
    const typename Table::value_type* best = nullptr;
    for (const auto& row : table)
        if (row.Key <= points && (!best || row.Key > best->Key)) best = &row;
    return best;
}

template <class Table>
std::size_t IndexOf(const Table& table, const typename Table::value_type* row) {
    return static_cast<std::size_t>(row - table.data());
}

std::string Number(float value) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.3g", static_cast<double>(value));
    return text.data();
}

}  // namespace

ReadingTimeFloor::Tightest ReadingTimeFloor::Find(const PaceContent& pace, const BiomesContent& biomes,
                                                  float startSpeed) {
    using namespace PaceLimits;
    std::int32_t window = WallsAhead;
    std::int32_t lastKey = 0;
    for (const auto& row : pace.PointsSpeed) lastKey = std::max(lastKey, row.Key);
    for (const auto& row : pace.PointsDistance) lastKey = std::max(lastKey, row.Key);
    for (const auto& biome : biomes.Templates) {
        if (biome.Kind != BiomeTypes::DecreaseWallDistance) continue;
        window = std::max(window, biome.Biome.maxMaxLifetimePoints + WallsAhead);
        for (const auto& row : biome.DecreaseDistance) lastKey = std::max(lastKey, row.Key);
    }

    Tightest tightest;
    tightest.gap = BaseWallGap;
    tightest.speed = startSpeed;
    bool first = true;
    for (std::int32_t points = 0; points <= lastKey + window + 1; ++points) {
        // The speed flown from this pass to the next.
        const auto* speedRow = StepAt(pace.PointsSpeed, points);
        const float speed = speedRow ? speedRow->Value : startSpeed;
        // The largest cuts any wall met now can have been placed with.
        const Common::KeyValueModel<std::int32_t, float>* paceRow = nullptr;
        for (std::int32_t at = std::max(0, points - WallsAhead); at <= points; ++at)
            if (const auto* row = StepAt(pace.PointsDistance, at); row && (!paceRow || row->Value > paceRow->Value))
                paceRow = row;
        float biomeCut = 0.0f;
        std::string biomeEntry;
        for (std::size_t t = 0; t < biomes.Templates.size(); ++t) {
            const auto& biome = biomes.Templates[t];
            if (biome.Kind != BiomeTypes::DecreaseWallDistance) continue;
            const std::int32_t span = biome.Biome.maxMaxLifetimePoints + WallsAhead;
            for (std::int32_t at = std::max(biome.Biome.pointsForAppearance, points - span); at <= points; ++at) {
                const auto* row = StepAt(biome.DecreaseDistance, at);
                if (!row || row->Value <= biomeCut) continue;
                biomeCut = row->Value;
                biomeEntry = "templates[" + std::to_string(t) + "].decreaseDistance[" +
                             std::to_string(IndexOf(biome.DecreaseDistance, row)) + "].value";
            }
        }
        const float paceCut = paceRow ? paceRow->Value : 0.0f;
        const float gap = BaseWallGap - paceCut - biomeCut;
        if (!first && gap / speed >= tightest.Seconds()) continue;
        first = false;
        tightest.points = points;
        tightest.gap = gap;
        tightest.speed = speed;
        // The entry to blame is the first whose removal would hold the floor: the biome's cut, then the pace
        // table's, and else the speed itself.
        const float floorGap = MinSecondsBetweenWalls * speed;
        if (biomeCut > 0.0f && gap + biomeCut >= floorGap) {
            tightest.file = "biomes.json";
            tightest.entry = biomeEntry;
        } else if (paceRow && paceCut > 0.0f && gap + biomeCut + paceCut >= floorGap) {
            tightest.file = "pace.json";
            tightest.entry = "pointsDistance[" + std::to_string(IndexOf(pace.PointsDistance, paceRow)) + "].value";
        } else {
            tightest.file = "pace.json";
            tightest.entry = speedRow ? "pointsSpeed[" + std::to_string(IndexOf(pace.PointsSpeed, speedRow)) + "].value"
                                      : "pointsSpeed";
        }
    }
    return tightest;
}

void ReadingTimeFloor::Check(const PaceContent& pace, const BiomesContent& biomes,
                             const std::filesystem::path& directory, float startSpeed) {
    using namespace PaceLimits;
    const Tightest tightest = Find(pace, biomes, startSpeed);
    // A hair of slack for the float sum, so that a table authored to the floor exactly passes.
    if (tightest.Seconds() >= MinSecondsBetweenWalls - 1e-4f) return;
    const float most = tightest.gap - MinSecondsBetweenWalls * tightest.speed;
    throw ContentError((directory / tightest.file).string(), tightest.entry,
                       "leaves " + Number(tightest.Seconds()) + " s to read a hole at " +
                           std::to_string(tightest.points) + " points (a gap of " + Number(tightest.gap) +
                           " at speed " + Number(tightest.speed) + "), under the floor of " +
                           Number(MinSecondsBetweenWalls) + " s: cut the gap by " + Number(-most) + " less there");
}

}  // namespace Quillo::Content
