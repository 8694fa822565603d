/*
 * Turns the provider's four run events into calls on handler components. Awake gathers one list
 * per handler interface and subscribes a relay for each event; OnDestroy removes the relays. A
 * component that implements several interfaces is in several lists, as the points counter is for
 * end and destroy.
 */
#include "session/SessionObjects.h"

#include "engine/RequiredRef.h"

namespace Quillo::SessionContainers {

using namespace Session::Interfaces;

void SessionObjects::Awake() {
    Engine::RequireRef(*this, _sessionStateProvider, "sessionStateProvider");
    // Collected once: handlers created later (walls, figures, biomes) never hear run events.
    const auto& object = GetGameObject();
    // The handler type is deduced from the list passed in, so each call below searches for a
    // different interface. Clearing first prevents duplicates.
    const auto collect = [&object]<class Handler>(std::vector<Engine::Ref<Handler>>& into) {
        into.clear();
        for (Handler* handler : object.GetComponentsInChildren<Handler>(true)) into.emplace_back(handler);
    };
    collect(_initializeHandlers);
    collect(_startHandlers);
    collect(_endHandlers);
    collect(_destroyHandlers);

    Session::SessionStateProvider* provider = _sessionStateProvider.Get();
    if (!provider) return;
    // The callbacks capture this, so they must not outlive the component; the tokens are kept for
    // OnDestroy to unsubscribe them.
    _initializeRelay = provider->OnInitializeSession.Subscribe(
        [this] { Relay(_initializeHandlers, &IInitializeSessionHandler::HandleInitialize); });
    _startRelay =
        provider->OnStartSession.Subscribe([this] { Relay(_startHandlers, &IStartSessionHandler::HandleStart); });
    _endRelay = provider->OnEndSession.Subscribe([this] { Relay(_endHandlers, &IEndSessionHandler::HandleEnd); });
    _destroyRelay = provider->OnDestroySession.Subscribe(
        [this] { Relay(_destroyHandlers, &IDestroySessionHandler::HandleDestroy); });
}

void SessionObjects::OnDestroy() {
    Session::SessionStateProvider* provider = _sessionStateProvider.Get();
    // If the provider is already gone, there is nothing left to unsubscribe from.
    if (!provider) return;
    provider->OnInitializeSession.Unsubscribe(&_initializeRelay);
    provider->OnStartSession.Unsubscribe(&_startRelay);
    provider->OnEndSession.Unsubscribe(&_endRelay);
    provider->OnDestroySession.Unsubscribe(&_destroyRelay);
}

}  // namespace Quillo::SessionContainers
