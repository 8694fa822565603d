/*
 * Answers the social SDK's calls at once from an initialised flag and a stored hide callback.
 */
#include "analytics/LocalSocialSdk.h"

#include <utility>

namespace Quillo::Analytics {

bool LocalSocialSdk::IsInitialized() const {
    _sink->Write({SdkKinds::Social, "IsInitialized", {{"result", _initialized}}});
    return _initialized;
}

void LocalSocialSdk::Initialize(InitCompleteCallback onInitComplete, HideGameCallback onHideGame) {
    _sink->Write({SdkKinds::Social, "Initialize"});
    _onHideGame = std::move(onHideGame);
    if (!_initializationFails) _initialized = true;
    // Runs after a failed initialisation too, so the callback has to ask IsInitialized for the
    // outcome.
    if (onInitComplete) onInitComplete();
}

void LocalSocialSdk::ActivateApp() { _sink->Write({SdkKinds::Social, "ActivateApp"}); }

void LocalSocialSdk::ShowGame(bool isGameShown) {
    if (_onHideGame) _onHideGame(isGameShown);
}

}  // namespace Quillo::Analytics
