// One of a wall's four trigger volumes: tells its subscribers when the figure reaches it.
#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "walls/WallTriggers.h"

namespace Quillo::Walls {

class Wall;

class WallTrigger : public Engine::Component {
public:
    WallTrigger() = default;
    WallTrigger(WallTriggers type, bool collideTrigger) : _collideTrigger(collideTrigger), _type(type) {}

    WallTriggers Type() const { return _type; }
    bool CollideTrigger() const { return _collideTrigger; }
    Wall* ParentWall() const { return _parentWall.Get(); }

    void Initialize(Wall& wall);
    // Fires whatever the collide flag says; the layer is not changed.
    void Trigger();

    Engine::Event<Wall&> OnTriggered;

protected:
    void OnTriggerEnter(Engine::Collider& other) override;

private:
    void Raise();

    bool _collideTrigger = false;
    WallTriggers _type = WallTriggers::Before;
    Engine::Ref<Wall> _parentWall;
};

}  // namespace Quillo::Walls
