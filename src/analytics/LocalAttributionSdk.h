// A local stand-in for the install-attribution SDK: notes each call in a sink, without the app token.
#pragma once

#include "analytics/IAttributionSdk.h"
#include "analytics/ISdkCallSink.h"

namespace Quillo::Analytics {

class LocalAttributionSdk : public IAttributionSdk {
public:
    explicit LocalAttributionSdk(ISdkCallSink& sink) : _sink(&sink) {}

    AttributionConfig BuildConfiguration(std::string appToken, AttributionEnvironment environment,
                                         bool allowSuppressLogLevel) override;
    void SetLogLevel(AttributionConfig& config, AttributionLogLevel level) override;
    void SetSendInBackground(AttributionConfig& config, bool sendInBackground) override;
    void CreateComponent(Engine::GameObject& carrier) override;
    void Start(const AttributionConfig& config) override;

    // How many times the SDK was started, and with which token the last time (for tests).
    int StartCount() const { return _startCount; }
    const std::string& StartedAppToken() const { return _startedAppToken; }

private:
    ISdkCallSink* _sink;
    int _startCount = 0;
    std::string _startedAppToken;
};

}  // namespace Quillo::Analytics
