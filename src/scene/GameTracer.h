// Writes the run's state changes, wall passes and level-ups to the scene's trace.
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

namespace Quillo::SceneSetup {

class GameTracer : public Engine::Component {
public:
    struct Settings {
        Session::SessionStateProvider* sessionStateProvider = nullptr;
        Player::Detectors::WallPassingDetector* wallPassingDetector = nullptr;
        Levels::LevelData* levelData = nullptr;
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
    Engine::EventToken _initializeToken;
    Engine::EventToken _startToken;
    Engine::EventToken _endToken;
    Engine::EventToken _destroyToken;
    Engine::EventToken _passingToken;
    Engine::EventToken _levelUpToken;
};

}  // namespace Quillo::SceneSetup
