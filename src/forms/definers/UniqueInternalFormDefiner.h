// The hole rule of ordinary walls: a random form of the run's set, never the previous wall's form.
#pragma once

#include "engine/Ref.h"
#include "forms/definers/core/InternalFormDefiner.h"

namespace Quillo::Walls::Core {
class SpawnedWallContainer;
}

namespace Quillo::Forms::Definers {

class UniqueInternalFormDefiner : public Core::InternalFormDefiner {
public:
    // The set's only form when it has one; otherwise a uniform draw among the set's forms that differ from
    // the last spawned wall's hole form. None while the set is empty.
    InternalForms Define(Walls::Wall& wall) override;

protected:
    void VirtualInitialize(SessionContainers::ObjectsInScene& objectsInScene) override;

private:
    Engine::Ref<Walls::Core::SpawnedWallContainer> _spawnedWallContainer;
};

}  // namespace Quillo::Forms::Definers
