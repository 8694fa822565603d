// The calls the game makes on the install-attribution SDK: build a configuration, tune it, give the SDK its
// component on a scene object, start.
#pragma once

#include <string>

#include "analytics/AttributionConfig.h"

namespace Quillo::Engine {
class GameObject;
}

namespace Quillo::Analytics {

class IAttributionSdk {
public:
    virtual ~IAttributionSdk() = default;
    virtual AttributionConfig BuildConfiguration(std::string appToken, AttributionEnvironment environment,
                                                 bool allowSuppressLogLevel) = 0;
    virtual void SetLogLevel(AttributionConfig& config, AttributionLogLevel level) = 0;
    virtual void SetSendInBackground(AttributionConfig& config, bool sendInBackground) = 0;
    virtual void CreateComponent(Engine::GameObject& carrier) = 0;
    virtual void Start(const AttributionConfig& config) = 0;
};

}  // namespace Quillo::Analytics
