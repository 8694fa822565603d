// The main camera controller's names that the run start sets and waits for; read by the content check too.
#pragma once

namespace Quillo::Session::StartSessionAnimatorNames {

inline constexpr const char* AnimationTriggerName = "moveToTracking";
inline constexpr const char* AnimationName = "MoveToTrackingCamera";
inline constexpr const char* RestingStateName = "Empty";

}  // namespace Quillo::Session::StartSessionAnimatorNames
