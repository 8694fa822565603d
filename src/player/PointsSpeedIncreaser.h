// Sets the figure's speed from an authored points table, at the moment the run's points equal a key.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "session/KeyValueModel.h"
#include "session/interfaces/IEndSessionHandler.h"
#include "session/interfaces/IStartSessionHandler.h"

namespace Quillo::Move {
class PlayerMover;
}
namespace Quillo::Session {
class SessionPointsCounter;
}

namespace Quillo::Player {

class PointsSpeedIncreaser : public Engine::Component,
                             public Session::Interfaces::IStartSessionHandler,
                             public Session::Interfaces::IEndSessionHandler {
public:
    struct Settings {
        Engine::Ref<Move::PlayerMover> playerMover;
        Engine::Ref<Session::SessionPointsCounter> sessionPointsCounter;
        // Key: points; value: the speed from then on. Keys are distinct (the content loader checks).
        Common::KeyValueTable<std::int32_t, float> pointsSpeed;
    };
    PointsSpeedIncreaser() = default;
    explicit PointsSpeedIncreaser(Settings settings);

    void HandleStart() override;
    void HandleEnd() override;

    // Raised with the change of speed (new minus old).
    Engine::Event<float> OnSpeedIncrease;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void TryIncreaseSpeed();

    Settings _settings;
    std::unordered_map<std::int32_t, float> _pointsSpeedMap;
    Engine::EventToken _pointsToken;
};

}  // namespace Quillo::Player
