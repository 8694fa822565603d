// Keeps one object alive across scene reloads and configures and starts the advertising-mediation SDK once
// per game (one per process in the app).
#pragma once

#include <optional>
#include <string>

#include "engine/Component.h"

namespace Quillo::Analytics {

class IAdMediationSdk;

class AdMediationDontDestroyManager : public Engine::Component {
public:
    // The key is checked already; none: the SDK is not started. loaded: whether a copy already lives, shared with
    // the copies that later scene loads bring.
    AdMediationDontDestroyManager(IAdMediationSdk* sdk, std::optional<std::string> sdkKey, bool& loaded);

protected:
    void Awake() override;

private:
    bool& _loaded;
    IAdMediationSdk* _sdk;
    std::optional<std::string> _sdkKey;
};

}  // namespace Quillo::Analytics
