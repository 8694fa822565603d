#include "walls/constructor/presets/WallPresetFactory.h"

namespace Quillo::Walls::Constructor::Presets {

WallPreset& WallPresetFactory::Get(int /*wallPoint*/) const { return *_commonWallPreset; }

}  // namespace Quillo::Walls::Constructor::Presets
