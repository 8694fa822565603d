// The outside SDKs the scene's analytics components talk to, with their settings; the app owns the SDKs, which
// outlive every scene.
#pragma once

#include "analytics/SdkSettings.h"

namespace Quillo::Analytics {

class IGameAnalyticsSdk;
class IAttributionSdk;
class IAdMediationSdk;
class ISocialSdk;

struct OutsideSdks {
    IGameAnalyticsSdk* gameAnalytics = nullptr;
    IAttributionSdk* attribution = nullptr;
    IAdMediationSdk* adMediation = nullptr;
    ISocialSdk* social = nullptr;
    SdkSettings settings;
};

}  // namespace Quillo::Analytics
