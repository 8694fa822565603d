// The base of the per-preset wall handlers: wires one handler object to the volumes of every wall it serves.
#pragma once

#include <vector>

#include "engine/Event.h"
#include "engine/Ref.h"

namespace Quillo::SessionContainers {
class ObjectsInScene;
}
namespace Quillo::Walls {
class Wall;
class WallTrigger;
}  // namespace Quillo::Walls

namespace Quillo::Walls::Handlers::Core {

// A handler belongs to its wall preset, an authored asset that outlives scene reloads, so it is not a
// scene component: Initialize points it at the current scene's components, which it holds as Refs.
class WallEventsHandler {
public:
    WallEventsHandler() = default;
    WallEventsHandler(const WallEventsHandler&) = delete;
    WallEventsHandler& operator=(const WallEventsHandler&) = delete;
    // Leaves no callback behind on a wall that is still standing.
    virtual ~WallEventsHandler();

    // Called by the preset at every scene load.
    void Initialize(SessionContainers::ObjectsInScene& objectsInScene) { VirtualInitialize(objectsInScene); }
    // Called by the wall constructor once per wall, after its details, kind, colours and effects are set.
    void Activate(Wall& wall);

    // The wall the handler was most recently activated for, or none.
    Wall* LastWall() const { return _wall.Get(); }

protected:
    virtual void VirtualInitialize(SessionContainers::ObjectsInScene& /*objectsInScene*/) {}
    virtual void SpawnWallHandle(Wall& /*wall*/) {}
    virtual void BeforeWallHandle(Wall& /*wall*/) {}
    virtual void SoCloseWallHandle(Wall& /*wall*/) {}
    virtual void PassWallHandle(Wall& /*wall*/) {}
    virtual void AfterWallHandle(Wall& /*wall*/) {}

    Engine::Ref<Wall> _wall;

private:
    struct Subscription {
        Engine::Ref<WallTrigger> trigger;
        Engine::EventToken token;
    };

    void SubscribeOnEvents(Wall& wall);
    void UnsubscribeOnEvents();

    // One entry per volume of every wall still standing that this handler was activated for.
    std::vector<Subscription> _subscriptions;
};

}  // namespace Quillo::Walls::Handlers::Core
