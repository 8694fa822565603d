// The calls the game makes on the advertising-mediation SDK: its key, a user identifier, and the start.
#pragma once

#include <string>

namespace Quillo::Analytics {

class IAdMediationSdk {
public:
    virtual ~IAdMediationSdk() = default;
    // A secret build setting: the SDK keeps it, nothing logs or writes it.
    virtual void SetSdkKey(const std::string& sdkKey) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    // Starts the SDK without an ad unit list.
    virtual void Initialize() = 0;
};

}  // namespace Quillo::Analytics
