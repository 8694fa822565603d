// The names of a form button's parts that the HUD finds by name: the current-form frame and the key hint.
#pragma once

namespace Quillo::UI::Gameplay::FormButtonParts {

inline constexpr const char* Highlight = "CurrentForm";
inline constexpr const char* KeyHint = "KeyHint";

}  // namespace Quillo::UI::Gameplay::FormButtonParts
