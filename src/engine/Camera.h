// The eye the world is drawn from: a perspective projection on its object's transform.
#pragma once

#include "engine/Component.h"

namespace Quillo::Engine {

class Scene;

class Camera : public Component {
public:
    float FieldOfView() const { return _fieldOfView; }  // vertical, in degrees
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    float NearClip() const { return _nearClip; }
    void SetNearClip(float distance) { _nearClip = distance; }
    float FarClip() const { return _farClip; }
    void SetFarClip(float distance) { _farClip = distance; }
    // Of the enabled cameras the renderer draws from the one with the highest priority.
    int Priority() const { return _priority; }
    void SetPriority(int priority) { _priority = priority; }
    // The camera the world is drawn from: the enabled one with the highest priority (the first of equals), or none.
    static const Camera* Drawing(Scene& scene);

private:
    float _fieldOfView = 60.0f;
    float _nearClip = 0.3f;
    float _farClip = 300.0f;
    int _priority = 0;
};

}  // namespace Quillo::Engine
