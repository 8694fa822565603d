// The step lookup of progress-keyed tables: the value of the greatest key not above a number.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "session/EnumerableExtensions.h"
#include "session/KeyValueModel.h"

namespace Quillo::Common {

class PointsKeyValueExtensions {
public:
    // The value of the greatest key not above points (the first record of equal keys), or none when the table is
    // empty or every key is above points.
    template <class TValue>
    static std::optional<TValue> TryGetValue(const KeyValueTable<std::int32_t, TValue>& pointsValues,
                                             std::int32_t points) {
        const auto index = EnumerableExtensions::GetNearestLessElementIndex(Keys(pointsValues), points);
        if (!index) return std::nullopt;
        return pointsValues[*index].Value;
    }

    // The step lookup. Content validation makes every authored table hold a key at or below the smallest number
    // it is looked up with; should a number still fall below every key, the value of the smallest key is used
    // (the table's first step), and an empty table gives a value-initialised TValue.
    template <class TValue>
    static TValue GetValue(const KeyValueTable<std::int32_t, TValue>& pointsValues, std::int32_t points) {
        if (auto value = TryGetValue(pointsValues, points)) return *std::move(value);
        if (pointsValues.empty()) return TValue{};
        const auto* lowest = &pointsValues.front();
        for (const auto& record : pointsValues)
            if (record.Key < lowest->Key) lowest = &record;
        return lowest->Value;
    }

private:
    template <class TValue>
    static std::vector<std::int32_t> Keys(const KeyValueTable<std::int32_t, TValue>& pointsValues) {
        std::vector<std::int32_t> keys;
        keys.reserve(pointsValues.size());
        for (const auto& record : pointsValues) keys.push_back(record.Key);
        return keys;
    }
};

}  // namespace Quillo::Common
