/*
 * Picks one camera view at random from those listed for the current points and hands it to the
 * tracking camera. SpecificEnable draws the view into _pendingView, and Update offers it again
 * each time until the camera accepts it. Ending the biome drops a waiting view and sends the
 * camera back.
 */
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
    // Looked up once, at set-up: points scored later do not change the choice of views.
    _positions = Common::PointsKeyValueExtensions::GetValue(_pointsPositions, counter ? counter->Points() : 0);
    _trackingCamera = objects.PlayerTrackingCamera();
    Engine::RequireRef(*this, _trackingCamera, "trackingCamera");
}

void ChangeCameraViewBiome::SpecificEnable() {
    // With no camera or no views nothing is drawn, which also keeps the range below from being
    // empty.
    if (!_trackingCamera.Get() || _positions.empty()) return;
    // Drawn now, whether the camera can take it yet or not, so the shared random source keeps its order.
    const int index = GetScene().GetRandom().Range(0, static_cast<int>(_positions.size()));
    _pendingView = _positions[static_cast<std::size_t>(index)];
    TryPlayPendingView();
}

void ChangeCameraViewBiome::Update() {
    if (_pendingView && State() == BiomeStates::Enabled) TryPlayPendingView();
}

void ChangeCameraViewBiome::TryPlayPendingView() {
    auto* camera = _trackingCamera.Get();
    if (!camera) {
        _pendingView.reset();
        return;
    }
    // A refusal keeps the view pending for the next Update.
    if (camera->ToState(*_pendingView)) _pendingView.reset();
}

void ChangeCameraViewBiome::SpecificDisable() {
    _pendingView.reset();
    if (auto* camera = _trackingCamera.Get()) camera->ReturnToDefaultState();
}

}  // namespace Quillo::Biomes
