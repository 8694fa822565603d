// Owns the app's local SDK stand-ins: all five write one JSON line per call to analytics.jsonl in the data
// directory.
#pragma once

#include <filesystem>

#include "analytics/JsonLinesPublisherAnalytics.h"
#include "analytics/JsonLinesSdkCallSink.h"
#include "analytics/LocalAdMediationSdk.h"
#include "analytics/LocalAttributionSdk.h"
#include "analytics/LocalGameAnalyticsSdk.h"
#include "analytics/LocalSocialSdk.h"
#include "analytics/OutsideSdks.h"

namespace Quillo::Analytics {

class LocalSdks {
public:
    LocalSdks(const std::filesystem::path& dataDirectory, SdkSettings settings);
    LocalSdks(const LocalSdks&) = delete;
    LocalSdks& operator=(const LocalSdks&) = delete;

    OutsideSdks Sdks();
    IPublisherAnalytics& Publisher() { return _publisher; }

private:
    JsonLinesPublisherAnalytics _publisher;
    JsonLinesSdkCallSink _sink;
    LocalGameAnalyticsSdk _gameAnalytics;
    LocalAttributionSdk _attribution;
    LocalAdMediationSdk _adMediation;
    LocalSocialSdk _social;
    SdkSettings _settings;
};

}  // namespace Quillo::Analytics
