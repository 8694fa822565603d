// A panel that holds a title and a back button, for screens whose content comes later.
#pragma once

#include <string>

#include "engine/GameObject.h"
#include "ui/common/UiBuild.h"

namespace Quillo::Engine::Ui {
class Button;
}

namespace Quillo::UI::Common {

// Returns the back button.
Engine::Ui::Button& BuildPlaceholderPanel(Engine::GameObject& panel, const std::string& title,
                                          const Build::Theme& theme);

}  // namespace Quillo::UI::Common
