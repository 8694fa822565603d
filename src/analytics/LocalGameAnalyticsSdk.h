// A local stand-in for the game-analytics SDK: notes each call in a sink.
#pragma once

#include "analytics/IGameAnalyticsSdk.h"
#include "analytics/ISdkCallSink.h"

namespace Quillo::Analytics {

class LocalGameAnalyticsSdk : public IGameAnalyticsSdk {
public:
    explicit LocalGameAnalyticsSdk(ISdkCallSink& sink) : _sink(&sink) {}
    void Initialize() override;

private:
    ISdkCallSink* _sink;
};

}  // namespace Quillo::Analytics
