#include "engine/RequiredRef.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "engine/Component.h"
#include "engine/Log.h"

namespace Quillo::Engine {

std::string RefOwner::Name() const {
    if (!_component) return std::string(_name);
    return ComponentTypeName(*_component) + " on '" + _component->Name() + "'";
}

std::string ComponentTypeName(const Component& component) {
    const char* mangled = typeid(component).name();
    int status = 0;
    // The demangler hands back memory of its own, to be given back with free.
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                           std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // Only the namespaces in front of the class go; a template keeps its arguments.
    const std::size_t colons = name.rfind("::", name.find('<'));
    if (colons != std::string::npos) name.erase(0, colons + 2);
    return name;
}

void WarnMissingReference(const RefOwner& owner, std::string_view reference) {
    Log::Warning(owner.Name() + ": missing reference " + std::string(reference));
}

}  // namespace Quillo::Engine
