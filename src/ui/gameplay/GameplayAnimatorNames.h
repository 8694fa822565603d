// The gameplay widgets' controller triggers (level bar, form buttons); read by the content check too.
#pragma once

namespace Quillo::UI::Gameplay::GameplayAnimatorNames {

inline constexpr const char* NewLevelTrigger = "NewLevel";
inline constexpr const char* FadeTrigger = "Fade";
inline constexpr const char* IdleTrigger = "Idle";

}  // namespace Quillo::UI::Gameplay::GameplayAnimatorNames
