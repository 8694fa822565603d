/*
 * Plays the attribution SDK by noting each call in the sink and then acting on it.
 * BuildConfiguration makes a config, SetLogLevel and SetSendInBackground change the caller's copy
 * in place, and Start reads the result. The config itself is not kept here, only the number of
 * starts and the last token.
 */
#include "analytics/LocalAttributionSdk.h"

#include <utility>

#include "analytics/AttributionSdkComponent.h"
#include "engine/GameObject.h"

namespace Quillo::Analytics {
namespace {

// Every value other than Production is named sandbox.
const char* EnvironmentName(AttributionEnvironment environment) {
    return environment == AttributionEnvironment::Production ? "production" : "sandbox";
}

const char* LogLevelName(AttributionLogLevel level) {
    switch (level) {
        case AttributionLogLevel::Verbose: return "verbose";
        case AttributionLogLevel::Debug: return "debug";
        case AttributionLogLevel::Info: return "info";
        case AttributionLogLevel::Warn: return "warn";
        case AttributionLogLevel::Error: return "error";
        case AttributionLogLevel::Suppress: return "suppress";
    }
    // Reached only by a value that matches none of the cases above.
    return "unknown";
}

}  // namespace

// The caller owns the returned config; its log level and background flag stay as AttributionConfig
// initialises them until the setters are called.
AttributionConfig LocalAttributionSdk::BuildConfiguration(std::string appToken, AttributionEnvironment environment,
                                                          bool allowSuppressLogLevel) {
    _sink->Write({SdkKinds::Attribution,
                  "BuildConfiguration",
                  {{"environment", EnvironmentName(environment)}, {"allowSuppressLogLevel", allowSuppressLogLevel}}});
    AttributionConfig config;
    config.appToken = std::move(appToken);
    config.environment = environment;
    config.allowSuppressLogLevel = allowSuppressLogLevel;
    return config;
}

void LocalAttributionSdk::SetLogLevel(AttributionConfig& config, AttributionLogLevel level) {
    _sink->Write({SdkKinds::Attribution, "SetLogLevel", {{"level", LogLevelName(level)}}});
    config.logLevel = level;
}

void LocalAttributionSdk::SetSendInBackground(AttributionConfig& config, bool sendInBackground) {
    _sink->Write({SdkKinds::Attribution, "SetSendInBackground", {{"sendInBackground", sendInBackground}}});
    config.sendInBackground = sendInBackground;
}

void LocalAttributionSdk::CreateComponent(Engine::GameObject& carrier) {
    _sink->Write({SdkKinds::Attribution, "CreateComponent", {{"object", carrier.Name()}}});
    carrier.AddComponent<AttributionSdkComponent>();
}

// Notes the config as it stands now, so setters called later change neither this entry nor the
// stored token. Another Start raises the count and replaces the token.
void LocalAttributionSdk::Start(const AttributionConfig& config) {
    _sink->Write({SdkKinds::Attribution,
                  "Start",
                  {{"environment", EnvironmentName(config.environment)},
                   {"logLevel", LogLevelName(config.logLevel)},
                   {"sendInBackground", config.sendInBackground}}});
    ++_startCount;
    _startedAppToken = config.appToken;
}

}  // namespace Quillo::Analytics
