// Keeps one object alive across scene reloads and configures and starts the advertising-mediation SDK once
// per process.
#pragma once

#include <optional>
#include <string>

#include "engine/Component.h"

namespace Quillo::Analytics {

class IAdMediationSdk;

class AdMediationDontDestroyManager : public Engine::Component {
public:
    // The key is checked already; none: the SDK is not started.
    AdMediationDontDestroyManager(IAdMediationSdk* sdk, std::optional<std::string> sdkKey);

    static bool Loaded() { return _loaded; }
    // As at process start, for tests that play several "processes" in one.
    static void ResetLoaded() { _loaded = false; }

protected:
    void Awake() override;

private:
    static inline bool _loaded = false;
    IAdMediationSdk* _sdk;
    std::optional<std::string> _sdkKey;
};

}  // namespace Quillo::Analytics
