/*
 * Measures how far the shaker's local position lies from the one read in Awake, which is therefore
 * taken as the rest, and keeps the peak of that distance while _moving is set. A shake that never
 * gets past StillDistance writes nothing.
 */
#include "scene/ShakeTracer.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "cameras/ShakeCamera.h"
#include "engine/Scene.h"

namespace Quillo::SceneSetup {

namespace {
// Closer to the rest than this is no shake.
constexpr float StillDistance = 1e-4f;
}  // namespace

void ShakeTracer::Awake() {
    if (const auto* shaker = _shakeCamera.Get()) _rest = shaker->GetTransform().LocalPosition();
}

void ShakeTracer::LateUpdate() {
    const auto* shaker = _shakeCamera.Get();
    if (!shaker || !HasScene()) return;
    const float offset = glm::length(shaker->GetTransform().LocalPosition() - _rest);
    if (!_moving && shaker->IsShaking() && offset > StillDistance) {
        _moving = true;
        _maxOffset = offset;
        GetScene().TraceLine("camera-shake moving");
        return;
    }
    // The peak takes in this frame's offset before the end is tested, so the closing line counts
    // the last frame too.
    if (!_moving) return;
    _maxOffset = std::max(_maxOffset, offset);
    if (shaker->IsShaking()) return;
    _moving = false;
    std::array<char, 48> line{};
    std::snprintf(line.data(), line.size(), "camera-shake still max-offset %.3f", static_cast<double>(_maxOffset));
    GetScene().TraceLine(line.data());
}

}  // namespace Quillo::SceneSetup
