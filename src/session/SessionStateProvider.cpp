/*
 * Moves a run through None, Initialized, Started and End, making up skipped steps itself:
 * StartSession on a run already started ends, destroys and initialises it first.
 */
#include "session/SessionStateProvider.h"

namespace Quillo::Session {

void SessionStateProvider::Start() { InitializeSession(); }

void SessionStateProvider::InitializeSession() {
    if (_state != SessionStates::None) DestroySession();
    OnInitializeSession.Raise();
    _state = SessionStates::Initialized;
}

void SessionStateProvider::StartSession() {
    if (_state != SessionStates::Initialized) InitializeSession();
    OnStartSession.Raise();
    _state = SessionStates::Started;
}

void SessionStateProvider::EndSession() {
    OnEndSession.Raise();
    _state = SessionStates::End;
}

// After EndSession the state is End, so OnEndSession is not raised a second time and just
// OnDestroySession follows.
void SessionStateProvider::DestroySession() {
    if (_state != SessionStates::End) {
        OnEndSession.Raise();
        _state = SessionStates::End;
    }
    OnDestroySession.Raise();
    _state = SessionStates::None;
}

}  // namespace Quillo::Session
