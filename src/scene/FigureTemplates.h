// Builds the figure templates of every playable form from their box layouts.
#pragma once

#include <string>
#include <vector>

#include "forms/InternalForms.h"
#include "player/figures/FigureTemplate.h"

namespace Quillo::SceneSetup {

// The mesh of one shard: the piece of the form's mesh nearest that shard's box ("shard/Cube/3").
std::string ShardMeshName(Forms::InternalForms form, std::size_t shard);

// One template for the form: a root body (unit mass, no gravity or drag) with the figure and its
// mover, and one child body per box of the form's layout, each on the figure-shard layer with a box
// collider tagged with the form.
Figures::FigureTemplate MakeFigureTemplate(Forms::InternalForms form);
// One template per playable form, in enumeration order.
std::vector<Figures::FigureTemplate> MakeFigureTemplates();

}  // namespace Quillo::SceneSetup
