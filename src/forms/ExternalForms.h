// The shapes of a wall's outer frame.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Quillo::Forms {

enum class ExternalForms : std::int32_t {
    None = 0,
    Rectangle = 1,
    Rhombus = 2,
    Circle = 3,
};

std::string_view ToString(ExternalForms form);
std::optional<ExternalForms> ExternalFormFromString(std::string_view name);

}  // namespace Quillo::Forms
