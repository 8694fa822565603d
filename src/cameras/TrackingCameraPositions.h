// The tracking camera's alternative views, each carrying the name of the trigger that moves the camera there.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "cameras/attributes/EnumValueExplanationAttribute.h"

namespace Quillo::Cameras {

// Ties a view's integer value to its authored name and to the trigger that leads there. Text
// becomes a value through the name array, and the mover gets the trigger from the explanations
// table. A new view needs an entry in the enumeration, the array and the table, and both array
// sizes raised.
enum class TrackingCameraPositions : std::int32_t {
    LeftUpCorner = 0,
    LeftDownCorner = 1,
    LeftDownCorner2 = 2,
    RightDownCorner = 3,
    FlyDown = 4,
    FlyUp = 5,
    ToDownView = 6,
    ToLeftSide = 7,
    ToRightSide = 8,
    ToTopView = 9,
};

// The order must follow the enumeration's values, which run from 0 without gaps, because both the
// lookup by name and Name use the value as the index.
inline constexpr std::array<std::string_view, 10> TrackingCameraPositionNames{
    "LeftUpCorner", "LeftDownCorner", "LeftDownCorner2", "RightDownCorner", "FlyDown",
    "FlyUp",        "ToDownView",     "ToLeftSide",      "ToRightSide",     "ToTopView"};

// The view of this name, or none.
std::optional<TrackingCameraPositions> TrackingCameraPositionFromString(std::string_view name);

}  // namespace Quillo::Cameras

template <>
struct Quillo::Attributes::EnumValueExplanations<Quillo::Cameras::TrackingCameraPositions> {
    using P = Quillo::Cameras::TrackingCameraPositions;
    using A = EnumValueExplanationAttribute;
    // Entries are found by value, so their order is free. A view left out would fall back to its
    // own name, and "LeftUpCorner" is not the trigger "ToLeftUpCorner".
    static constexpr std::array<EnumValueExplanation<P>, 10> Explanations{{
        {P::LeftUpCorner, A("ToLeftUpCorner")},
        {P::LeftDownCorner, A("ToLeftDownCorner")},
        {P::LeftDownCorner2, A("ToLeftDownCorner2")},
        {P::RightDownCorner, A("ToRightDownCorner")},
        {P::FlyDown, A("FlyDown")},
        {P::FlyUp, A("FlyUp")},
        {P::ToDownView, A("ToDownView")},
        {P::ToLeftSide, A("ToLeftSide")},
        {P::ToRightSide, A("ToRightSide")},
        {P::ToTopView, A("ToTopView")},
    }};
    // A negative value turns into a very large index and so also gives "Unknown".
    static constexpr std::string_view Name(P value) {
        const auto index = static_cast<std::size_t>(value);
        return index < Quillo::Cameras::TrackingCameraPositionNames.size()
                   ? Quillo::Cameras::TrackingCameraPositionNames[index]
                   : std::string_view("Unknown");
    }
};
