// The tags of the tracking camera controller's states that the mover reads; read by the content check too.
#pragma once

namespace Quillo::Cameras::TrackingCameraStateTags {

inline constexpr const char* DefaultStateTag = "Default";
inline constexpr const char* FromStateTag = "From";

}  // namespace Quillo::Cameras::TrackingCameraStateTags
