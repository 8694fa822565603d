/*
 * Draws a wall's hole form at random while avoiding a repeat: Define reads the last spawned wall's
 * form, filters the run's set by it and picks among what is left.
 */
#include "forms/definers/UniqueInternalFormDefiner.h"

#include <optional>
#include <vector>

#include "engine/RequiredRef.h"
#include "engine/Scene.h"
#include "forms/SessionFormsSettings.h"
#include "session/ObjectsInScene.h"
#include "walls/Wall.h"
#include "walls/constructor/details/WallInternalDetail.h"
#include "walls/core/SpawnedWallContainer.h"

namespace Quillo::Forms::Definers {

void UniqueInternalFormDefiner::VirtualInitialize(SessionContainers::ObjectsInScene& objectsInScene) {
    _spawnedWallContainer = objectsInScene.SpawnedWallContainer();
    Engine::RequireRef("UniqueInternalFormDefiner", _spawnedWallContainer, "spawnedWallContainer");
}

InternalForms UniqueInternalFormDefiner::Define(Walls::Wall& wall) {
    const Configurations::SessionFormsSettings* settings = _sessionFormsSettings.Get();
    if (!settings || settings->FormTypes().empty()) return InternalForms::None;
    const std::vector<InternalForms>& forms = settings->FormTypes();
    // With a single form a repeat cannot be avoided, so nothing is compared or drawn.
    if (forms.size() == 1) return forms.front();

    std::optional<InternalForms> avoid;
    if (const Walls::Core::SpawnedWallContainer* container = _spawnedWallContainer.Get())
        if (const Walls::Wall* last = container->Last())
            if (const auto* detail = last->WallInternalDetail()) avoid = detail->InternalForm();

    std::vector<InternalForms> candidates;
    // An empty avoid differs from every form, so the first wall draws from the whole set. With
    // forms A, B, C and B last, the candidates are A and C, and Range(0, 2) gives index 0 or 1. A
    // form listed twice counts twice.
    for (const InternalForms form : forms)
        if (form != avoid) candidates.push_back(form);
    // A set made of the avoided form alone (repeated) leaves nothing else to give.
    if (candidates.empty()) return forms.front();
    const int index = wall.GetScene().GetRandom().Range(0, static_cast<int>(candidates.size()));
    return candidates[static_cast<std::size_t>(index)];
}

}  // namespace Quillo::Forms::Definers
