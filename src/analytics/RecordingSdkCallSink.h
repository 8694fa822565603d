// Keeps every SDK call in memory, in order: for tests and tools.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "analytics/ISdkCallSink.h"

namespace Quillo::Analytics {

class RecordingSdkCallSink : public ISdkCallSink {
public:
    void Write(const SdkCall& call) override { _calls.push_back(call); }

    const std::vector<SdkCall>& Calls() const { return _calls; }
    std::size_t Count(std::string_view sdk, std::string_view call) const;
    // The names of one SDK's calls, in order.
    std::vector<std::string> CallsOf(std::string_view sdk) const;
    void Clear() { _calls.clear(); }

private:
    std::vector<SdkCall> _calls;
};

}  // namespace Quillo::Analytics
