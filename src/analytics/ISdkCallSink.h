// Where the local SDK stand-ins put the calls they receive: memory for tests, the event log for the app.
#pragma once

#include "analytics/SdkCall.h"

namespace Quillo::Analytics {

class ISdkCallSink {
public:
    virtual ~ISdkCallSink() = default;
    virtual void Write(const SdkCall& call) = 0;
};

}  // namespace Quillo::Analytics
