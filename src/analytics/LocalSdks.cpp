/*
 * Builds the publisher log first, then the sink that writes to it, then the SDKs that hold the
 * sink's address.
 */
#include "analytics/LocalSdks.h"

#include <utility>

namespace Quillo::Analytics {

LocalSdks::LocalSdks(const std::filesystem::path& dataDirectory, SdkSettings settings)
    : _publisher(JsonLinesPublisherAnalytics::PathInDataDirectory(dataDirectory)),
      _sink(_publisher),
      _gameAnalytics(_sink),
      _attribution(_sink),
      _adMediation(_sink),
      _social(_sink),
      _settings(std::move(settings)) {}

// The pointers lead into this object, so it must outlive their users; the settings are copied.
OutsideSdks LocalSdks::Sdks() {
    OutsideSdks sdks;
    sdks.gameAnalytics = &_gameAnalytics;
    sdks.attribution = &_attribution;
    sdks.adMediation = &_adMediation;
    sdks.social = &_social;
    sdks.settings = _settings;
    return sdks;
}

}  // namespace Quillo::Analytics
