// Writes the run's state changes, wall passes, level-ups and the figure's forms to the scene's trace.
#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"

namespace Quillo::Session {
class SessionStateProvider;
}
namespace Quillo::Player::Detectors {
class WallPassingDetector;
}
namespace Quillo::Levels {
class LevelData;
}
namespace Quillo::Player {
class PlayerFigureSpawner;
}

namespace Quillo::SceneSetup {

class GameTracer : public Engine::Component {
public:
    struct Settings {
        Session::SessionStateProvider* sessionStateProvider = nullptr;
        Player::Detectors::WallPassingDetector* wallPassingDetector = nullptr;
        Levels::LevelData* levelData = nullptr;
        // "form <Name>" each time the figure takes a form, whoever asked for it.
        Player::PlayerFigureSpawner* figureSpawner = nullptr;
    };
    explicit GameTracer(const Settings& settings);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Line(const std::string& text) const;

    Engine::Ref<Session::SessionStateProvider> _provider;
    Engine::Ref<Player::Detectors::WallPassingDetector> _passingDetector;
    Engine::Ref<Levels::LevelData> _levelData;
    Engine::Ref<Player::PlayerFigureSpawner> _figureSpawner;
    Engine::EventToken _initializeToken;
    Engine::EventToken _startToken;
    Engine::EventToken _endToken;
    Engine::EventToken _destroyToken;
    Engine::EventToken _passingToken;
    Engine::EventToken _levelUpToken;
    Engine::EventToken _spawnToken;
};

}  // namespace Quillo::SceneSetup
