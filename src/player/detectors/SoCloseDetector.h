// Fires a wall's near-miss volume when the player takes that wall's form while inside its near-miss zone.
#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"

namespace Quillo::Figures {
class Figure;
}
namespace Quillo::Walls {
class Wall;
}
namespace Quillo::Player {
class PlayerFigureSpawner;
}

namespace Quillo::Player::Detectors {

class SoCloseDetector : public Engine::Component {
public:
    SoCloseDetector() = default;
    explicit SoCloseDetector(PlayerFigureSpawner* spawner) : _playerFigureSpawner(spawner) {}
    void SetPlayerFigureSpawner(PlayerFigureSpawner* spawner) { _playerFigureSpawner = spawner; }

    // The wall whose zone the detector is in, or none.
    Walls::Wall* CollidedWall() const { return _collidedWall.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;
    // The most recently entered volume's wall wins.
    void OnTriggerEnter(Engine::Collider& other) override;
    // Leaving any volume clears the wall and moves that volume to the collided layer.
    void OnTriggerExit(Engine::Collider& other) override;

private:
    // On every player-requested spawn.
    void CheckSoClose(const Figures::Figure& figure);

    Engine::Ref<PlayerFigureSpawner> _playerFigureSpawner;
    Engine::Ref<Walls::Wall> _collidedWall;
    Engine::EventToken _inputSpawnToken;
};

}  // namespace Quillo::Player::Detectors
