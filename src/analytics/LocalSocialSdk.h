// A local stand-in for the social-network SDK: initialises at once (or fails, for tests), notes each call
// in a sink, and lets tests cover and uncover the game with its screens.
#pragma once

#include "analytics/ISdkCallSink.h"
#include "analytics/ISocialSdk.h"

namespace Quillo::Analytics {

class LocalSocialSdk : public ISocialSdk {
public:
    explicit LocalSocialSdk(ISdkCallSink& sink) : _sink(&sink) {}

    bool IsInitialized() const override;
    // Completes on the spot, on the calling (main) thread.
    void Initialize(InitCompleteCallback onInitComplete, HideGameCallback onHideGame) override;
    void ActivateApp() override;

    // Stand-in controls: an initialisation that fails; the SDK's own screens covering the game or not.
    void SetInitializationFails(bool fails) { _initializationFails = fails; }
    void ShowGame(bool isGameShown);

private:
    ISdkCallSink* _sink;
    bool _initialized = false;
    bool _initializationFails = false;
    HideGameCallback _onHideGame;
};

}  // namespace Quillo::Analytics
