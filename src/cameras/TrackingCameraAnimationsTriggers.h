// The names of the tracking camera controller's triggers.
#pragma once

#include <string_view>

namespace Quillo::Cameras::TrackingCameraAnimationsTriggers {

// The trigger names as the animation controller knows them. The ten view names are spelled out
// again in the explanations table beside TrackingCameraPositions, so a changed name must be
// changed in both places.
inline constexpr std::string_view ToLeftUpCorner = "ToLeftUpCorner";
inline constexpr std::string_view ToLeftDownCorner = "ToLeftDownCorner";
inline constexpr std::string_view ToLeftDownCorner2 = "ToLeftDownCorner2";
inline constexpr std::string_view ToRightDownCorner = "ToRightDownCorner";
inline constexpr std::string_view FlyDown = "FlyDown";
inline constexpr std::string_view FlyUp = "FlyUp";
inline constexpr std::string_view ToDownView = "ToDownView";
inline constexpr std::string_view ToLeftSide = "ToLeftSide";
inline constexpr std::string_view ToRightSide = "ToRightSide";
inline constexpr std::string_view ToTopView = "ToTopView";
// Fired by the mover itself; it leads to no alternative view and so has no entry in that table.
inline constexpr std::string_view ReturnToDefault = "ReturnToDefault";

}  // namespace Quillo::Cameras::TrackingCameraAnimationsTriggers
