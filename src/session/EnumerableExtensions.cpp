/*
 * Finds the step of a progress-keyed table in one pass over unsorted keys.
 */
#include "session/EnumerableExtensions.h"

namespace Quillo::Common {

std::optional<std::size_t> EnumerableExtensions::GetNearestLessElementIndex(std::span<const std::int32_t> list,
                                                                            std::int32_t digit) {
    std::optional<std::size_t> bestIndex;
    std::optional<std::int32_t> best;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::int32_t element = list[i];
        // Skipping equal elements keeps the first of them: {5, 0, 10, 5} with digit 7 gives index
        // 0.
        if (best && element <= *best) continue;
        if (element <= digit) {
            best = element;
            bestIndex = i;
        }
    }
    return bestIndex;
}

}  // namespace Quillo::Common
