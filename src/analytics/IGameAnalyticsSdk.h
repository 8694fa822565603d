// The calls the game makes on the game-analytics SDK: it only starts it; its settings come with the SDK.
#pragma once

namespace Quillo::Analytics {

class IGameAnalyticsSdk {
public:
    virtual ~IGameAnalyticsSdk() = default;
    virtual void Initialize() = 0;
};

}  // namespace Quillo::Analytics
