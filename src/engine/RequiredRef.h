// The check of an owner's required references when it is set up: one warning per reference left unset.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Ref.h"

namespace Quillo::Engine {

class Component;

// Who holds the references, as warnings name it: a component ("PlayerMover on 'Player'") or, for what is
// not a component (the wall presets' handlers), its class name. Implicit, so that a check passes `*this` or
// a name; the name is only made when there is something to warn about.
class RefOwner {
public:
    RefOwner(const Component& component) : _component(&component) {}
    RefOwner(std::string_view name) : _name(name) {}
    RefOwner(const char* name) : _name(name) {}
    std::string Name() const;

private:
    const Component* _component = nullptr;
    std::string_view _name;
};

// The component's class name without its namespaces, for messages.
std::string ComponentTypeName(const Component& component);

// Logs one warning: "<owner>: missing reference <reference>".
void WarnMissingReference(const RefOwner& owner, std::string_view reference);

// A reference its owner cannot do its work without, checked once when the owner is set up (a component's
// Awake): a reference that reads as none there was never wired, so it is said once instead of being skipped
// in silence at every use. True when the reference is set.
template <class T>
bool RequireRef(const RefOwner& owner, const Ref<T>& ref, std::string_view reference) {
    if (ref) return true;
    WarnMissingReference(owner, reference);
    return false;
}

// The same for what outlives the scene and so is held by plain pointer (templates, catalogues, SDKs).
template <class T>
bool RequireRef(const RefOwner& owner, const T* pointer, std::string_view reference) {
    if (pointer) return true;
    WarnMissingReference(owner, reference);
    return false;
}

template <class T>
bool RequireRef(const RefOwner& owner, const std::shared_ptr<T>& pointer, std::string_view reference) {
    return RequireRef(owner, pointer.get(), reference);
}

// A list of which no entry may be missing: an empty list warns once, and so does each unset entry (named
// "<reference>[<index>]").
template <class T>
bool RequireRefs(const RefOwner& owner, const std::vector<Ref<T>>& refs, std::string_view reference) {
    if (refs.empty()) {
        WarnMissingReference(owner, reference);
        return false;
    }
    bool all = true;
    for (std::size_t i = 0; i < refs.size(); ++i) {
        if (refs[i]) continue;
        WarnMissingReference(owner, std::string(reference) + "[" + std::to_string(i) + "]");
        all = false;
    }
    return all;
}

}  // namespace Quillo::Engine
