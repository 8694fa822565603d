// A local stand-in for the advertising-mediation SDK: notes each call in a sink, without the SDK key.
#pragma once

#include <string>

#include "analytics/IAdMediationSdk.h"
#include "analytics/ISdkCallSink.h"

namespace Quillo::Analytics {

class LocalAdMediationSdk : public IAdMediationSdk {
public:
    explicit LocalAdMediationSdk(ISdkCallSink& sink) : _sink(&sink) {}

    void SetSdkKey(const std::string& sdkKey) override;
    void SetUserId(const std::string& userId) override;
    void Initialize() override;

    bool HasSdkKey() const { return !_sdkKey.empty(); }

private:
    ISdkCallSink* _sink;
    std::string _sdkKey;
};

}  // namespace Quillo::Analytics
