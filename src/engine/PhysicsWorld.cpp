#include "engine/PhysicsWorld.h"

namespace Quillo::Engine {

void PhysicsWorld::Step(float /*deltaTime*/) { (void)_scene; }

}  // namespace Quillo::Engine
