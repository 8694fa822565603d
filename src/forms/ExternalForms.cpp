/*
 * Converts frame shapes to names and back through one table indexed by the enum's value, so the
 * order of the names must follow the enum.
 */
#include "forms/ExternalForms.h"

#include <array>

namespace Quillo::Forms {
namespace {
constexpr std::array<std::string_view, 4> Names{"None", "Rectangle", "Rhombus", "Circle"};
}

std::string_view ToString(ExternalForms form) {
    const auto index = static_cast<std::int32_t>(form);
    // Guards the table against values cast from outside the enum.
    if (index < 0 || index >= static_cast<std::int32_t>(Names.size())) return "Unknown";
    return Names[static_cast<std::size_t>(index)];
}

std::optional<ExternalForms> ExternalFormFromString(std::string_view name) {
    for (std::size_t i = 0; i < Names.size(); ++i)
        if (Names[i] == name) return static_cast<ExternalForms>(i);
    return std::nullopt;
}

}  // namespace Quillo::Forms
