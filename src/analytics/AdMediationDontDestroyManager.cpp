/*
 * Lets the first copy to wake persist and, given both SDK and key, start the SDK; the shared flag
 * makes later copies destroy their own object instead.
 */
#include "analytics/AdMediationDontDestroyManager.h"

#include <utility>

#include "analytics/IAdMediationSdk.h"
#include "engine/Scene.h"

namespace Quillo::Analytics {

AdMediationDontDestroyManager::AdMediationDontDestroyManager(IAdMediationSdk* sdk, std::optional<std::string> sdkKey,
                                                             bool& loaded)
    : _loaded(loaded), _sdk(sdk), _sdkKey(std::move(sdkKey)) {}

void AdMediationDontDestroyManager::Awake() {
    if (_loaded) {
        GetScene().Destroy(GetGameObject());
    } else {
        GetGameObject().SetDontDestroyOnLoad();
        if (_sdk && _sdkKey) {
            _sdk->SetSdkKey(*_sdkKey);
            _sdk->SetUserId("USER_ID");
            _sdk->Initialize();
        }
    }
    // Set even without an SDK or key, so later copies still go.
    _loaded = true;
}

}  // namespace Quillo::Analytics
