// Shortens the gap between walls from an authored points table, at the moment the run's points equal a key.
#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "session/KeyValueModel.h"
#include "session/interfaces/IEndSessionHandler.h"
#include "session/interfaces/IStartSessionHandler.h"
#include "walls/core/SessionWallSpawner.h"

namespace Quillo::Walls::Core {
class SessionWallSpawner;
}
namespace Quillo::Session {
class SessionPointsCounter;
}

namespace Quillo::Player {

class WallDistanceDecreaser : public Engine::Component,
                              public Session::Interfaces::IStartSessionHandler,
                              public Session::Interfaces::IEndSessionHandler {
public:
    struct Settings {
        Engine::Ref<Walls::Core::SessionWallSpawner> wallSpawner;
        Engine::Ref<Session::SessionPointsCounter> sessionPointsCounter;
        // Key: points; value: the total cut from the base gap from then on. Keys are distinct.
        Common::KeyValueTable<std::int32_t, float> pointsDistance;
    };
    WallDistanceDecreaser() = default;
    explicit WallDistanceDecreaser(Settings settings);

    void HandleStart() override;
    void HandleEnd() override;

    // The cut applied last, or none before the first key is reached.
    std::optional<float> LastValue() const { return _lastValue; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Puts the previous cut back and applies the new one, so other components' amounts stay in place.
    void TryIncreaseSpeed();

    Settings _settings;
    std::unordered_map<std::int32_t, float> _pointsDistanceMap;
    std::optional<float> _lastValue;
    Walls::Core::SessionWallSpawner::DistanceShare _share;
    Engine::EventToken _pointsToken;
};

}  // namespace Quillo::Player
