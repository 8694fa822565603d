/*
 * Looks a view up by its exact name, case included, and turns the index found into the enumeration
 * value.
 */
#include "cameras/TrackingCameraPositions.h"

namespace Quillo::Cameras {

std::optional<TrackingCameraPositions> TrackingCameraPositionFromString(std::string_view name) {
    for (std::size_t i = 0; i < TrackingCameraPositionNames.size(); ++i)
        if (TrackingCameraPositionNames[i] == name) return static_cast<TrackingCameraPositions>(i);
    return std::nullopt;
}

}  // namespace Quillo::Cameras
