// The mission pop-up's controller names; read by the content check too.
#pragma once

namespace Quillo::UI::DailyMissions::CompleteDailyMissionAnimatorNames {

inline constexpr const char* AppearanceState = "CompleteDailyMissionAppearance";
inline constexpr const char* AppearanceTrigger = "Appearance";

}  // namespace Quillo::UI::DailyMissions::CompleteDailyMissionAnimatorNames
