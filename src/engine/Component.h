// The base of every behaviour on a scene object: lifecycle callbacks, routines and timers.
#pragma once

#include <functional>
#include <string>

#include "engine/Object.h"
#include "engine/Routine.h"

namespace Quillo::Engine {

class GameObject;
class Transform;
class Scene;
class Collider;
struct Collision;

// Identifies one repeating timer so that it can be cancelled.
struct TimerHandle {
    unsigned long long id = 0;
    explicit operator bool() const { return id != 0; }
};

class Component : public Object {
public:
    ~Component() override = default;

    GameObject& GetGameObject() const { return *_gameObject; }
    Transform& GetTransform() const;
    // The scene the object lives in; only valid once the object is in a loaded scene.
    Scene& GetScene() const;
    bool HasScene() const;
    const std::string& Name() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // Runs the routine at once up to its first wait; it stops when this object is deactivated or destroyed.
    void StartRoutine(Routine routine);
    void StopAllRoutines();
    // Calls back after firstDelay, then every period, in scaled seconds, until cancelled or destroyed.
    TimerHandle InvokeRepeating(std::function<void()> callback, float firstDelay, float period);
    void CancelInvoke(TimerHandle handle);

    // Lifecycle state, for tests and the scene.
    bool IsAwake() const { return _awake; }
    bool IsStarted() const { return _started; }

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}

private:
    friend class GameObject;
    friend class Scene;
    friend class PhysicsWorld;

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awake = false;
    bool _enabledDelivered = false;  // OnEnable delivered and no OnDisable since
    bool _started = false;
    bool _destroyed = false;
};

}  // namespace Quillo::Engine

#include "engine/GameObject.h"

template <class T>
T* Quillo::Engine::Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}
