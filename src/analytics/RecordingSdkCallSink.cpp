/*
 * Answers questions about the recorded calls by walking the whole list from the oldest.
 */
#include "analytics/RecordingSdkCallSink.h"

#include <algorithm>

namespace Quillo::Analytics {

// Both names must match exactly, including case.
std::size_t RecordingSdkCallSink::Count(std::string_view sdk, std::string_view call) const {
    return static_cast<std::size_t>(std::count_if(_calls.begin(), _calls.end(), [&](const SdkCall& recorded) {
        return recorded.sdk == sdk && recorded.call == call;
    }));
}

// A repeated call is listed each time; an SDK without calls gives an empty list.
std::vector<std::string> RecordingSdkCallSink::CallsOf(std::string_view sdk) const {
    std::vector<std::string> names;
    for (const auto& recorded : _calls)
        if (recorded.sdk == sdk) names.push_back(recorded.call);
    return names;
}

}  // namespace Quillo::Analytics
