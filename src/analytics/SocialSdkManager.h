// Keeps one object alive across scene reloads, starts the social-network SDK and reports an app activation
// with every scene load; while the SDK's screens cover the game, the game stands still, and it goes on as it
// was before (a paused game stays paused).
#pragma once

#include <optional>

#include "engine/Component.h"

namespace Quillo::Analytics {

class ISocialSdk;

class SocialSdkManager : public Engine::Component {
public:
    // loaded: whether a copy already lives, shared with the copies that later scene loads bring.
    SocialSdkManager(ISocialSdk* sdk, bool& loaded) : _loaded(loaded), _sdk(sdk) {}

protected:
    void Awake() override;

private:
    void HandleHideGame(bool isGameShown);

    bool& _loaded;
    ISocialSdk* _sdk;
    // The time scale the game had when the SDK's screens came over it; none while the game is shown.
    std::optional<float> _scaleBeforeHide;
};

}  // namespace Quillo::Analytics
