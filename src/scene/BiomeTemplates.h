// The biome templates made from the authored biome content.
#pragma once

#include "biomes/core/BiomeTemplatesContainer.h"
#include "content/BiomesContent.h"

namespace Quillo::SceneSetup {

Biomes::Core::BiomeTemplatesContainer MakeBiomeTemplates(const Content::BiomesContent& content);

}  // namespace Quillo::SceneSetup
