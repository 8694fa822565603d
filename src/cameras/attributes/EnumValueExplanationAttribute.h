// A text attached to an enumeration value, optionally under a key, and the table that attaches them.
#pragma once

#include <optional>
#include <string_view>

namespace Quillo::Attributes {

struct EnumValueExplanationAttribute {
    // The one-argument form: an explanation with no key.
    constexpr explicit EnumValueExplanationAttribute(std::optional<std::string_view> value) : Value(value) {}
    constexpr EnumValueExplanationAttribute(std::optional<std::string_view> key, std::optional<std::string_view> value)
        : Value(value), Key(key) {}

    std::optional<std::string_view> Value;
    std::optional<std::string_view> Key;
};

// One attachment: the value and its explanation.
template <class Enum>
struct EnumValueExplanation {
    Enum EnumValue;
    EnumValueExplanationAttribute Attribute;
};

// Specialised next to an enumeration that carries explanations:
//   static constexpr std::array<EnumValueExplanation<Enum>, N> Explanations{...};
//   static constexpr std::string_view Name(Enum value);
template <class Enum>
struct EnumValueExplanations;

}  // namespace Quillo::Attributes
