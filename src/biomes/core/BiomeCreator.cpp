/*
 * Starts a new biome when the limit, the break, a chance roll and the standing walls allow it.
 * TryCreateRandom asks NeedSpawnBiom and SwitchFormWallStands first, then gathers the templates
 * that fit, draws one by weight, lists it and initialises it. The break counter is shared state:
 * it is drawn in Awake, counted down by refused attempts and drawn again after a creation. All
 * draws use the scene's random source, so their order decides what a seed produces.
 */
#include "biomes/core/BiomeCreator.h"

#include <utility>

#include <algorithm>
#include <cstdint>

#include "biomes/core/ActiveBiomesContainer.h"
#include "biomes/core/Biome.h"
#include "biomes/core/BiomeTemplatesContainer.h"
#include "biomes/core/BiomeTypeComparer.h"
#include "engine/RequiredRef.h"
#include "engine/Scene.h"
#include "session/ObjectsInScene.h"
#include "session/PointsKeyValueExtensions.h"
#include "session/SessionPointsCounter.h"
#include "walls/Wall.h"
#include "walls/core/SpawnedWallContainer.h"

namespace Quillo::Biomes::Core {

namespace {
// The exclusive end of a draw up to last included, without overflowing at the 32-bit top.
std::int32_t InclusiveEnd(std::int32_t last) { return last == INT32_MAX ? last : last + 1; }
}  // namespace

BiomeCreator::BiomeCreator(Settings settings) : _settings(std::move(settings)) {}

void BiomeCreator::Awake() {
    Engine::RequireRef(*this, _settings.objects, "objects");
    Engine::RequireRef(*this, _settings.sessionPointsController, "sessionPointsController");
    Engine::RequireRef(*this, _settings.biomesContainer, "biomesContainer");
    _activeBiomesContainer = GetComponent<ActiveBiomesContainer>();
    Engine::RequireRef(*this, _activeBiomesContainer, "activeBiomesContainer");
    // Drawn here too, so the first biome also waits out a break.
    _biomBreakIntervalPoints = DrawBreak();
}

// Both bounds are included: 3 and 5 give a break of 3, 4 or 5.
std::int32_t BiomeCreator::DrawBreak() {
    return GetScene().GetRandom().Range(_settings.minBiomBreakIntervalPoints,
                                        InclusiveEnd(_settings.maxBiomBreakIntervalPoints));
}

// The order matters: while the limit is reached, neither the break counts down nor the random
// source is used. A break of 2 refuses two calls, and the third one rolls.
bool BiomeCreator::NeedSpawnBiom(std::int32_t points) {
    const auto* active = _activeBiomesContainer.Get();
    const auto running = active ? static_cast<std::int32_t>(active->ActiveBiomes().size()) : 0;
    if (running >= Common::PointsKeyValueExtensions::GetValue(_settings.pointsBiomesCount, points)) return false;
    if (_biomBreakIntervalPoints >= 1) {
        --_biomBreakIntervalPoints;
        return false;
    }
    // The roll runs from 0 to 99, so a chance of 100 passes every time. A failed roll draws no new
    // break, and the next call may roll again.
    const int r = GetScene().GetRandom().Range(0, 100);
    return Common::PointsKeyValueExtensions::GetValue(_settings.createChances, points) >= r;
}

// A missing registry or wall container counts as no such wall.
bool BiomeCreator::SwitchFormWallStands() const {
    const auto* objects = _settings.objects.Get();
    const auto* walls = objects ? objects->SpawnedWallContainer() : nullptr;
    if (!walls) return false;
    const auto all = walls->Container();
    return std::any_of(all.begin(), all.end(), [](const Walls::Wall* wall) {
        return wall->WallType() == Walls::Constructor::WallTypes::SwitchFigure;
    });
}

// Walks the running sums until one reaches the draw. With weights 10, 20 and 5, draws 0 to 10 give
// the first, 11 to 30 the second and 31 to 35 the third; a draw on a boundary goes to the earlier
// one. The list must not be empty, as the fallback is its last index.
std::size_t BiomeCreator::ChooseByWeight(const std::vector<const BiomeTemplate*>& candidates, std::int32_t a) {
    std::int64_t previous = 0;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const std::int64_t sum = previous + candidates[i]->AppearenceCoefficient();
        if (previous <= a && a <= sum) return i;
        previous = sum;
    }
    // A draw above every sum cannot happen; the last candidate takes it all the same.
    return candidates.size() - 1;
}

bool BiomeCreator::TryCreateRandom(Biome*& createdBiome) {
    createdBiome = nullptr;
    auto* active = _activeBiomesContainer.Get();
    auto* objects = _settings.objects.Get();
    // Checked before any draw or countdown, so an incomplete set-up changes nothing.
    if (!active || !objects || !_settings.biomesContainer) return false;
    const auto* counter = _settings.sessionPointsController.Get();
    const std::int32_t points = counter ? counter->Points() : 0;

    if (!NeedSpawnBiom(points)) return false;
    // Tested after the roll: the break is already at 0 here, so the next call rolls again at once.
    if (SwitchFormWallStands()) return false;

    const BiomeTypeComparer sameKind;
    std::vector<const BiomeTemplate*> candidates;
    for (const auto& biomeTemplate : _settings.biomesContainer->Biomes()) {
        if (biomeTemplate.PointsForAppearance() > points) continue;
        const bool running =
            std::any_of(active->ActiveBiomes().begin(), active->ActiveBiomes().end(),
                        [&](const Engine::Ref<Biome>& biome) { return biome && sameKind(*biome, biomeTemplate); });
        // Of several templates of one kind that fit, the first listed stands for the kind, so its
        // weight counts once.
        const bool duplicate = std::any_of(candidates.begin(), candidates.end(),
                                           [&](const BiomeTemplate* kept) { return sameKind(*kept, biomeTemplate); });
        if (!running && !duplicate) candidates.push_back(&biomeTemplate);
    }
    if (candidates.empty()) return false;

    // Summed in 64 bits: the draw's range is the 32-bit one, so a larger total is cut to it.
    std::int64_t total = 0;
    for (const auto* candidate : candidates) total += candidate->AppearenceCoefficient();
    // The total itself can be drawn: weights summing to 35 give a draw from 0 to 35.
    const std::int32_t a = GetScene().GetRandom().Range(
        0, InclusiveEnd(static_cast<std::int32_t>(std::min<std::int64_t>(total, INT32_MAX))));
    const BiomeTemplate& chosen = *candidates[ChooseByWeight(candidates, a)];

    // The template has to yield an object with a Biome component, because the result is
    // dereferenced unchecked.
    Biome& biome = *GetScene().Instantiate(chosen, GetGameObject()).GetComponent<Biome>();
    active->AddBiome(biome);
    // Comes after AddBiome because a biome without delay raises OnBiomeEnabled in here. It also
    // draws the life span, ahead of the break below.
    biome.Initialize(*objects);
    _biomBreakIntervalPoints = DrawBreak();
    createdBiome = &biome;
    return true;
}

}  // namespace Quillo::Biomes::Core
