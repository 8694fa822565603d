/*
 * Converts form values to their names and back through one table whose position is the
 * enumerator's value. Both directions read the same table, so a name written by ToString for a
 * valid form is found again by InternalFormFromString.
 */
#include "forms/InternalForms.h"

#include <array>

namespace Quillo::Forms {
namespace {
// Order matters: index 1 must be "Cube" because InternalForms::Cube is 1. The size is
// InternalFormsMax + 1, here 33. One name too many fails to compile, but one too few compiles and
// leaves an empty name at the end, so a new form needs its enumerator, the maximum and its name
// changed together.
constexpr std::array<std::string_view, InternalFormsMax + 1> Names{"None",
                                                                   "Cube",
                                                                   "Cone",
                                                                   "Sphere",
                                                                   "Torus",
                                                                   "A",
                                                                   "Z",
                                                                   "Cones2H",
                                                                   "Hourglass",
                                                                   "Bricks",
                                                                   "Rhombs2",
                                                                   "Triangles2",
                                                                   "Planes",
                                                                   "TorusKnot",
                                                                   "TrianglesForces",
                                                                   "Cube4D",
                                                                   "ConeStar",
                                                                   "Eight",
                                                                   "Clover",
                                                                   "X",
                                                                   "H",
                                                                   "Hands",
                                                                   "Horns",
                                                                   "RabbitOne",
                                                                   "SharpTrianglesMania",
                                                                   "Spiral",
                                                                   "Star",
                                                                   "TeethCircle",
                                                                   "XFrame",
                                                                   "Blob",
                                                                   "W",
                                                                   "SwitchSphere",
                                                                   "Shape50"};
}

std::string_view ToString(InternalForms form) {
    const auto index = static_cast<std::int32_t>(form);
    // The test runs on the signed value, before the cast to size_t would turn -1 into a huge
    // index. Values 0 to 32 pass; 33 gives "Unknown".
    if (index < 0 || index > InternalFormsMax) return "Unknown";
    return Names[static_cast<std::size_t>(index)];
}

std::optional<InternalForms> InternalFormFromString(std::string_view name) {
    // The match is exact and case-sensitive, so "cube" finds nothing. "None" does match and
    // returns a filled optional holding InternalForms::None, which callers must tell apart from
    // nullopt. "Unknown" is not in the table, so the text for an out-of-range value does not
    // convert back.
    for (std::size_t i = 0; i < Names.size(); ++i)
        if (Names[i] == name) return static_cast<InternalForms>(i);
    return std::nullopt;
}

}  // namespace Quillo::Forms
