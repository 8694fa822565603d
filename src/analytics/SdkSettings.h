// Owns the outside SDKs' secret settings supplied with the build: checked once, never logged or written.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Quillo::Analytics {

struct SdkSettings {
    // Names of the build settings, for the log lines that say one is missing or malformed.
    static constexpr const char* AttributionAppTokenName = "QUILLO_ATTRIBUTION_APP_TOKEN";
    static constexpr const char* AdMediationSdkKeyName = "QUILLO_AD_MEDIATION_SDK_KEY";

    // None when the setting is missing or malformed: that SDK is not started.
    std::optional<std::string> attributionAppToken;
    std::optional<std::string> adMediationSdkKey;

    // 12 lower-case letters and digits.
    static bool IsAttributionAppToken(std::string_view value);
    // 86 URL-safe characters: letters, digits and '-'.
    static bool IsAdMediationSdkKey(std::string_view value);

    // Keeps each value that has its format; for each other one writes one log line that names the setting,
    // never its value.
    static SdkSettings Checked(std::string_view attributionAppToken, std::string_view adMediationSdkKey);
    // The values the build was configured with, checked.
    static SdkSettings FromBuild();
};

}  // namespace Quillo::Analytics
