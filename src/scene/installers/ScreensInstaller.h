// Installs the UI: one portrait canvas with the cover and the panels, their switcher, the run's start,
// pause and restart controls, the form buttons, the form choice screen, the keyboard map and the feedback sounds.
#pragma once

#include "scene/SceneAssets.h"
#include "scene/SceneOptions.h"
#include "scene/installers/AnalyticsInstaller.h"
#include "scene/installers/InstalledSubsystems.h"
#include "scene/installers/SceneLayout.h"

namespace Quillo::Session {
class StartSessionController;
}
namespace Quillo::Helpers {
class SceneHelper;
}
namespace Quillo::UI {
class UIScreenSwitcher;
namespace Common {
class KeyboardControls;
}
namespace SwitchForm {
class SwitchFormScreen;
}
}  // namespace Quillo::UI

namespace Quillo::SceneSetup {

struct ScreensHandles {
    UI::UIScreenSwitcher* switcher = nullptr;
    Session::StartSessionController* startSessionController = nullptr;
    Helpers::SceneHelper* sceneHelper = nullptr;
    UI::SwitchForm::SwitchFormScreen* switchFormScreen = nullptr;
    UI::Common::KeyboardControls* keyboard = nullptr;
    // The canvas holding every panel.
    Engine::GameObject* canvas = nullptr;
};

// Takes every subsystem's handles whole, so a new screen finds what it shows here.
ScreensHandles InstallScreens(const SceneLayout& layout, SceneAssets& assets, const SceneOptions& options,
                              const InstalledSubsystems& installed, const AnalyticsHandles& analytics);

}  // namespace Quillo::SceneSetup
