// A weak reference to a scene object or component that reads as none once its target is destroyed.
#pragma once

#include <memory>
#include <type_traits>

#include "engine/Object.h"

namespace Quillo::Engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    Ref(T& target) { Reset(&target); }

    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : _target(other.Raw()), _alive(other.Token()) {}

    void Reset(T* target = nullptr) {
        _target = target;
        _alive.reset();
        if (!target) return;
        if constexpr (std::is_base_of_v<Object, T>) {
            _alive = static_cast<const Object*>(target)->AliveToken();
        } else {
            // Interfaces reach their object through a cross cast.
            const auto* object = dynamic_cast<const Object*>(target);
            if (object) _alive = object->AliveToken();
        }
    }

    T* Get() const { return _alive.expired() ? nullptr : _target; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsNone() const { return Get() == nullptr; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

    // For conversions between references; reads the stored pointer whether alive or not.
    T* Raw() const { return _target; }
    const std::weak_ptr<const void>& Token() const { return _alive; }

private:
    T* _target = nullptr;
    std::weak_ptr<const void> _alive;
};

}  // namespace Quillo::Engine
