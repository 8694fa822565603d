// Flies the figure and its companion bodies forward, spins and turns the figure, glides it onto a switch-form wall.
#pragma once

#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "session/interfaces/IEndSessionHandler.h"
#include "session/interfaces/IInitializeSessionHandler.h"
#include "session/interfaces/IStartSessionHandler.h"

namespace Quillo::Walls {
class Wall;
}
namespace Quillo::Player {
class PlayerFigureSpawner;
}
namespace Quillo::Figures {
class Figure;
}

namespace Quillo::Move {

namespace Core {
class PhysicMovingComponent;
}

class PlayerMover : public Engine::Component,
                    public Session::Interfaces::IInitializeSessionHandler,
                    public Session::Interfaces::IStartSessionHandler,
                    public Session::Interfaces::IEndSessionHandler {
public:
    static constexpr int OneSecondInMs = 1000;

    struct Settings {
        // Bodies that travel with the figure (the spawn marker, the wall detectors); not owned.
        std::vector<Engine::Ref<Core::PhysicMovingComponent>> additionalMovingComponents;
        Engine::Ref<Player::PlayerFigureSpawner> playerFigureSpawner;
        float startSpeed = 10.0f;
        // Length of the camera fly-in; the turn back to the default heading takes 1 / (1000 / this) s.
        int trackingCameraAnimationDurationMs = 450;
    };

    PlayerMover() = default;
    explicit PlayerMover(Settings settings);

    float Speed() const { return _speed; }
    // Stores the speed; while the bodies fly, restarts them at once at the new speed.
    void SetSpeed(float speed);
    bool IsMoving() const { return _isMoving; }

    bool RotateFigure() const { return _rotateFigure; }
    void SetRotateFigure(bool rotate) { _rotateFigure = rotate; }
    // Switches the idle spin off and makes a turn back to the figure's default heading pending.
    void RotateToDefault();

    Walls::Wall* SwitchFigureWall() const { return _switchFigureWall.Get(); }
    // Starts the approach to that wall, run each physics step until the figure stands on it.
    void SetSwitchFigureWall(Walls::Wall* wall);

    // Places every additional body at the position; the figure itself is not moved.
    void SetPosition(const glm::vec3& position);
    // Stops every body, then starts each at the current speed.
    void Move();
    // Brings the figure, its shards and the additional bodies to rest.
    void Stop();
    // Brings only the additional bodies to rest; the figure's pieces fly on.
    void StopAdditionalComponents();

    void HandleInitialize() override;
    void HandleStart() override;
    void HandleEnd() override;

    // Raised when the figure has arrived at the switch-form wall.
    Engine::Event<> OnReachSwitchFormWall;

    // Authored fields.
    float StartSpeed() const { return _settings.startSpeed; }
    void SetStartSpeed(float speed) { _settings.startSpeed = speed; }
    int TrackingCameraAnimationDurationMs() const { return _settings.trackingCameraAnimationDurationMs; }
    void SetTrackingCameraAnimationDurationMs(int ms) { _settings.trackingCameraAnimationDurationMs = ms; }
    void SetAdditionalMovingComponents(const std::vector<Core::PhysicMovingComponent*>& components);
    void SetPlayerFigureSpawner(Player::PlayerFigureSpawner* spawner);

    // The whole-number speed factor of the turn back: 1000 / duration in ms, an integer division.
    int TurnBackFactor() const;
    // The decaying approach speed before clamping, or none outside an approach.
    std::optional<float> ToNextWallSpeed() const { return _toNextWallSpeed; }
    bool IsRotatingToDefault() const { return _rotateToDefault; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void FixedUpdate() override;

private:
    // The spawner's current figure, or none.
    Figures::Figure* CurrentFigure() const;
    void SpinAndTurn();
    void Approach();

    Settings _settings;

    float _speed = 10.0f;
    float _defaultFigureRotationY = 0.0f;
    std::optional<float> _angle;
    bool _rotateToDefault = true;
    bool _rotateFigure = false;
    bool _isMoving = false;
    Engine::Ref<Walls::Wall> _switchFigureWall;
    std::optional<float> _toNextWallSpeed;

    Engine::EventToken _spawnHeadingToken;
    Engine::EventToken _spawnRestartToken;
};

}  // namespace Quillo::Move
