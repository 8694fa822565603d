// The automatic player: while shown, it gives the figure the form of the next wall at every pass.
#pragma once

#include <optional>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "session/interfaces/IStartSessionHandler.h"

namespace Quillo::Walls {
class Wall;
namespace Core {
class SpawnedWallContainer;
}
}  // namespace Quillo::Walls
namespace Quillo::Player {
class PlayerFigureSpawner;
namespace Detectors {
class WallPassingDetector;
}
}  // namespace Quillo::Player
namespace Quillo::Move {
class PlayerMover;
}
namespace Quillo::Session {
class SessionStateProvider;
}
namespace Quillo::Configurations {
class SessionFormsSettings;
}

namespace Quillo::Tests {

class AutoGameTester : public Engine::Component, public Session::Interfaces::IStartSessionHandler {
public:
    struct Settings {
        Engine::Ref<Walls::Core::SpawnedWallContainer> spawnedWallContainer;
        Engine::Ref<Player::PlayerFigureSpawner> playerFigureSpawner;
        Engine::Ref<Player::Detectors::WallPassingDetector> wallPassingDetector;
        // What letting go needs: the form set to pick a wrong form from, the glide onto a switch-form wall,
        // and the run to end there.
        Engine::Ref<Configurations::SessionFormsSettings> sessionFormsSettings;
        Engine::Ref<Move::PlayerMover> playerMover;
        Engine::Ref<Session::SessionStateProvider> sessionStateProvider;
    };
    AutoGameTester() = default;
    explicit AutoGameTester(Settings settings);

    // Takes the form of the first wall, if the tester is shown.
    void HandleStart() override;
    // Takes the form of the wall after this one; with no such wall yet, tries again every frame.
    // The figure never takes the switch-form wall's form.
    void ChangeOnNext(Walls::Wall& wall);

    // With a limit of N, the tester lets go once N walls are passed, and the run ends at the next wall
    // whatever it is: the figure takes a form that does not fit an ordinary wall, and the glide onto a
    // switch-form wall ends the run where it begins. None: it plays on.
    void SetWallLimit(std::optional<int> limit) { _wallLimit = limit; }
    std::optional<int> WallLimit() const { return _wallLimit; }
    // Walls passed since the run started.
    int PassedWalls() const { return _passedWalls; }
    bool NeedChange() const { return _needChange; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void OnWallPassing(Walls::Wall& wall);
    bool LetGo() const { return _wallLimit && _passedWalls >= *_wallLimit; }
    // Makes sure the figure fails at the wall after this one (none: the first wall); false while that
    // wall does not exist yet.
    bool FailAtNext(Walls::Wall* passed);
    void EndAtSwitchFormWall();

    Settings _settings;
    bool _needChange = false;
    Engine::Ref<Walls::Wall> _lastWall;
    std::optional<int> _wallLimit;
    int _passedWalls = 0;
    // Once let go: the wrong form waits for the next wall to exist, or the run waits for the glide.
    bool _needFail = false;
    bool _endAtSwitchFormWall = false;
    Engine::EventToken _passingToken;
};

}  // namespace Quillo::Tests
