/*
 * Lowers the wall spacing through a share held by the spawner, and takes that change back once.
 * AdditionalInitialize applies it at creation, ahead of the delayed enabling, and GiveBack undoes
 * it from the middle pass or from the end, whichever comes first.
 */
#include "biomes/DecreaseWallDistanceBiome.h"

#include "engine/RequiredRef.h"
#include "session/ObjectsInScene.h"
#include "session/PointsKeyValueExtensions.h"
#include "session/SessionPointsCounter.h"

namespace Quillo::Biomes {

void DecreaseWallDistanceBiome::AdditionalInitialize(SessionContainers::ObjectsInScene& objects) {
    _wallSpawner = objects.SessionWallSpawner();
    Engine::RequireRef(*this, _wallSpawner, "wallSpawner");
    const auto* counter = objects.SessionPointsCounter();
    _decreaseDistance =
        Common::PointsKeyValueExtensions::GetValue(_pointsDecreaseDistance, counter ? counter->Points() : 0);
    // With a table value of 5 the offset goes from 0 to -5, and GiveBack brings it to exactly 0.
    _offset -= _decreaseDistance;
    if (auto* spawner = _wallSpawner.Get()) _share = spawner->AddDistanceShare(_offset);
}

void DecreaseWallDistanceBiome::MiddleProcess() { GiveBack(); }

void DecreaseWallDistanceBiome::SpecificDisable() {
    // Zero means already given back; a second return would push the offset to +5.
    if (_offset == 0.0f) return;
    GiveBack();
}

void DecreaseWallDistanceBiome::GiveBack() {
    _offset += _decreaseDistance;
    auto* spawner = _wallSpawner.Get();
    if (!spawner) return;
    if (_offset == 0.0f)
        spawner->RemoveDistanceShare(&_share);
    else
        spawner->SetDistanceShare(_share, _offset);
}

}  // namespace Quillo::Biomes
