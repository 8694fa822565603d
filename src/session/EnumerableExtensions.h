// List helpers shared by the progress-keyed tables.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace Quillo::Common {

class EnumerableExtensions {
public:
    // Index of the greatest element not above digit (the first of equal ones), or none. The list need not be sorted.
    static std::optional<std::size_t> GetNearestLessElementIndex(std::span<const std::int32_t> list,
                                                                 std::int32_t digit);
};

}  // namespace Quillo::Common
