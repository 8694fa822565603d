// The shapes of the figure and of the holes cut into walls; saved and authored data store the values.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Quillo::Forms {

enum class InternalForms : std::int32_t {
    None = 0,
    Cube = 1,
    Cone = 2,
    Sphere = 3,
    Torus = 4,
    A = 5,
    Z = 6,
    Cones2H = 7,
    Hourglass = 8,
    Bricks = 9,
    Rhombs2 = 10,
    Triangles2 = 11,
    Planes = 12,
    TorusKnot = 13,
    TrianglesForces = 14,
    Cube4D = 15,
    ConeStar = 16,
    Eight = 17,
    Clover = 18,
    X = 19,
    H = 20,
    Hands = 21,
    Horns = 22,
    RabbitOne = 23,
    SharpTrianglesMania = 24,
    Spiral = 25,
    Star = 26,
    TeethCircle = 27,
    XFrame = 28,
    Blob = 29,
    W = 30,
    SwitchSphere = 31,
    Shape50 = 32,
};

inline constexpr std::int32_t InternalFormsMax = 32;

// The enumerator's name as written in code and content files ("Cube", "TorusKnot", ...).
std::string_view ToString(InternalForms form);
// The form with this name, or none.
std::optional<InternalForms> InternalFormFromString(std::string_view name);

}  // namespace Quillo::Forms
