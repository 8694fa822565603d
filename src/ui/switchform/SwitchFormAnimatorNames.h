// The form choice panel controller's names the screen sets and waits for; read by the content check too.
#pragma once

namespace Quillo::UI::SwitchForm::SwitchFormAnimatorNames {

inline constexpr const char* ShowBoolName = "IsShow";
inline constexpr const char* StartTimerEventName = "StartTimer";

}  // namespace Quillo::UI::SwitchForm::SwitchFormAnimatorNames
