// A rule that answers whether something should run now.
#pragma once

namespace Quillo::ExecuteStrategies::Interfaces {

class INeedExecuteStrategy {
public:
    virtual ~INeedExecuteStrategy() = default;
    virtual bool NeedExecute() = 0;
};

}  // namespace Quillo::ExecuteStrategies::Interfaces
