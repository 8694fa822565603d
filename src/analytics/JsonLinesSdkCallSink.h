// Appends each SDK call as one JSON line to the event log the publisher stand-in writes.
#pragma once

#include "analytics/ISdkCallSink.h"

namespace Quillo::Analytics {

class JsonLinesPublisherAnalytics;

class JsonLinesSdkCallSink : public ISdkCallSink {
public:
    // log must outlive the sink; its file handling is shared, so every SDK ends up in one file.
    explicit JsonLinesSdkCallSink(JsonLinesPublisherAnalytics& log) : _log(&log) {}

    void Write(const SdkCall& call) override;
    // {"event":"ActivateApp","sdk":"social",...}: the kind, the call and the call's data.
    static std::string ToJsonLine(const SdkCall& call);

private:
    JsonLinesPublisherAnalytics* _log;
};

}  // namespace Quillo::Analytics
