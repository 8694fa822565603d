// Plays the game's feedback sounds: a tick for each passed wall, a jingle for each level-up and a click for
// each press of a screen's button.
#pragma once

#include <utility>
#include <vector>

#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"

namespace Quillo::Player::Detectors {
class WallPassingDetector;
}
namespace Quillo::Levels {
class LevelData;
}

namespace Quillo::SceneSetup {

class FeedbackSounds : public Engine::Component {
public:
    struct Settings {
        Player::Detectors::WallPassingDetector* wallPassingDetector = nullptr;
        Levels::LevelData* levelData = nullptr;
        // The buttons below it click, hidden ones included.
        Engine::GameObject* buttonsRoot = nullptr;
        Engine::AudioSource* pass = nullptr;
        Engine::AudioSource* levelUp = nullptr;
        Engine::AudioSource* click = nullptr;
    };
    explicit FeedbackSounds(const Settings& settings);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static void Play(const Engine::Ref<Engine::AudioSource>& source);

    Engine::Ref<Player::Detectors::WallPassingDetector> _passingDetector;
    Engine::Ref<Levels::LevelData> _levelData;
    Engine::Ref<Engine::GameObject> _buttonsRoot;
    Engine::Ref<Engine::AudioSource> _pass;
    Engine::Ref<Engine::AudioSource> _levelUp;
    Engine::Ref<Engine::AudioSource> _click;
    Engine::EventToken _passingToken;
    Engine::EventToken _levelUpToken;
    std::vector<std::pair<Engine::Ref<Engine::Ui::Button>, Engine::EventToken>> _buttonTokens;
};

}  // namespace Quillo::SceneSetup
