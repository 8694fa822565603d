// The mesh of every form's figure, made at start, and the pieces each figure's shards draw (cut lazily).
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "forms/InternalForms.h"
#include "render/MeshData.h"

namespace Quillo::Render {

class FormMeshes {
public:
    // Makes the whole mesh of every form (None excluded).
    FormMeshes();

    // The whole figure of a form, centred on its origin; an empty mesh for None or values out of range.
    const MeshData& Whole(Forms::InternalForms form) const;
    // The triangles of the form's mesh nearest to its shard, in the shard's own space (its centre at the
    // origin); none when the form has no such shard.
    const MeshData* Shard(Forms::InternalForms form, std::size_t shard);

    static MeshData Build(Forms::InternalForms form);
    // Gives each triangle to the shard box nearest its centre; one mesh per shard, in shard space.
    static std::vector<MeshData> CutIntoShards(const MeshData& whole, Forms::InternalForms form);

private:
    std::array<MeshData, Forms::InternalFormsMax + 1> _whole;
    std::array<std::optional<std::vector<MeshData>>, Forms::InternalFormsMax + 1> _shards;
};

}  // namespace Quillo::Render
