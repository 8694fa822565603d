// The figure mesh of every form and the pieces its shards draw, made for the renderer's mesh catalogue.
#pragma once

#include <memory>
#include <vector>

#include "engine/mesh/MeshCatalogue.h"
#include "engine/mesh/MeshData.h"
#include "forms/InternalForms.h"

namespace Quillo::SceneSetup {

class FormMeshRecipes {
public:
    // The whole figure of a form, centred on its origin; an empty mesh for None.
    static Engine::MeshData Build(Forms::InternalForms form);
    // Gives each triangle to the shard box nearest its centre; one mesh per shard, in shard space (its centre
    // at the origin).
    static std::vector<Engine::MeshData> CutIntoShards(const Engine::MeshData& whole, Forms::InternalForms form);
    // Adds every form's "figure/<Form>" mesh (None's empty) and its "shard/<Form>/<i>" pieces, which are cut
    // on the first request of one of the form's shards.
    static void AddTo(Engine::MeshCatalogue& catalogue);
    // A catalogue holding the forms' meshes.
    static std::shared_ptr<Engine::MeshCatalogue> Catalogue();
};

}  // namespace Quillo::SceneSetup
