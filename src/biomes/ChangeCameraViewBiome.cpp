#include "biomes/ChangeCameraViewBiome.h"

#include "cameras/TrackingCameraMover.h"
#include "engine/RequiredRef.h"
#include "engine/Scene.h"
#include "session/ObjectsInScene.h"
#include "session/PointsKeyValueExtensions.h"
#include "session/SessionPointsCounter.h"

namespace Quillo::Biomes {

void ChangeCameraViewBiome::AdditionalInitialize(SessionContainers::ObjectsInScene& objects) {
    const auto* counter = objects.SessionPointsCounter();
    _positions = Common::PointsKeyValueExtensions::GetValue(_pointsPositions, counter ? counter->Points() : 0);
    _trackingCamera = objects.PlayerTrackingCamera();
    Engine::RequireRef(*this, _trackingCamera, "trackingCamera");
}

void ChangeCameraViewBiome::SpecificEnable() {
    auto* camera = _trackingCamera.Get();
    if (!camera || _positions.empty()) return;
    const int index = GetScene().GetRandom().Range(0, static_cast<int>(_positions.size()));
    camera->ToState(_positions[static_cast<std::size_t>(index)]);
}

void ChangeCameraViewBiome::SpecificDisable() {
    if (auto* camera = _trackingCamera.Get()) camera->ReturnToDefaultState();
}

}  // namespace Quillo::Biomes
