// The base of everything a scene owns: a name and the liveness token that weak references watch.
#pragma once

#include <memory>
#include <string>

namespace Quillo::Engine {

class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    // Watched by Ref<T>; expires when the object is destroyed.
    std::weak_ptr<const void> AliveToken() const { return _alive; }
    bool IsAlive() const { return _alive != nullptr; }

protected:
    friend class Scene;
    // Called by the scene when the object's destruction takes effect.
    void Kill() { _alive.reset(); }

private:
    std::shared_ptr<const int> _alive = std::make_shared<const int>(0);
};

}  // namespace Quillo::Engine
