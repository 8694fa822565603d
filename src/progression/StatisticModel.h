// One run statistic: how often something happened and the experience it paid.
#pragma once

namespace Quillo::Statistics {

template <class TStatistic, class TReward>
struct StatisticModel {
    TStatistic Count{};
    TReward Reward{};
};

}  // namespace Quillo::Statistics
