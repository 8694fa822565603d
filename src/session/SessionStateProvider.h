// Owns the run's state and raises one event per transition.
#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "session/SessionStates.h"

namespace Quillo::Session {

class SessionStateProvider : public Engine::Component {
public:
    SessionStates State() const { return _state; }

    Engine::Event<> OnInitializeSession;
    Engine::Event<> OnStartSession;
    Engine::Event<> OnEndSession;
    Engine::Event<> OnDestroySession;

    // Each transition raises its events first and stores the new state afterwards,
    // so every callback sees the state the run was in before the transition.
    void InitializeSession();
    void StartSession();
    void EndSession();
    void DestroySession();

protected:
    void Start() override;

private:
    SessionStates _state = SessionStates::None;
};

}  // namespace Quillo::Session
