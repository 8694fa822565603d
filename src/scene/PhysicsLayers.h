// The scene's physics layers beyond the ones the game's logic names, and the collision matrix between them.
#pragma once

namespace Quillo::Engine {
class PhysicsWorld;
}

namespace Quillo::SceneSetup {

// Hole panels and frames stand on the default layer.
inline constexpr int DefaultLayer = 0;
// A wall's before, pass and after volumes: met by the passing detector only.
inline constexpr int WallTriggerLayer = 12;
// A wall's near-miss zone: met by the near-miss detector only.
inline constexpr int SoCloseZoneLayer = 13;

// Shards meet hole panels (whole or loose) and nothing else, so only the detectors fire wall volumes,
// each wall volume fires once, and spent volumes (Collided) meet nothing.
void ConfigurePhysicsLayers(Engine::PhysicsWorld& physics);

}  // namespace Quillo::SceneSetup
