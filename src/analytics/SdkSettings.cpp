/*
 * Decodes the two build settings from hex, checks their format and keeps those that pass.
 * FromBuild passes the decoded text to Checked, which runs Check for each setting with its own
 * validator, so one rejected value does not affect the other.
 */
#include "analytics/SdkSettings.h"

#include <algorithm>

#include "analytics/SdkBuildValues.h"
#include "engine/Log.h"

namespace Quillo::Analytics {
namespace {

// Plain ranges rather than std::isalnum, so the result does not depend on the locale.
bool IsLowerOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }
bool IsUrlSafe(char c) { return IsLowerOrDigit(c) || (c >= 'A' && c <= 'Z') || c == '-'; }

std::optional<std::string> Check(std::string_view value, bool (*isValid)(std::string_view), const char* name,
                                 const char* format, const char* sdk) {
    // An empty value counts as not configured and gets an info line; only a value in the wrong
    // format gets a warning.
    if (value.empty()) {
        Engine::Log::Info(std::string("Analytics: the build setting ") + name + " is not set; the " + sdk +
                          " SDK is not started");
        return std::nullopt;
    }
    if (!isValid(value)) {
        Engine::Log::Warning(std::string("Analytics: the build setting ") + name + " is malformed (expected " + format +
                             "); the " + sdk + " SDK is not started");
        return std::nullopt;
    }
    return std::string(value);
}

// The build writes the values hex-encoded, so any text reaches here intact and is checked here.
std::string FromHex(std::string_view hex) {
    const auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::string text;
    // Each pair of digits makes one byte: 4a gives 4 * 16 + 10 = 74, the letter J. The i + 1 bound
    // keeps the second read inside the text.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        const int high = nibble(hex[i]);
        const int low = nibble(hex[i + 1]);
        // One non-hex character discards the whole text, and Check then sees an empty value.
        if (high < 0 || low < 0) return {};
        text.push_back(static_cast<char>(high * 16 + low));
    }
    return text;
}

}  // namespace

bool SdkSettings::IsAttributionAppToken(std::string_view value) {
    return value.size() == 12 && std::all_of(value.begin(), value.end(), IsLowerOrDigit);
}

bool SdkSettings::IsAdMediationSdkKey(std::string_view value) {
    return value.size() == 86 && std::all_of(value.begin(), value.end(), IsUrlSafe);
}

SdkSettings SdkSettings::Checked(std::string_view attributionAppToken, std::string_view adMediationSdkKey) {
    SdkSettings settings;
    settings.attributionAppToken = Check(attributionAppToken, IsAttributionAppToken, AttributionAppTokenName,
                                         "12 lower-case letters and digits", "install-attribution");
    settings.adMediationSdkKey = Check(adMediationSdkKey, IsAdMediationSdkKey, AdMediationSdkKeyName,
                                       "86 letters, digits and '-'", "advertising-mediation");
    return settings;
}

SdkSettings SdkSettings::FromBuild() {
    // The decoded strings are temporaries that live until Checked returns, which is long enough
    // because Check copies an accepted value.
    return Checked(FromHex(BuildAttributionAppTokenHex()), FromHex(BuildAdMediationSdkKeyHex()));
}

}  // namespace Quillo::Analytics
