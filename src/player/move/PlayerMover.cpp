#include "player/move/PlayerMover.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "player/PlayerFigureSpawner.h"
#include "player/figures/Figure.h"
#include "player/figures/FigureShard.h"
#include "player/move/core/PhysicMovingComponent.h"
#include "walls/Wall.h"

namespace Quillo::Move {

namespace {

constexpr float IdleSpinDegreesPerSecond = 10.0f;
constexpr float RadiansToDegrees = 57.29578f;
// The approach loses this fraction of the run speed every physics step...
constexpr float ApproachSpeedDivisor = -20.0f;
// ...but never glides slower than this.
constexpr float MinimalApproachSpeed = 2.0f;
constexpr double EqualEulerSquaredTolerance = 1e-10;

// Euler angles in degrees, each in [0, 360), of a rotation made as yaw(Y) * pitch(X) * roll(Z).
glm::dvec3 EulerAngles(const glm::quat& rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::dquat(glm::normalize(rotation)));
    // m[column][row]
    const double sinX = std::clamp(-m[2][1], -1.0, 1.0);
    double x = std::asin(sinX);
    double y = 0.0;
    double z = 0.0;
    if (std::abs(sinX) < 0.9999999) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        y = std::atan2(-m[0][2], m[0][0]);
    }
    const auto wrap = [](double radians) {
        double degrees = glm::degrees(radians);
        degrees = std::fmod(degrees, 360.0);
        if (degrees < 0.0) degrees += 360.0;
        return degrees >= 360.0 ? 0.0 : degrees;
    };
    x = wrap(x);
    y = wrap(y);
    z = wrap(z);
    return {x, y, z};
}

glm::quat FromEuler(const glm::dvec3& degrees) {
    const glm::dquat y = glm::angleAxis(glm::radians(degrees.y), glm::dvec3(0, 1, 0));
    const glm::dquat x = glm::angleAxis(glm::radians(degrees.x), glm::dvec3(1, 0, 0));
    const glm::dquat z = glm::angleAxis(glm::radians(degrees.z), glm::dvec3(0, 0, 1));
    return glm::quat(glm::normalize(y * x * z));
}

// Angle in degrees between two rotations; 0 when they are all but equal.
float AngleBetween(const glm::quat& a, const glm::quat& b) {
    const float dot = glm::dot(a, b);
    if (dot > 0.999999f) return 0.0f;
    return 2.0f * std::acos(std::min(std::abs(dot), 1.0f)) * RadiansToDegrees;
}

// Turns from towards to by at most maxDegrees; lands exactly on to when it is no farther.
glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees) {
    const float angle = AngleBetween(from, to);
    if (angle <= 0.0f || maxDegrees >= angle) return to;
    if (maxDegrees <= 0.0f) return from;
    return glm::normalize(glm::slerp(from, to, maxDegrees / angle));
}

// The shortest signed difference between two angles in degrees.
double DeltaAngle(double a, double b) {
    double delta = std::fmod(b - a, 360.0);
    if (delta > 180.0) delta -= 360.0;
    if (delta < -180.0) delta += 360.0;
    return delta;
}

bool SameEuler(const glm::dvec3& a, const glm::dvec3& b) {
    const double dx = DeltaAngle(a.x, b.x);
    const double dy = DeltaAngle(a.y, b.y);
    const double dz = DeltaAngle(a.z, b.z);
    return dx * dx + dy * dy + dz * dz < EqualEulerSquaredTolerance;
}

glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDistance) {
    const glm::vec3 offset = target - current;
    const float distance = glm::length(offset);
    if (distance <= maxDistance || distance == 0.0f) return target;
    return current + offset / distance * maxDistance;
}

}  // namespace

PlayerMover::PlayerMover(Settings settings)
    : _playerFigureSpawner(settings.playerFigureSpawner),
      _startSpeed(settings.startSpeed),
      _trackingCameraAnimationDurationMs(settings.trackingCameraAnimationDurationMs) {
    SetAdditionalMovingComponents(settings.additionalMovingComponents);
}

void PlayerMover::SetAdditionalMovingComponents(const std::vector<Core::PhysicMovingComponent*>& components) {
    _additionalMovingComponents.assign(components.begin(), components.end());
}

void PlayerMover::SetSwitchFigureWall(Walls::Wall* wall) { _switchFigureWall = wall; }

void PlayerMover::SetPlayerFigureSpawner(Player::PlayerFigureSpawner* spawner) { _playerFigureSpawner = spawner; }

void PlayerMover::Awake() {
    if (auto* spawner = _playerFigureSpawner.Get()) {
        _spawnHeadingToken = spawner->OnSpawnFigure.Subscribe([this](Figures::Figure& figure) {
            _defaultFigureRotationY = static_cast<float>(EulerAngles(figure.GetTransform().Rotation()).y);
        });
    }
}

void PlayerMover::OnDestroy() {
    if (auto* spawner = _playerFigureSpawner.Get()) {
        spawner->OnSpawnFigure.Unsubscribe(&_spawnHeadingToken);
        spawner->OnSpawnFigure.Unsubscribe(&_spawnRestartToken);
    }
}

void PlayerMover::SetSpeed(float speed) {
    _speed = speed;
    if (_isMoving) Move();
}

void PlayerMover::RotateToDefault() {
    _rotateToDefault = true;
    _rotateFigure = false;
}

int PlayerMover::TurnBackFactor() const {
    // A duration of 0 or less would divide by zero; content validation keeps it within 1..1000 ms.
    return OneSecondInMs / std::max(1, _trackingCameraAnimationDurationMs);
}

void PlayerMover::SetPosition(const glm::vec3& position) {
    for (const auto& ref : _additionalMovingComponents)
        if (auto* component = ref.Get()) component->GetTransform().SetPosition(position);
}

Figures::Figure* PlayerMover::CurrentFigure() const {
    const Player::PlayerFigureSpawner* spawner = _playerFigureSpawner.Get();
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
    Stop();
    if (Figures::Figure* figure = CurrentFigure()) {
        if (auto* body = figure->GetComponent<Core::PhysicMovingComponent>()) body->Move(_speed);
        for (const auto& shard : figure->Shards())
            if (shard) shard->Move(_speed);
    }
    for (const auto& ref : _additionalMovingComponents)
        if (auto* component = ref.Get()) component->Move(_speed);
    _isMoving = true;
}

void PlayerMover::StopAdditionalComponents() {
    for (const auto& ref : _additionalMovingComponents)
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
    const glm::dvec3 targetEuler{euler.x, _defaultFigureRotationY, euler.z};
    const glm::quat target = FromEuler(targetEuler);
    if (!_angle) _angle = AngleBetween(rotation, target);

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

    const float v = _toNextWallSpeed ? *_toNextWallSpeed + _speed / ApproachSpeedDivisor : _speed;
    _toNextWallSpeed = v;
    const float approachSpeed = std::max(MinimalApproachSpeed, std::min(v, _speed));
    const float maxDistance = approachSpeed * GetScene().GetTime().FixedDeltaTime();
    const glm::vec3 goal = wall->GetTransform().Position();

    Figures::Figure* figure = CurrentFigure();
    // Without a figure the companion bodies glide on their own; the last one moved stands for the figure.
    // Arrival is decided on the step itself: a world position written under a moved parent may read back
    // a float step off the wall's, and would never compare equal to it.
    std::optional<bool> leadArrived;
    for (const auto& ref : _additionalMovingComponents) {
        auto* component = ref.Get();
        if (!component) continue;
        Engine::Transform& transform = component->GetTransform();
        const glm::vec3 from = figure ? figure->GetTransform().Position() : transform.Position();
        const glm::vec3 to = MoveTowards(from, goal, maxDistance);
        transform.SetPosition(to);
        leadArrived = to.z == goal.z;
    }
    if (figure) {
        Engine::Transform& transform = figure->GetTransform();
        const glm::vec3 to = MoveTowards(transform.Position(), goal, maxDistance);
        transform.SetPosition(to);
        leadArrived = to.z == goal.z;
    }

    if (!leadArrived || *leadArrived) {
        _switchFigureWall = nullptr;
        _toNextWallSpeed.reset();
        OnReachSwitchFormWall.Raise();
    }
}

void PlayerMover::HandleInitialize() {
    SetPosition(glm::vec3(0.0f));
    _rotateFigure = true;
    _speed = _startSpeed;
    if (_isMoving) Move();
}

void PlayerMover::HandleStart() {
    _rotateFigure = false;
    if (auto* spawner = _playerFigureSpawner.Get()) {
        spawner->OnSpawnFigure.Unsubscribe(&_spawnRestartToken);
        _spawnRestartToken = spawner->OnSpawnFigure.Subscribe([this](Figures::Figure&) { Move(); });
    }
    Move();
}

void PlayerMover::HandleEnd() {
    if (auto* spawner = _playerFigureSpawner.Get()) spawner->OnSpawnFigure.Unsubscribe(&_spawnRestartToken);
    StopAdditionalComponents();
}

}  // namespace Quillo::Move
