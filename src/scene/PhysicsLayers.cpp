/*
 * Clears the whole collision matrix and then opens four pairs, so a layer added later meets
 * nothing until its pair is opened here.
 */
#include "scene/PhysicsLayers.h"

#include "engine/PhysicsWorld.h"
#include "player/Layers.h"

namespace Quillo::SceneSetup {

void ConfigurePhysicsLayers(Engine::PhysicsWorld& physics) {
    using Player::LayerIndex;
    using Player::Layers;
    // Must run before the four calls below; b starts at a, so a layer's pairing with itself is
    // cleared too.
    for (int a = 0; a < 32; ++a)
        for (int b = a; b < 32; ++b) physics.SetLayerCollision(a, b, false);
    physics.SetLayerCollision(LayerIndex(Layers::FigureShard), DefaultLayer, true);
    physics.SetLayerCollision(LayerIndex(Layers::CollidedFigureShard), DefaultLayer, true);
    physics.SetLayerCollision(LayerIndex(Layers::PlayerTrigger), WallTriggerLayer, true);
    physics.SetLayerCollision(LayerIndex(Layers::SoCloseTrigger), SoCloseZoneLayer, true);
}

}  // namespace Quillo::SceneSetup
