// Finds the body an object belongs to (the nearest enabled Rigidbody at or above it) and remembers it, with
// the object's hierarchy count, so that reparenting anywhere up the chain and bodies coming or going are
// noticed without walking the chain again.
#pragma once

#include <cstdint>

namespace Quillo::Engine {

class GameObject;
class Rigidbody;

class BodyLink {
public:
    // The nearest simulated body at or above start (start may be none). version: the world's body version,
    // which changes whenever a body is enabled or disabled.
    Rigidbody* Resolve(const GameObject* start, unsigned long long version);
    // The last resolved body, without checking; none after Clear.
    Rigidbody* Cached() const { return _body; }
    void Clear();

private:
    bool StillValid(const GameObject* start, unsigned long long version) const;

    const GameObject* _start = nullptr;
    std::uint64_t _hierarchyCount = 0;
    Rigidbody* _body = nullptr;
    unsigned long long _version = 0;
    bool _valid = false;
};

}  // namespace Quillo::Engine
