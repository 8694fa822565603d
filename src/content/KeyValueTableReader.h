// Reads the authored progress-keyed tables: [{"key": K, "value": V}, ...] with distinct integer keys.
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>

#include "content/ContentNode.h"
#include "session/KeyValueModel.h"

namespace Quillo::Content {

class KeyValueTableReader {
public:
    // A table of distinct keys in authored order; readValue(const ContentNode&) reads one value.
    template <class ReadValue>
    static auto ReadTable(const ContentNode& node, ReadValue readValue) {
        using TValue = decltype(readValue(node));
        Common::KeyValueTable<std::int32_t, TValue> table;
        std::map<std::int32_t, std::string> firstAt;
        for (const auto& element : node.Elements()) {
            element.ExpectOnlyMembers({"key", "value"});
            const auto keyNode = element.Member("key");
            const auto key = keyNode.Int();
            if (const auto [it, inserted] = firstAt.emplace(key, element.Path()); !inserted)
                keyNode.Fail("key " + std::to_string(key) + " is authored twice (first at " + it->second + ")");
            table.push_back({key, readValue(element.Member("value"))});
        }
        return table;
    }

    // A table for the step lookup: besides distinct keys it must have a key at or below the smallest number it is
    // looked up with, or that lookup would find no step. smallestName says what that number is.
    template <class ReadValue>
    static auto ReadStepTable(const ContentNode& node, std::int32_t smallestLookup, const std::string& smallestName,
                              ReadValue readValue) {
        auto table = ReadTable(node, readValue);
        const bool covered =
            std::any_of(table.begin(), table.end(), [&](const auto& record) { return record.Key <= smallestLookup; });
        if (!covered) {
            std::string fault = "needs a key at or below " + std::to_string(smallestLookup) + " (" + smallestName + ")";
            if (table.empty()) {
                fault += "; the table is empty";
            } else {
                const auto lowest = std::min_element(table.begin(), table.end(),
                                                     [](const auto& a, const auto& b) { return a.Key < b.Key; });
                fault += "; the smallest key is " + std::to_string(lowest->Key);
            }
            node.Fail(fault);
        }
        return table;
    }
};

}  // namespace Quillo::Content
