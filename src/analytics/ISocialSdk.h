// The calls the game makes on the social-network SDK: whether it is up, its start with two callbacks, and
// app activations.
#pragma once

#include <functional>

namespace Quillo::Analytics {

class ISocialSdk {
public:
    using InitCompleteCallback = std::function<void()>;
    // Called with whether the game is shown: false while the SDK's own screens cover it.
    using HideGameCallback = std::function<void(bool isGameShown)>;

    virtual ~ISocialSdk() = default;
    virtual bool IsInitialized() const = 0;
    virtual void Initialize(InitCompleteCallback onInitComplete, HideGameCallback onHideGame) = 0;
    virtual void ActivateApp() = 0;
};

}  // namespace Quillo::Analytics
