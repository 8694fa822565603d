/*
 * Reads biomes.json into a BiomesContent and rejects values that the run could not work with.
 * LoadBiomes takes the run-wide breaks, counts and chances first, then hands each template to
 * ReadTemplate, where the kind decides which single value table the template carries. Values that
 * depend on points are step tables, each read through a small function for one entry. The caller
 * must already know the largest pace cut, because it limits how far a biome may shorten the wall
 * gap.
 */
#include "content/BiomesContent.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "content/ContentFile.h"
#include "content/ContentNode.h"
#include "content/KeyValueTableReader.h"
#include "content/PaceLimits.h"

namespace Quillo::Content {
namespace {

using Biomes::Core::BiomeTypes;

// The first after-wall volume of a run comes after the first point.
constexpr std::int32_t FirstCreationPoints = 1;
// Caps on the counts drawn from and summed at run time, far above any sensible design, so that a bound + 1 and the
// sum of the weights of the kinds (one candidate per kind) stay within 32 bits.
constexpr std::int32_t MaxBreakAttempts = 100000;
constexpr std::int32_t MaxLifetimeWalls = 100000;
// With three kinds the weights add up to at most 3,000,000, far below the 32-bit limit of about
// 2.1 billion.
constexpr std::int32_t MaxWeight = 1000000;

// Compares against ToString, so the accepted spelling follows the enum's own names. A new kind has
// to be added to this loop and to the messages, and given its table in ReadTemplate.
BiomeTypes ReadKind(const ContentNode& node) {
    const auto name = node.String();
    for (const auto kind : {BiomeTypes::DecreaseWallDistance, BiomeTypes::ChangeCameraView, BiomeTypes::ShakeCamera})
        if (Biomes::Core::ToString(kind) == name) return kind;
    if (name == "IncreaseSpeed" || name == "InvisibleWallsBiome")
        node.Fail("biome kind \"" + name +
                  "\" has no implementation (known: DecreaseWallDistance, ChangeCameraView, "
                  "ShakeCamera)");
    // Fail must not return: nothing follows it, and the function has no kind to give back.
    node.Fail("unknown biome kind \"" + name + "\" (known: DecreaseWallDistance, ChangeCameraView, ShakeCamera)");
}

std::vector<Cameras::TrackingCameraPositions> ReadPositions(const ContentNode& node) {
    std::vector<Cameras::TrackingCameraPositions> positions;
    for (const auto& element : node.Elements()) {
        const auto name = element.String();
        const auto position = Cameras::TrackingCameraPositionFromString(name);
        // Fails on the element rather than the list, so the error belongs to the one wrong name.
        if (!position) element.Fail("unknown camera view \"" + name + "\"");
        positions.push_back(*position);
    }
    if (positions.empty()) node.Fail("must name at least one camera view");
    return positions;
}

Biomes::Core::ShakePower ReadShakePower(const ContentNode& node) {
    node.ExpectOnlyMembers({"power", "speed"});
    Biomes::Core::ShakePower power;
    const auto powerNode = node.Member("power");
    power.Power = powerNode.Float();
    // Written as a negation so that NaN is refused too. A power of 0 is accepted, whereas the
    // speed below must be above 0.
    if (!(power.Power >= 0.0f)) powerNode.Fail("must be 0 or more");
    const auto speedNode = node.Member("speed");
    power.Speed = speedNode.Float();
    if (!(power.Speed > 0.0f)) speedNode.Fail("must be above 0");
    return power;
}

// Uses %g to keep messages short: 2.5 is written "2.5", where std::to_string would give
// "2.500000".
std::string Number(float value) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%g", static_cast<double>(value));
    return text.data();
}

// An integer from minimum to maximum.
std::int32_t ReadBounded(const ContentNode& node, std::int32_t minimum, std::int32_t maximum) {
    const auto value = node.Int(minimum);
    if (value > maximum) node.Fail("must be at most " + std::to_string(maximum));
    return value;
}

// Gives the count reader the one-argument form in which ReadStepTable takes its entry readers.
std::int32_t ReadCount(const ContentNode& node) { return node.Int(0); }

std::int32_t ReadChance(const ContentNode& node) {
    // Both ends are allowed: 0 and 100 pass, 101 is refused.
    const auto value = node.Int(0);
    if (value > 100) node.Fail("is a percentage: at most 100");
    return value;
}

BiomeTemplateContent ReadTemplate(const ContentNode& node, float largestPaceCut) {
    const auto kindNode = node.Member("kind");
    BiomeTemplateContent biome;
    biome.Kind = ReadKind(kindNode);
    // The kind has to be read first, since it settles which table name belongs in the list of
    // expected members. Any kind other than the two named here falls through to decreaseDistance.
    const char* tableName = biome.Kind == BiomeTypes::ChangeCameraView ? "positions"
                            : biome.Kind == BiomeTypes::ShakeCamera    ? "shakePower"
                                                                       : "decreaseDistance";
    node.ExpectOnlyMembers({"kind", "minLifetime", "maxLifetime", "pointsForAppearance", "weight", tableName});

    biome.Biome.minMaxLifetimePoints = node.Member("minLifetime").Int(1);
    const auto maxNode = node.Member("maxLifetime");
    // The minimum just read is the lower bound, so the range cannot be reversed; equal values give
    // a fixed lifetime. A minimum above MaxLifetimeWalls leaves no maximum that passes.
    biome.Biome.maxMaxLifetimePoints = ReadBounded(maxNode, biome.Biome.minMaxLifetimePoints, MaxLifetimeWalls);
    biome.Biome.pointsForAppearance = node.Member("pointsForAppearance").Int(0);
    biome.Biome.appearenceCoefficient = ReadBounded(node.Member("weight"), 0, MaxWeight);

    // The table is looked up with the points at creation, which are never below the appearance points.
    const auto smallest = std::max(biome.Biome.pointsForAppearance, FirstCreationPoints);
    // An appearance at 0 points makes the smallest lookup 1, as the first creation comes after the
    // first point; an appearance at 25 makes it 25.
    const std::string smallestName = "the points at which this biome can first appear";
    const auto tableNode = node.Member(tableName);
    if (biome.Kind == BiomeTypes::ChangeCameraView)
        biome.Positions = KeyValueTableReader::ReadStepTable(tableNode, smallest, smallestName, ReadPositions);
    else if (biome.Kind == BiomeTypes::ShakeCamera)
        biome.ShakePower = KeyValueTableReader::ReadStepTable(tableNode, smallest, smallestName, ReadShakePower);
    else
        biome.DecreaseDistance =
            KeyValueTableReader::ReadStepTable(tableNode, smallest, smallestName, [&](const ContentNode& value) {
                using namespace PaceLimits;
                const float cut = value.Float();
                // The biome's cut and the largest pace cut come off the same base gap, so the
                // worst case is both at once. If the base were 10, the minimum 4 and the pace cut
                // 2, a biome could take at most 4. A negative result leaves no cut that passes.
                const float most = BaseWallGap - MinWallGap - largestPaceCut;
                if (!(cut >= 0.0f)) value.Fail("must be 0 or more");
                if (!(cut <= most))
                    value.Fail("must be at most " + Number(most) + ": the base gap of " +
                               std::to_string(static_cast<int>(BaseWallGap)) + " less pace.json's largest cut of " +
                               Number(largestPaceCut) + " must leave a gap of at least " +
                               std::to_string(static_cast<int>(MinWallGap)) + " between walls");
                return cut;
            });
    return biome;
}

}  // namespace

BiomesContent LoadBiomes(const std::filesystem::path& directory, float largestPaceCut) {
    const ContentFile file(directory / "biomes.json");
    const auto root = file.Root();
    root.ExpectOnlyMembers({"minBreak", "maxBreak", "biomesCount", "createChances", "templates"});
    BiomesContent biomes;
    biomes.MinBreak = root.Member("minBreak").Int(0);
    // Bounded below by minBreak, so the two always form a valid range, possibly of a single value.
    biomes.MaxBreak = ReadBounded(root.Member("maxBreak"), biomes.MinBreak, MaxBreakAttempts);
    const std::string firstName = "the points at the first wall";
    biomes.BiomesCount =
        KeyValueTableReader::ReadStepTable(root.Member("biomesCount"), FirstCreationPoints, firstName, ReadCount);
    // Like biomesCount, this table is read with 1 point as its smallest lookup, not with a
    // template's appearance points.
    biomes.CreateChances =
        KeyValueTableReader::ReadStepTable(root.Member("createChances"), FirstCreationPoints, firstName, ReadChance);
    // Templates keep the order of the file, and the same pace cut limits each of them.
    for (const auto& element : root.Member("templates").Elements())
        biomes.Templates.push_back(ReadTemplate(element, largestPaceCut));
    return biomes;
}

}  // namespace Quillo::Content
