#include "content/ReadingTimeFloor.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <set>

#include "content/ContentError.h"
#include "content/PaceLimits.h"

namespace Quillo::Content {
namespace {

using Biomes::Core::BiomeTypes;

using Row = Common::KeyValueModel<std::int32_t, float>;

// The row of the greatest key not above points, or none.
const Row* StepAt(const FloatTable& table, std::int64_t points) {
    const Row* best = nullptr;
    for (const auto& row : table)
        if (row.Key <= points && (!best || row.Key > best->Key)) best = &row;
    return best;
}

// The row of the largest value the step lookup gives anywhere in [from, to], or none: a row counts from its key
// until the next greater key.
const Row* LargestIn(const FloatTable& table, std::int64_t from, std::int64_t to) {
    const Row* best = StepAt(table, from);
    for (const auto& row : table)
        if (row.Key > from && row.Key <= to && (!best || row.Value > best->Value)) best = &row;
    return best;
}

std::size_t IndexOf(const FloatTable& table, const Row* row) { return static_cast<std::size_t>(row - table.data()); }

std::string Number(float value) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.3g", static_cast<double>(value));
    return text.data();
}

}  // namespace

ReadingTimeFloor::Tightest ReadingTimeFloor::Find(const PaceContent& pace, const BiomesContent& biomes,
                                                  float startSpeed) {
    using namespace PaceLimits;
    // Every value below is a step function of the points that changes only where a key enters a window or the row
    // before it leaves (a window's width after the key), so those are the only moments worth looking at: a table
    // with keys far apart costs no more than one with keys close together.
    std::set<std::int64_t> moments{0};
    const auto addKeys = [&](const FloatTable& table, std::int64_t width) {
        for (const auto& row : table) {
            moments.insert(row.Key);
            moments.insert(static_cast<std::int64_t>(row.Key) + width);
        }
    };
    addKeys(pace.PointsSpeed, 0);
    addKeys(pace.PointsDistance, WallsAhead);
    for (const auto& biome : biomes.Templates)
        if (biome.Kind == BiomeTypes::DecreaseWallDistance) {
            const std::int64_t span = static_cast<std::int64_t>(biome.Biome.maxMaxLifetimePoints) + WallsAhead;
            addKeys(biome.DecreaseDistance, span);
            moments.insert(biome.Biome.pointsForAppearance);
        }

    Tightest tightest;
    tightest.gap = BaseWallGap;
    tightest.speed = startSpeed;
    bool first = true;
    for (const std::int64_t points : moments) {
        if (points < 0) continue;
        // The speed flown from this pass to the next.
        const Row* speedRow = StepAt(pace.PointsSpeed, points);
        const float speed = speedRow ? speedRow->Value : startSpeed;
        // The largest cuts any wall met now can have been placed with.
        const Row* paceRow = LargestIn(pace.PointsDistance, points - WallsAhead, points);
        float biomeCut = 0.0f;
        std::string biomeEntry;
        for (std::size_t t = 0; t < biomes.Templates.size(); ++t) {
            const auto& biome = biomes.Templates[t];
            if (biome.Kind != BiomeTypes::DecreaseWallDistance || points < biome.Biome.pointsForAppearance) continue;
            const std::int64_t span = static_cast<std::int64_t>(biome.Biome.maxMaxLifetimePoints) + WallsAhead;
            const std::int64_t from = std::max<std::int64_t>(biome.Biome.pointsForAppearance, points - span);
            const Row* row = LargestIn(biome.DecreaseDistance, from, points);
            if (!row || row->Value <= biomeCut) continue;
            biomeCut = row->Value;
            biomeEntry = "templates[" + std::to_string(t) + "].decreaseDistance[" +
                         std::to_string(IndexOf(biome.DecreaseDistance, row)) + "].value";
        }
        const float paceCut = paceRow ? paceRow->Value : 0.0f;
        const float gap = BaseWallGap - paceCut - biomeCut;
        if (!first && gap / speed >= tightest.Seconds()) continue;
        first = false;
        tightest.points =
            static_cast<std::int32_t>(std::min<std::int64_t>(points, std::numeric_limits<std::int32_t>::max()));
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
