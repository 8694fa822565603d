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
    explicit SocialSdkManager(ISocialSdk* sdk) : _sdk(sdk) {}

    static bool Loaded() { return _loaded; }
    // As at process start, for tests that play several "processes" in one.
    static void ResetLoaded() { _loaded = false; }

protected:
    void Awake() override;

private:
    void HandleHideGame(bool isGameShown);

    static inline bool _loaded = false;
    ISocialSdk* _sdk;
    // The time scale the game had when the SDK's screens came over it; none while the game is shown.
    std::optional<float> _scaleBeforeHide;
};

}  // namespace Quillo::Analytics
