/*
 * Notes the mediation calls in the sink; the user id goes along, while the key stays in _sdkKey,
 * where HasSdkKey tests it for emptiness.
 */
#include "analytics/LocalAdMediationSdk.h"

namespace Quillo::Analytics {

void LocalAdMediationSdk::SetSdkKey(const std::string& sdkKey) {
    _sink->Write({SdkKinds::AdMediation, "SetSdkKey"});
    _sdkKey = sdkKey;
}

void LocalAdMediationSdk::SetUserId(const std::string& userId) {
    _sink->Write({SdkKinds::AdMediation, "SetUserId", {{"userId", userId}}});
}

void LocalAdMediationSdk::Initialize() { _sink->Write({SdkKinds::AdMediation, "Initialize"}); }

}  // namespace Quillo::Analytics
