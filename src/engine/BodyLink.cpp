#include "engine/BodyLink.h"

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Rigidbody.h"

namespace Quillo::Engine {

namespace {
std::uint64_t HierarchyCountOf(const GameObject* object) {
    return object ? object->GetTransform().HierarchyCount() : 0;
}
}  // namespace

void BodyLink::Clear() {
    _valid = false;
    _body = nullptr;
    _start = nullptr;
}

// The chain above start changes only by reparenting, which raises start's hierarchy count; bodies on it
// change only by enabling or disabling one, which changes the version.
bool BodyLink::StillValid(const GameObject* start, unsigned long long version) const {
    return _valid && version == _version && start == _start && HierarchyCountOf(start) == _hierarchyCount;
}

Rigidbody* BodyLink::Resolve(const GameObject* start, unsigned long long version) {
    if (StillValid(start, version)) return _body;
    _body = nullptr;
    _start = start;
    _hierarchyCount = HierarchyCountOf(start);
    _version = version;
    for (const GameObject* object = start; object && !_body; object = object->Parent()) {
        if (object->SimulatedBodyCount() == 0) continue;
        for (const auto& component : object->Components()) {
            auto* body = dynamic_cast<Rigidbody*>(component.get());
            if (body && body->IsSimulated()) {
                _body = body;
                break;
            }
        }
    }
    _valid = true;
    return _body;
}

}  // namespace Quillo::Engine
