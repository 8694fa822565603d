// One authored row of a progress-keyed table: a key (points, a wall's number, walls passed) and its value.
#pragma once

#include <vector>

namespace Quillo::Common {

template <class TKey, class TValue>
struct KeyValueModel {
    TKey Key{};
    TValue Value{};
};

// A table in authored order; the step lookup does not need it sorted.
template <class TKey, class TValue>
using KeyValueTable = std::vector<KeyValueModel<TKey, TValue>>;

}  // namespace Quillo::Common
