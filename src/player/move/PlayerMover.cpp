/*
 * Drives the figure, its pieces and the companion bodies through a run, and glides the figure and
 * companions to a wall once one is set. HandleStart begins the motion and makes each later spawn
 * restart it; HandleEnd withdraws that. Update turns the figure, either idling or back to its
 * spawn heading, while FixedUpdate steps the approach until it raises OnReachSwitchFormWall. The
 * figure is fetched from the spawner at each use, so a replacement is picked up at once.
 */
#include "player/move/PlayerMover.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/gtc/quaternion.hpp>

#include "engine/GameObject.h"
#include "engine/RequiredRef.h"
#include "engine/RotationMath.h"
#include "engine/Scene.h"
#include "player/PlayerFigureSpawner.h"
#include "player/figures/Figure.h"
#include "player/figures/FigureShard.h"
#include "player/move/core/PhysicMovingComponent.h"
#include "walls/Wall.h"

namespace Quillo::Move {

using Engine::AngleBetween;
using Engine::EulerAngles;
using Engine::FromEuler;
using Engine::RotateTowards;
using Engine::SameEuler;

namespace {

constexpr float IdleSpinDegreesPerSecond = 10.0f;
// The approach loses this fraction of the run speed every physics step...
constexpr float ApproachSpeedDivisor = -20.0f;
// ...but never glides slower than this.
constexpr float MinimalApproachSpeed = 2.0f;

glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDistance) {
    const glm::vec3 offset = target - current;
    const float distance = glm::length(offset);
    // Returning the target itself, not a computed point, lets Approach test arrival with an exact
    // comparison. The zero test keeps the division below from dividing by 0.
    if (distance <= maxDistance || distance == 0.0f) return target;
    return current + offset / distance * maxDistance;
}

}  // namespace

PlayerMover::PlayerMover(Settings settings) : _settings(std::move(settings)) {}

void PlayerMover::SetAdditionalMovingComponents(const std::vector<Core::PhysicMovingComponent*>& components) {
    _settings.additionalMovingComponents.assign(components.begin(), components.end());
}

void PlayerMover::SetSwitchFigureWall(Walls::Wall* wall) { _switchFigureWall = wall; }

void PlayerMover::SetPlayerFigureSpawner(Player::PlayerFigureSpawner* spawner) {
    _settings.playerFigureSpawner = spawner;
}

void PlayerMover::Awake() {
    Engine::RequireRef(*this, _settings.playerFigureSpawner, "playerFigureSpawner");
    if (auto* spawner = _settings.playerFigureSpawner.Get()) {
        _spawnHeadingToken = spawner->OnSpawnFigure.Subscribe([this](Figures::Figure& figure) {
            // Each new figure's heading becomes the one RotateToDefault turns back to.
            _defaultFigureRotationY = static_cast<float>(EulerAngles(figure.GetTransform().Rotation()).y);
        });
    }
}

void PlayerMover::OnDestroy() {
    if (auto* spawner = _settings.playerFigureSpawner.Get()) {
        // Both handlers hold this mover's pointer, so neither may stay on the spawner's event.
        spawner->OnSpawnFigure.Unsubscribe(&_spawnHeadingToken);
        spawner->OnSpawnFigure.Unsubscribe(&_spawnRestartToken);
    }
}

void PlayerMover::SetSpeed(float speed) {
    _speed = speed;
    // While stopped, the speed is only stored, and the next Move applies it.
    if (_isMoving) Move();
}

void PlayerMover::RotateToDefault() {
    _rotateToDefault = true;
    _rotateFigure = false;
}

int PlayerMover::TurnBackFactor() const {
    // A duration of 0 or less would divide by zero; content validation keeps it within 1..1000 ms.
    return OneSecondInMs / std::max(1, _settings.trackingCameraAnimationDurationMs);
}

void PlayerMover::SetPosition(const glm::vec3& position) {
    for (const auto& ref : _settings.additionalMovingComponents)
        if (auto* component = ref.Get()) component->GetTransform().SetPosition(position);
}

Figures::Figure* PlayerMover::CurrentFigure() const {
    const Player::PlayerFigureSpawner* spawner = _settings.playerFigureSpawner.Get();
    return spawner ? spawner->SpawnedFigure() : nullptr;
}

void PlayerMover::Stop() {
    if (Figures::Figure* figure = CurrentFigure()) {
        if (auto* body = figure->GetComponent<Core::PhysicMovingComponent>()) body->Stop();
        for (const auto& shard : figure->Shards())
            if (shard) shard->Stop();
    }
    StopAdditionalComponents();
}

void PlayerMover::Move() {
    // Stop also clears _isMoving, which is why the flag is set at the very end.
    Stop();
    if (Figures::Figure* figure = CurrentFigure()) {
        if (auto* body = figure->GetComponent<Core::PhysicMovingComponent>()) body->Move(_speed);
        for (const auto& shard : figure->Shards())
            if (shard) shard->Move(_speed);
    }
    for (const auto& ref : _settings.additionalMovingComponents)
        if (auto* component = ref.Get()) component->Move(_speed);
    _isMoving = true;
}

void PlayerMover::StopAdditionalComponents() {
    for (const auto& ref : _settings.additionalMovingComponents)
        if (auto* component = ref.Get()) component->Stop();
    _isMoving = false;
}

void PlayerMover::Update() { SpinAndTurn(); }

void PlayerMover::SpinAndTurn() {
    Figures::Figure* figure = CurrentFigure();
    if (!figure) return;
    Engine::Transform& transform = figure->GetTransform();
    const float frameTime = GetScene().GetTime().DeltaTime();

    if (_rotateFigure) {
        transform.Rotate({0.0f, IdleSpinDegreesPerSecond * frameTime, 0.0f});
        return;
    }
    if (!_rotateToDefault) return;

    const glm::quat rotation = transform.Rotation();
    const glm::dvec3 euler = EulerAngles(rotation);
    // Only the heading is replaced; the current x and z angles are kept.
    const glm::dvec3 targetEuler{euler.x, _defaultFigureRotationY, euler.z};
    const glm::quat target = FromEuler(targetEuler);
    // The full angle is measured once per turn to hold the speed constant. Measured afresh each
    // frame, the step would shrink with the remainder and the turn would slow down towards its
    // end.
    if (!_angle) _angle = AngleBetween(rotation, target);

    // With a factor of 4 and frames of 0.02 s, each frame covers 0.08 of the angle, so the turn
    // ends on the 13th frame.
    const float step = *_angle * frameTime * static_cast<float>(TurnBackFactor());
    const glm::quat turned = RotateTowards(rotation, target, step);
    transform.SetRotation(turned);

    // Landing exactly on the target also counts: its Euler angles may differ by rounding.
    if (turned == target || SameEuler(EulerAngles(turned), targetEuler)) {
        _rotateToDefault = false;
        _angle.reset();
    }
}

void PlayerMover::FixedUpdate() { Approach(); }

void PlayerMover::Approach() {
    Walls::Wall* wall = _switchFigureWall.Get();
    if (!wall) {
        // A wall destroyed mid-approach ends it without an arrival.
        _switchFigureWall = nullptr;
        _toNextWallSpeed.reset();
        return;
    }

    // The first step runs at full speed and each later one loses a twentieth of it: at speed 10
    // the steps go 10, 9.5, 9 and reach the floor of 2 on the 17th.
    const float v = _toNextWallSpeed ? *_toNextWallSpeed + _speed / ApproachSpeedDivisor : _speed;
    _toNextWallSpeed = v;
    // The stored value keeps falling below the floor; only the speed used is clamped. The floor is
    // applied last, so a run speed under 2 still glides at 2.
    const float approachSpeed = std::max(MinimalApproachSpeed, std::min(v, _speed));
    const float maxDistance = approachSpeed * GetScene().GetTime().FixedDeltaTime();
    const glm::vec3 goal = wall->GetTransform().Position();

    Figures::Figure* figure = CurrentFigure();
    // Without a figure the companion bodies glide on their own; the last one moved stands for the figure.
    // Arrival is decided on the step itself: a world position written under a moved parent may read back
    // a float step off the wall's, and would never compare equal to it.
    std::optional<bool> leadArrived;
    for (const auto& ref : _settings.additionalMovingComponents) {
        auto* component = ref.Get();
        if (!component) continue;
        Engine::Transform& transform = component->GetTransform();
        // Companions step from the figure's position, not their own, which pulls any stray one
        // back to it.
        const glm::vec3 from = figure ? figure->GetTransform().Position() : transform.Position();
        const glm::vec3 to = MoveTowards(from, goal, maxDistance);
        transform.SetPosition(to);
        leadArrived = to.z == goal.z;
    }
    // The figure moves after the companions because they step from its position; moved first, it
    // would put them a step ahead. Its own arrival also overrides theirs.
    if (figure) {
        Engine::Transform& transform = figure->GetTransform();
        const glm::vec3 to = MoveTowards(transform.Position(), goal, maxDistance);
        transform.SetPosition(to);
        leadArrived = to.z == goal.z;
    }

    // With no figure and no companion there is nothing to wait for, so the approach counts as
    // arrived. The wall and the speed are cleared before the event, so a handler can set the next
    // wall without losing it.
    if (!leadArrived || *leadArrived) {
        _switchFigureWall = nullptr;
        _toNextWallSpeed.reset();
        OnReachSwitchFormWall.Raise();
    }
}

void PlayerMover::HandleInitialize() {
    SetPosition(glm::vec3(0.0f));
    _rotateFigure = true;
    // The start speed is restored before Move, so bodies already moving do not carry on at the
    // last run's speed.
    _speed = _settings.startSpeed;
    if (_isMoving) Move();
}

void PlayerMover::HandleStart() {
    _rotateFigure = false;
    if (auto* spawner = _settings.playerFigureSpawner.Get()) {
        spawner->OnSpawnFigure.Unsubscribe(&_spawnRestartToken);
        // A figure spawned during the run has not been given the speed yet, so each spawn calls
        // Move again. Removing the old token first avoids a second subscription on a repeated
        // start.
        _spawnRestartToken = spawner->OnSpawnFigure.Subscribe([this](Figures::Figure&) { Move(); });
    }
    Move();
}

void PlayerMover::HandleEnd() {
    if (auto* spawner = _settings.playerFigureSpawner.Get()) spawner->OnSpawnFigure.Unsubscribe(&_spawnRestartToken);
    // Only the companions are stopped here; the figure and its pieces keep whatever motion they
    // have.
    StopAdditionalComponents();
}

}  // namespace Quillo::Move
