#include "engine/BodyLink.h"

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Rigidbody.h"

namespace Quillo::Engine {

void BodyLink::Clear() {
    _valid = false;
    _body = nullptr;
    _length = 0;
}

bool BodyLink::StillValid(const GameObject* start, unsigned long long version) const {
    if (!_valid || version != _version) return false;
    const GameObject* object = start;
    for (int i = 0; i < _length; ++i) {
        if (object != _path[i]) return false;
        object = object->Parent();
    }
    // Without a body the chain must still end at the top.
    return _body || object == nullptr;
}

Rigidbody* BodyLink::Resolve(const GameObject* start, unsigned long long version) {
    if (StillValid(start, version)) return _body;
    _body = nullptr;
    _length = 0;
    _version = version;
    bool bounded = true;
    for (const GameObject* object = start; object && !_body; object = object->Parent()) {
        if (_length < MaxPath)
            _path[_length++] = object;
        else
            bounded = false;
        for (const auto& component : object->Components()) {
            auto* body = dynamic_cast<Rigidbody*>(component.get());
            if (body && body->IsSimulated()) {
                _body = body;
                break;
            }
        }
    }
    // A chain too deep to remember is searched again on every call.
    _valid = bounded;
    return _body;
}

}  // namespace Quillo::Engine
