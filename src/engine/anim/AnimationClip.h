// A clip: keyframed tracks of object properties addressed by child path, and named events at clip times.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace Quillo::Engine::Anim {

// What a track animates on the object at its path.
enum class TrackProperty {
    LocalPosition,  // 3 values
    LocalRotation,  // 3 values: Euler angles in degrees
    LocalScale,     // 3 values
    GraphicColor,   // 4 values: the UI graphic's colour
    GraphicAlpha,   // 1 value: the UI graphic's alpha
    GroupAlpha,     // 1 value: the UI canvas group's alpha
    MaterialFloat,  // 1 value: a number parameter of the mesh renderer's material
    MaterialColor,  // 4 values: a colour parameter of the mesh renderer's material
    Active          // 1 value: the object is shown while it is 0.5 or more (held, not blended)
};

// How many numbers a key of the property holds.
int ValueCount(TrackProperty property);

struct Keyframe {
    float time = 0.0f;
    glm::vec4 value{0.0f};
};

struct AnimationTrack {
    std::string path;  // "" is the animator's own object; "Child/Grandchild" goes down by names
    TrackProperty property = TrackProperty::LocalPosition;
    std::string parameter;       // the material parameter's name, for the material properties
    std::vector<Keyframe> keys;  // by time; linear between keys, held before the first and after the last

    glm::vec4 Sample(float time) const;
};

struct AnimationEvent {
    float time = 0.0f;
    std::string operation;  // the name a component registered with the animator
};

struct AnimationClip {
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;  // by time
};

}  // namespace Quillo::Engine::Anim
