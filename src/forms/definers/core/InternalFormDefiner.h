// The base of the rules that decide the hole form of a wall whose preset does not fix one.
#pragma once

#include "engine/Ref.h"
#include "forms/InternalForms.h"

namespace Quillo::SessionContainers {
class ObjectsInScene;
}
namespace Quillo::Configurations {
class SessionFormsSettings;
}
namespace Quillo::Walls {
class Wall;
}

namespace Quillo::Forms::Definers::Core {

// A definer belongs to its wall preset, an authored asset that outlives scene reloads, so it is not a
// scene component: Initialize points it at the current scene's components, which it holds as Refs, so a
// definer still pointing at a torn-down scene reads them as none.
class InternalFormDefiner {
public:
    InternalFormDefiner() = default;
    InternalFormDefiner(const InternalFormDefiner&) = delete;
    InternalFormDefiner& operator=(const InternalFormDefiner&) = delete;
    virtual ~InternalFormDefiner() = default;

    // Takes the run's form set from the registry, then whatever the rule itself needs.
    void Initialize(SessionContainers::ObjectsInScene& objectsInScene);
    // The hole form of wall, which is being built and is not yet in the spawned-wall container;
    // None when the rule has nothing to give.
    virtual InternalForms Define(Walls::Wall& wall) = 0;

protected:
    virtual void VirtualInitialize(SessionContainers::ObjectsInScene& /*objectsInScene*/) {}

    Engine::Ref<Configurations::SessionFormsSettings> _sessionFormsSettings;
};

}  // namespace Quillo::Forms::Definers::Core
