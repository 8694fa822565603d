// The developer panel's rules: sets the level and experience, resets the best score and the daily missions, and
// shows or hides the automatic player; its messages go to one label and to the trace.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "walls/textures/WallSkins.h"

namespace Quillo::Engine::Ui {
class Button;
class InputField;
class Text;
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

class Settings : public Engine::Component {
public:
    static constexpr const char* InvalidLevelText = "Invalid level text";
    static constexpr const char* LevelNotFound = "Level not found";
    static constexpr const char* ExpToNextLevel = "Exp to next level: {0}";
    static constexpr const char* NextLevelNotExists = "Next level not exists";
    static constexpr const char* InvalidExperienceText = "Invalid experience text";
    static constexpr const char* ExpMoreThenAvailable = "Input exp more then available";

    // The panel's references and controls, all authored. (Named Fields: a member may not share its class's name.)
    struct Fields {
        Engine::Ref<Session::SessionStateProvider> sessionController;
        Engine::Ref<Tests::AutoGameTester> autoGameTester;
        Engine::Ref<Levels::LevelData> levelData;
        Engine::Ref<DailyMissions::Core::DailyMissionCreator> dailyMissionCreator;
        Engine::Ref<Colors::ColorPalleteData> colorPalleteData;
        Engine::Ref<Colors::ColorPalletePicker> colorPalletePicker;
        Engine::Ref<Walls::Textures::WallSkinTexturePicker> wallSkinTexturePicker;
        // Whether a skin is open to the player; none: every skin is (no skin catalogue decides yet).
        std::function<bool(Walls::Textures::WallSkins)> isWallSkinOpen;
        // The skin a closed pick falls back to; owned by the scene's assets.
        const Walls::Textures::WallSkin* defaultWallSkin = nullptr;
        // The save store the level, experience and best score are written to; handed in by the app.
        Repository::SaveDataRepository* saveData = nullptr;

        Engine::Ref<Engine::Ui::Button> back;
        Engine::Ref<Engine::Ui::Toggle> autoGameToggle;
        Engine::Ref<Engine::Ui::Text> expToNextLevel;
        Engine::Ref<Engine::Ui::InputField> levelValue;
        Engine::Ref<Engine::Ui::InputField> expValue;
        Engine::Ref<Engine::Ui::Button> setLevel;
        Engine::Ref<Engine::Ui::Button> resetHighScore;
        Engine::Ref<Engine::Ui::Button> resetDailyMissions;
    };

    Settings() = default;
    explicit Settings(Fields fields);

    // The level input's number when the level table has it, showing the experience the next level needs (or
    // that there is none); otherwise the message, the input back to "0", and none.
    std::optional<std::int32_t> ValidateLevel();
    // The experience input's number when the level validates and the number fits below the next level's need
    // (any number at the last level); otherwise the message, the input back to "0", and none.
    std::optional<std::int32_t> ValidateExperience();
    // What the set level button does: the valid level and experience saved, then closed picks fall back.
    void SetLevel();
    void ResetHighScore();
    void ResetDailyMissions();
    // What the back button does: the panel hidden, then the run shown in the menu rebuilt.
    void Back();

    // The label's text: the last message shown.
    const std::string& Message() const { return _message; }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void ShowMessage(const std::string& message);
    void FallBackFromClosedPicks();
    void ShowAutoGameTester(bool shown);

    Fields _fields;
    std::string _message;
    Engine::EventToken _backToken;
    Engine::EventToken _toggleToken;
    Engine::EventToken _levelToken;
    Engine::EventToken _setLevelToken;
    Engine::EventToken _resetHighScoreToken;
    Engine::EventToken _resetMissionsToken;
};

}  // namespace Quillo::Settings
