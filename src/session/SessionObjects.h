// Relays each run transition to every handler component at or below its object, in hierarchy order.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "session/SessionStateProvider.h"
#include "session/interfaces/IDestroySessionHandler.h"
#include "session/interfaces/IEndSessionHandler.h"
#include "session/interfaces/IInitializeSessionHandler.h"
#include "session/interfaces/IStartSessionHandler.h"

namespace Quillo::SessionContainers {

class SessionObjects : public Engine::Component {
public:
    void SetSessionStateProvider(Session::SessionStateProvider* provider) { _sessionStateProvider = provider; }

    // The collected handlers, in call order; for tests and tools.
    std::size_t InitializeHandlerCount() const { return _initializeHandlers.size(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Calls op on every handler that still exists, in list order.
    template <class Handler, class Op>
    static void Relay(const std::vector<Engine::Ref<Handler>>& handlers, Op op) {
        for (const auto& handler : handlers)
            if (Handler* live = handler.Get()) (live->*op)();
    }

    Engine::Ref<Session::SessionStateProvider> _sessionStateProvider;
    std::vector<Engine::Ref<Session::Interfaces::IInitializeSessionHandler>> _initializeHandlers;
    std::vector<Engine::Ref<Session::Interfaces::IStartSessionHandler>> _startHandlers;
    std::vector<Engine::Ref<Session::Interfaces::IEndSessionHandler>> _endHandlers;
    std::vector<Engine::Ref<Session::Interfaces::IDestroySessionHandler>> _destroyHandlers;
    Engine::EventToken _initializeRelay;
    Engine::EventToken _startRelay;
    Engine::EventToken _endRelay;
    Engine::EventToken _destroyRelay;
};

}  // namespace Quillo::SessionContainers
