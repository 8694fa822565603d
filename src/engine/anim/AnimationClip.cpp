/*
 * Turns a track's sorted keys into a value at a given time. Components blend separately, so Euler
 * keys of 350 and 10 degrees pass through 180 halfway.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace Quillo::Engine::Anim {

int ValueCount(TrackProperty property) {
    switch (property) {
        case TrackProperty::LocalPosition:
        case TrackProperty::LocalRotation:
        case TrackProperty::LocalScale: return 3;
        case TrackProperty::GraphicColor:
        case TrackProperty::MaterialColor: return 4;
        case TrackProperty::GraphicAlpha:
        case TrackProperty::GroupAlpha:
        case TrackProperty::MaterialFloat:
        case TrackProperty::Active: return 1;
    }
    return 1;
}

glm::vec4 AnimationTrack::Sample(float time) const {
    if (keys.empty()) return glm::vec4(0.0f);
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The guards above leave a time strictly inside the keys, so next is neither the first key nor
    // the end. Keys at 1 and 3 sampled at 1.5 give t = 0.25.
    const auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& key) { return t < key.time; });
    const auto previous = next - 1;
    if (property == TrackProperty::Active) return previous->value;
    const float span = next->time - previous->time;
    const float t = span > 0.0f ? (time - previous->time) / span : 1.0f;
    return glm::mix(previous->value, next->value, t);
}

}  // namespace Quillo::Engine::Anim
