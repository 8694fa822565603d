// Builds the cameras' fly-in, the seven panels with their switcher, the run's start, pause and restart
// controls, the form choice screen and the keyboard map, and wires them to the run's components.
#pragma once

#include <vector>

#include "engine/Scene.h"
#include "scene/SceneAssets.h"

namespace Quillo::Engine {
class AudioSource;
class InputBindings;
}  // namespace Quillo::Engine
namespace Quillo::Analytics {
class AnalyticsManager;
}
namespace Quillo::Levels {
class LevelData;
}
namespace Quillo::Rewards {
class SessionRewardMeter;
}
namespace Quillo::Session {
class SessionPointsCounter;
class SessionStateProvider;
class PauseController;
class StartSessionController;
}  // namespace Quillo::Session
namespace Quillo::Player {
class PlayerFigureSpawner;
}
namespace Quillo::Move {
class PlayerMover;
}
namespace Quillo::Forms {
class InternalFormData;
}
namespace Quillo::Configurations {
class SessionFormsSettings;
}
namespace Quillo::Colors {
class ColorPalletePicker;
}
namespace Quillo::SwitchForm {
class SwitchFormHandler;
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

struct ScreensInputs {
    Session::SessionStateProvider* sessionStateProvider = nullptr;
    // Hears the attempts: play starts one, restart after game over another.
    Analytics::AnalyticsManager* analyticsManager = nullptr;
    Player::PlayerFigureSpawner* playerFigureSpawner = nullptr;
    Move::PlayerMover* playerMover = nullptr;
    Forms::InternalFormData* formData = nullptr;
    Configurations::SessionFormsSettings* sessionFormsSettings = nullptr;
    Colors::ColorPalletePicker* colorPalletePicker = nullptr;
    Session::PauseController* pauseController = nullptr;
    SwitchForm::SwitchFormHandler* switchFormHandler = nullptr;
    Engine::GameObject* trackingCamera = nullptr;
    Session::SessionPointsCounter* pointsCounter = nullptr;
    Levels::LevelData* levelData = nullptr;
    Rewards::SessionRewardMeter* rewardMeter = nullptr;
    // The near-miss caption the wall handlers flash; it moves onto the gameplay panel.
    Engine::GameObject* nearMissCaption = nullptr;
    // The sound toggle mutes these.
    std::vector<Engine::AudioSource*> audioSources;
    // The live key table the keyboard reads at every press; none: the default keys.
    const Engine::InputBindings* keyBindings = nullptr;
};

struct Screens {
    UI::UIScreenSwitcher* switcher = nullptr;
    Session::StartSessionController* startSessionController = nullptr;
    Helpers::SceneHelper* sceneHelper = nullptr;
    UI::SwitchForm::SwitchFormScreen* switchFormScreen = nullptr;
    UI::Common::KeyboardControls* keyboard = nullptr;
    // The canvas holding every panel.
    Engine::GameObject* canvas = nullptr;
};

Screens BuildScreens(Engine::Scene& scene, SceneAssets& assets, const ScreensInputs& inputs);

}  // namespace Quillo::SceneSetup
