// The developer panel's layout: the auto game switch, the level and experience inputs with the message between
// them, set level, the two resets and back; the rules are the Settings component's, put on the panel here.
#pragma once

#include <functional>

#include "engine/GameObject.h"
#include "ui/common/UiBuild.h"
#include "walls/textures/WallSkins.h"

namespace Quillo::Engine::Ui {
class Button;
class EventSystem;
class InputField;
class Toggle;
}  // namespace Quillo::Engine::Ui
namespace Quillo::Session {
class SessionStateProvider;
}
namespace Quillo::Tests {
class AutoGameTester;
}
namespace Quillo::Levels {
class LevelData;
}
namespace Quillo::DailyMissions::Core {
class DailyMissionCreator;
}
namespace Quillo::Colors {
class ColorPalleteData;
class ColorPalletePicker;
}  // namespace Quillo::Colors
namespace Quillo::Walls::Textures {
class WallSkin;
class WallSkinTexturePicker;
}  // namespace Quillo::Walls::Textures
namespace Quillo::Repository {
class SaveDataRepository;
}

namespace Quillo::Settings {

class Settings;

struct DeveloperPanelInputs {
    Session::SessionStateProvider* sessionController = nullptr;
    Tests::AutoGameTester* autoGameTester = nullptr;
    Levels::LevelData* levelData = nullptr;
    DailyMissions::Core::DailyMissionCreator* dailyMissionCreator = nullptr;
    Colors::ColorPalleteData* colorPalleteData = nullptr;
    Colors::ColorPalletePicker* colorPalletePicker = nullptr;
    Walls::Textures::WallSkinTexturePicker* wallSkinTexturePicker = nullptr;
    std::function<bool(Walls::Textures::WallSkins)> isWallSkinOpen;
    const Walls::Textures::WallSkin* defaultWallSkin = nullptr;
    Repository::SaveDataRepository* saveData = nullptr;
    // Where a press on a field's row puts the text focus, so the keyboard reaches the inputs.
    Engine::Ui::EventSystem* eventSystem = nullptr;
};

struct DeveloperPanel {
    Settings* settings = nullptr;
    Engine::Ui::Toggle* autoGame = nullptr;
    Engine::Ui::InputField* level = nullptr;
    Engine::Ui::InputField* experience = nullptr;
    Engine::Ui::Button* setLevel = nullptr;
    Engine::Ui::Button* resetHighScore = nullptr;
    Engine::Ui::Button* resetDailyMissions = nullptr;
    Engine::Ui::Button* back = nullptr;
};

DeveloperPanel BuildDeveloperPanel(Engine::GameObject& panel, const DeveloperPanelInputs& inputs,
                                   const UI::Build::Theme& theme);

}  // namespace Quillo::Settings
