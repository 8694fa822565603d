// The base of every behaviour on a scene object: lifecycle callbacks, routines and timers.
#pragma once

#include <functional>
#include <string>
#include <type_traits>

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

// The per-frame callbacks the scene calls only on components whose class overrides them.
enum class FrameCallback : unsigned char { Start = 1, FixedUpdate = 2, Update = 4, LateUpdate = 8 };
constexpr unsigned char AllFrameCallbacks = 15;

// What a UI canvas needs to know of a component when it walks its tree every frame; set once by the UI base
// classes, so the walk reads a byte instead of trying a cast per kind on every component.
enum class UiRole : unsigned char { None, Graphic, CanvasGroup, RectMask, ScrollRect, RectTransform, Canvas };

class Component;

// A class that owns a role names itself as UiRoleClass; its subclasses inherit the name, so only the owner
// itself is looked up by the byte.
template <class T>
concept OwnsUiRole = requires {
    typename T::UiRoleClass;
}
&&std::is_same_v<typename T::UiRoleClass, T>;

// The component as a T, or none: by the role byte for the classes that own one, by a cast for the rest.
template <class T>
T* ComponentAs(Component* component);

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

    UiRole GetUiRole() const { return _uiRole; }

    // Runs the routine at once up to its first wait; it stops when this object is deactivated or destroyed.
    void StartRoutine(Routine routine);
    void StopAllRoutines();
    // Calls back after firstDelay, then every period, in scaled seconds, until cancelled or destroyed.
    TimerHandle InvokeRepeating(std::function<void()> callback, float firstDelay, float period);
    void CancelInvoke(TimerHandle handle);

    // Lifecycle state, for tests and the scene.
    bool IsAwake() const { return _awake; }
    bool IsStarted() const { return _started; }
    // Whether the scene calls this per-frame callback on this component (its class overrides it, or that
    // could not be told).
    bool HasFrameCallback(FrameCallback callback) const {
        return (_frameCallbacks & static_cast<unsigned char>(callback)) != 0;
    }
    // The per-frame callbacks class T overrides, counting in those it cannot see (all of a final class, and
    // one that T overrides privately).
    template <class T>
    static constexpr unsigned char FrameCallbacksOf();

protected:
    Component() = default;
    explicit Component(UiRole role) : _uiRole(role) {}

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
    unsigned char _frameCallbacks = AllFrameCallbacks;  // set by GameObject::AddComponent
    bool _enabled = true;
    bool _awake = false;
    bool _enabledDelivered = false;  // OnEnable delivered and no OnDisable since
    bool _started = false;
    bool _destroyed = false;
    UiRole _uiRole = UiRole::None;
};

// Derives from T to name its callbacks with protected access: a callback found in Component itself has the
// type of a pointer to a member of Component, one that any class on the way overrides has another.
template <class T>
struct FrameCallbackProbe : T {
    using Inherited = void (Component::*)();

    static constexpr unsigned char Mask() {
        unsigned char mask = 0;
        if constexpr (requires { &FrameCallbackProbe::Start; }) {
            if constexpr (!std::is_same_v<decltype(&FrameCallbackProbe::Start), Inherited>)
                mask |= static_cast<unsigned char>(FrameCallback::Start);
        } else {
            mask |= static_cast<unsigned char>(FrameCallback::Start);
        }
        if constexpr (requires { &FrameCallbackProbe::FixedUpdate; }) {
            if constexpr (!std::is_same_v<decltype(&FrameCallbackProbe::FixedUpdate), Inherited>)
                mask |= static_cast<unsigned char>(FrameCallback::FixedUpdate);
        } else {
            mask |= static_cast<unsigned char>(FrameCallback::FixedUpdate);
        }
        if constexpr (requires { &FrameCallbackProbe::Update; }) {
            if constexpr (!std::is_same_v<decltype(&FrameCallbackProbe::Update), Inherited>)
                mask |= static_cast<unsigned char>(FrameCallback::Update);
        } else {
            mask |= static_cast<unsigned char>(FrameCallback::Update);
        }
        if constexpr (requires { &FrameCallbackProbe::LateUpdate; }) {
            if constexpr (!std::is_same_v<decltype(&FrameCallbackProbe::LateUpdate), Inherited>)
                mask |= static_cast<unsigned char>(FrameCallback::LateUpdate);
        } else {
            mask |= static_cast<unsigned char>(FrameCallback::LateUpdate);
        }
        return mask;
    }
};

template <class T>
T* ComponentAs(Component* component) {
    if constexpr (OwnsUiRole<T>)
        return component->GetUiRole() == T::Role ? static_cast<T*>(component) : nullptr;
    else
        return dynamic_cast<T*>(component);
}

template <class T>
constexpr unsigned char Component::FrameCallbacksOf() {
    static_assert(std::is_base_of_v<Component, T>);
    if constexpr (std::is_final_v<T>)
        return AllFrameCallbacks;
    else
        return FrameCallbackProbe<T>::Mask();
}

}  // namespace Quillo::Engine

#include "engine/GameObject.h"

template <class T>
T* Quillo::Engine::Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}
