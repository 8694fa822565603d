/*
 * Forwards a component's requests to its object and scene. Name, GetTransform and GetScene need
 * the object to be set; the calls for routines and timers do nothing without a scene.
 */
#include "engine/Component.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace Quillo::Engine {

Transform& Component::GetTransform() const { return _gameObject->GetTransform(); }

Scene& Component::GetScene() const { return *_gameObject->GetScene(); }

bool Component::HasScene() const { return _gameObject && _gameObject->GetScene(); }

const std::string& Component::Name() const { return _gameObject->Name(); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    // Stored before the refresh, and kept even without a scene.
    _enabled = enabled;
    if (HasScene()) GetScene().RefreshLifecycle(*this);
}

bool Component::IsActiveAndEnabled() const { return _enabled && _gameObject && _gameObject->ActiveInHierarchy(); }

void Component::StartRoutine(Routine routine) {
    // Without a scene the routine is dropped, not queued for later.
    if (HasScene()) GetScene().StartRoutine(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (HasScene()) GetScene().StopRoutines(*this);
}

TimerHandle Component::InvokeRepeating(std::function<void()> callback, float firstDelay, float period) {
    // The empty handle has id 0 and tests false, so callers can tell no timer was made.
    if (!HasScene()) return {};
    return GetScene().InvokeRepeating(*this, std::move(callback), firstDelay, period);
}

void Component::CancelInvoke(TimerHandle handle) {
    if (HasScene()) GetScene().CancelInvoke(handle);
}

}  // namespace Quillo::Engine
