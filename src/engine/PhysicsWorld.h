// The physics world of a scene: bodies and colliders, the layer matrix and the fixed step.
#pragma once

namespace Quillo::Engine {

class Scene;

class PhysicsWorld {
public:
    explicit PhysicsWorld(Scene& scene) : _scene(scene) {}
    // One fixed step: move bodies, find contacts, call trigger and collision callbacks.
    void Step(float deltaTime);

private:
    Scene& _scene;
};

}  // namespace Quillo::Engine
