/*
 * Flattens an SDK call into one JSON object and passes the text to the publisher's log.
 */
#include "analytics/JsonLinesSdkCallSink.h"

#include "analytics/JsonLinesPublisherAnalytics.h"

namespace Quillo::Analytics {

std::string JsonLinesSdkCallSink::ToJsonLine(const SdkCall& call) {
    nlohmann::json line = nlohmann::json::object();
    line["sdk"] = call.sdk;
    line["event"] = call.call;
    // Data keys go to the top level, so one named sdk or event replaces that value.
    if (call.data.is_object())
        for (const auto& [key, value] : call.data.items()) line[key] = value;
    return line.dump();
}

void JsonLinesSdkCallSink::Write(const SdkCall& call) { _log->AppendLine(ToJsonLine(call)); }

}  // namespace Quillo::Analytics
