#include "walls/constructor/WallConstructor.h"

namespace Quillo::Walls::Constructor {

WallConstructor& WallConstructor::BeginConstruct(Wall& wall) {
    if (_wall) Dispose();
    _wall = &wall;
    return *this;
}

WallConstructor& WallConstructor::AddByPreset(const Presets::WallPreset& preset) {
    _wallType = preset.WallType();
    return *this;
}

Wall& WallConstructor::Construct() {
    Wall& wall = *_wall;
    wall.InitializeDetails(nullptr, nullptr);
    wall.SetWallType(_wallType);
    Dispose();
    return wall;
}

void WallConstructor::Dispose() {
    _wall = nullptr;
    _wallType = WallTypes::Common;
}

}  // namespace Quillo::Walls::Constructor
