#include "walls/constructor/presets/WallPreset.h"

namespace Quillo::Walls::Constructor::Presets {

void WallPreset::Initialize(SessionContainers::ObjectsInScene& /*objectsInScene*/) {}

}  // namespace Quillo::Walls::Constructor::Presets
