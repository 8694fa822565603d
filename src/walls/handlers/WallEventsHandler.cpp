/*
 * Connects one handler object to the trigger volumes of many walls and routes each volume to a
 * virtual step. Subscriptions accumulate wall by wall, and entries of vanished walls are pruned at
 * the next activation. The destructor withdraws the rest, because the callbacks capture this
 * handler's address.
 */
#include "walls/handlers/WallEventsHandler.h"

#include <algorithm>

#include "walls/Wall.h"
#include "walls/WallTrigger.h"

namespace Quillo::Walls::Handlers::Core {

WallEventsHandler::~WallEventsHandler() { UnsubscribeOnEvents(); }

void WallEventsHandler::Activate(Wall& wall) {
    _wall = &wall;
    SubscribeOnEvents(wall);
    SpawnWallHandle(wall);
}

void WallEventsHandler::SubscribeOnEvents(Wall& wall) {
    // Walls that are gone took their subscriptions with them.
    std::erase_if(_subscriptions, [](const Subscription& subscription) { return subscription.trigger.IsNone(); });

    const auto subscribe = [this](WallTrigger* trigger, void (WallEventsHandler::*step)(Wall&)) {
        // A wall may lack a volume; its step is then not wired for that wall.
        if (!trigger) return;
        // Calling through the member pointer still dispatches virtually, so the derived handler's
        // override runs.
        const auto token = trigger->OnTriggered.Subscribe([this, step](Wall& fired) { (this->*step)(fired); });
        _subscriptions.push_back({trigger, token});
    };
    subscribe(wall.BeforeWallTriggerCollider(), &WallEventsHandler::BeforeWallHandle);
    subscribe(wall.SoCloseWallTriggerCollider(), &WallEventsHandler::SoCloseWallHandle);
    subscribe(wall.PassWallTriggerCollider(), &WallEventsHandler::PassWallHandle);
    subscribe(wall.AfterWallTriggerCollider(), &WallEventsHandler::AfterWallHandle);
}

void WallEventsHandler::UnsubscribeOnEvents() {
    for (auto& subscription : _subscriptions)
        if (WallTrigger* trigger = subscription.trigger.Get()) trigger->OnTriggered.Unsubscribe(&subscription.token);
    _subscriptions.clear();
}

}  // namespace Quillo::Walls::Handlers::Core
