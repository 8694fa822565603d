// Reads the explanation texts attached to enumeration values.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cameras/attributes/EnumValueExplanationAttribute.h"

namespace Quillo::Extensions {

class EnumExtensions {
public:
    // The first explanation attached to value whose key equals key (an absent key matches only an absent key);
    // the value's own name when there is none or its text is absent.
    template <class Enum>
    static std::string GetExplanation(Enum value, std::optional<std::string_view> key = std::nullopt) {
        using Table = Attributes::EnumValueExplanations<Enum>;
        for (const auto& entry : Table::Explanations) {
            if (entry.EnumValue != value || entry.Attribute.Key != key) continue;
            if (!entry.Attribute.Value) break;
            return std::string(*entry.Attribute.Value);
        }
        return std::string(Table::Name(value));
    }
};

}  // namespace Quillo::Extensions
