// Builds a freshly created wall step by step: details, textures, colours, effects, kind and handler.
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "walls/Wall.h"
#include "walls/constructor/presets/WallPreset.h"

namespace Quillo::Walls::Constructor {

class WallConstructor : public Engine::Component {
public:
    WallConstructor& BeginConstruct(Wall& wall);
    WallConstructor& AddByPreset(const Presets::WallPreset& preset);
    Wall& Construct();

private:
    void Dispose();

    Engine::Ref<Wall> _wall;
    WallTypes _wallType = WallTypes::Common;
};

}  // namespace Quillo::Walls::Constructor
