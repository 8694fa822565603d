/*
 * Plays the game as a timed, fallible person would. Update advances a clock, handles the form
 * choice screen, then takes one wall at a time from reading through reacting to a decision. A wall
 * passing sets the point from which the next wall is looked up, and a change of target starts the
 * reading again. Decide picks a form and then taps at once, holds the tap for the near-miss zone,
 * or finds that none is needed. The draws behind its play share one generator, so adding or
 * reordering a draw changes the game that a seed gives.
 */
#include "devtools/HumanPlayer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/RenderContract.h"
#include "engine/RequiredRef.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "forms/SessionFormsSettings.h"
#include "player/PlayerFigureSpawner.h"
#include "player/detectors/SoCloseDetector.h"
#include "player/detectors/WallPassingDetector.h"
#include "player/figures/Figure.h"
#include "ui/switchform/SwitchFormItem.h"
#include "ui/switchform/SwitchFormScreen.h"
#include "walls/Wall.h"
#include "walls/constructor/details/WallInternalDetail.h"
#include "walls/core/SpawnedWallContainer.h"

namespace Quillo::Tests {

HumanPlayer::HumanPlayer(Settings settings) : _settings(std::move(settings)) {}

void HumanPlayer::Awake() {
    Engine::RequireRef(*this, _settings.spawnedWallContainer, "spawnedWallContainer");
    Engine::RequireRef(*this, _settings.playerFigureSpawner, "playerFigureSpawner");
    Engine::RequireRef(*this, _settings.wallPassingDetector, "wallPassingDetector");
    Engine::RequireRef(*this, _settings.soCloseDetector, "soCloseDetector");
    Engine::RequireRef(*this, _settings.sessionFormsSettings, "sessionFormsSettings");
    Engine::RequireRef(*this, _settings.switchFormScreen, "switchFormScreen");
    // The person's own draws, seeded from the scene's source: one seed gives one game, and each reloaded run
    // draws afresh.
    _random.Seed(static_cast<std::uint64_t>(GetScene().GetRandom().Range(0, 1 << 30)));
}

void HumanPlayer::OnEnable() {
    // The handler captures this, so OnDisable must take the subscription back before the component
    // goes away.
    if (auto* detector = _settings.wallPassingDetector.Get())
        _passingToken = detector->OnWallPassing.Subscribe([this](Walls::Wall& wall) { OnWallPassing(wall); });
}

void HumanPlayer::OnDisable() {
    if (auto* detector = _settings.wallPassingDetector.Get()) detector->OnWallPassing.Unsubscribe(&_passingToken);
    _passingToken = {};
}

// A new run must not look for walls after one from the run before. The clock keeps counting and
// the old _actAt may stay, since it is read only in Reacting, which sets it anew on entry.
void HumanPlayer::HandleStart() {
    _lastPassed = nullptr;
    _target = nullptr;
    _step = Step::Reading;
}

double HumanPlayer::DrawReaction(Engine::Random& random, double meanSeconds) {
    // Reaction times are skewed: a normal spread of a fifth of the mean, and a slow tail now and then.
    const double u1 = std::max(1e-9, static_cast<double>(random.Value()));
    const double u2 = static_cast<double>(random.Value());
    // The Box-Muller transform turns two uniform draws into one normal draw. The floor of 1e-9 on
    // the first keeps the logarithm finite when the draw is zero.
    const double normal = std::sqrt(-2.0 * std::log(u1)) * std::cos(6.283185307179586 * u2);
    // An exponential draw with an average of a tenth of the mean. Together with the 0.9 below,
    // this keeps the overall average at about meanSeconds before the floor of 0.1 s. For a mean of
    // 0.45, a normal of 0 and a draw of 0.5 give 0.405 + 0.031 = 0.436 s.
    const double tail = -std::log(std::max(1e-9, static_cast<double>(random.Value()))) * 0.1 * meanSeconds;
    return std::max(0.1, meanSeconds * (0.9 + 0.2 * normal) + tail);
}

void HumanPlayer::OnWallPassing(Walls::Wall& wall) {
    _lastPassed = &wall;
    _target = nullptr;
    _step = Step::Reading;
}

Walls::Wall* HumanPlayer::WallAhead() const {
    const auto* container = _settings.spawnedWallContainer.Get();
    if (!container) return nullptr;
    // Just after a start _lastPassed is null, and the container is then asked for the next wall
    // with no wall to count from.
    const auto next = container->GetNext(_lastPassed.Get(), 1);
    return next.empty() ? nullptr : next.front();
}

// On screen and large enough to read: in front of the drawing camera, inside its range, and the panel filling
// enough of the screen's height.
bool HumanPlayer::Readable(const Walls::Wall& wall) {
    const Engine::Camera* camera = Engine::Camera::Drawing(GetScene());
    if (!camera) return false;
    const Engine::Transform& eye = camera->GetGameObject().GetTransform();
    // The distance along the view direction, not the straight line, since that is what sets the
    // size on screen. It is negative for a wall behind the camera.
    const float distance = glm::dot(wall.GetGameObject().GetTransform().Position() - eye.Position(), eye.Forward());
    if (distance <= camera->NearClip() || distance >= camera->FarClip()) return false;
    // Height of the view at the wall's distance. With a 60 degree field of view and a distance of
    // 10 it is 2 * 10 * tan(30) = 11.55, so a share of 0.07 needs a panel at least 0.81 high.
    const float screenHeight = 2.0f * distance * std::tan(glm::radians(camera->FieldOfView()) * 0.5f);
    return 2.0f * Engine::RenderContract::PanelHalfSize / screenHeight >= _settings.readableScreenShare;
}

void HumanPlayer::Decide(Walls::Wall& wall) {
    const auto* hole = wall.WallInternalDetail();
    // Set first, so that each early return below leaves the wall finished; only the late branch
    // changes it.
    _step = Step::Done;
    // A switch-form wall lets every form through.
    if (!hole || hole->InternalForm() == Forms::InternalForms::SwitchSphere) return;
    _chosen = hole->InternalForm();
    if (_random.Value() < static_cast<float>(_settings.profile.errors)) {
        std::vector<Forms::InternalForms> wrong;
        if (const auto* forms = _settings.sessionFormsSettings.Get())
            for (const auto form : forms->FormTypes())
                if (form != _chosen && form != Forms::InternalForms::SwitchSphere) wrong.push_back(form);
        // The size is passed as the upper bound, so this relies on Range leaving that bound out.
        // With no other form to pick, the right one stays chosen.
        if (!wrong.empty()) _chosen = wrong[static_cast<std::size_t>(_random.Range(0, static_cast<int>(wrong.size())))];
    }
    const auto* spawner = _settings.playerFigureSpawner.Get();
    const auto* figure = spawner ? spawner->SpawnedFigure() : nullptr;
    // Already in the right form: nothing to tap.
    if (figure && figure->InternalForm() == _chosen) return;
    if (_random.Value() < static_cast<float>(_settings.profile.late)) {
        _step = Step::WaitingLate;
        return;
    }
    Tap(_chosen);
}

void HumanPlayer::Tap(Forms::InternalForms form) {
    // As the form buttons do: a player's change, which the near-miss detector hears.
    if (auto* spawner = _settings.playerFigureSpawner.Get()) spawner->SpawnFigure(form, true);
}

void HumanPlayer::PlayChoiceScreen(float seconds) {
    auto* screen = _settings.switchFormScreen.Get();
    if (!screen || screen->FormsInstances().empty() || !screen->GetGameObject().ActiveInHierarchy()) {
        // Dropping the wait makes the next showing start with a fresh reaction, not with the rest
        // of an old one.
        _choiceWait.reset();
        return;
    }
    // Each tap is a look at the grid and a choice among its forms.
    if (!_choiceWait) _choiceWait = DrawReaction(_random, _settings.profile.reactionSeconds);
    *_choiceWait -= seconds;
    if (*_choiceWait > 0.0) return;
    _choiceWait = DrawReaction(_random, _settings.profile.reactionSeconds);
    // Open items are gathered first and the click comes last, so nothing walks the grid after a
    // click that may change it.
    std::vector<UI::SwitchForm::SwitchFormItem*> open;
    for (const auto& instance : screen->FormsInstances())
        if (auto* item = instance.Get(); item && !item->IsPicked()) open.push_back(item);
    if (open.empty()) return;
    open[static_cast<std::size_t>(_random.Range(0, static_cast<int>(open.size())))]->Click();
}

void HumanPlayer::Update() {
    const float seconds = GetScene().GetTime().DeltaTime();
    _clock += static_cast<double>(seconds);
    // Runs before the wall lookup, so the choice screen is played even when no wall is ahead.
    PlayChoiceScreen(seconds);
    Walls::Wall* ahead = WallAhead();
    if (!ahead) return;
    // Catches a new wall ahead even when no passing event announced it, so a reaction begun for
    // one wall is not spent on another.
    if (ahead != _target.Get()) {
        _target = ahead;
        _step = Step::Reading;
    }
    switch (_step) {
        case Step::Reading:
            if (!Readable(*ahead)) return;
            // The reading time a wall gives is measured from here to its pass.
            GetScene().TraceLine("wall-read " + std::to_string(ahead->Point()));
            // The reaction counts from the first readable frame. Read at 12.0 with a draw of 0.4,
            // the wall is decided on in the first frame whose clock is 12.4 or more.
            _actAt = _clock + DrawReaction(_random, _settings.profile.reactionSeconds);
            _step = Step::Reacting;
            return;
        case Step::Reacting:
            if (_clock >= _actAt) Decide(*ahead);
            return;
        case Step::WaitingLate: {
            const auto* detector = _settings.soCloseDetector.Get();
            // Waits until the detector reports this very wall. If it passes without that,
            // OnWallPassing returns to Reading and the held tap is dropped.
            if (detector && detector->CollidedWall() == ahead) {
                Tap(_chosen);
                _step = Step::Done;
            }
            return;
        }
        case Step::Done: return;
    }
}

}  // namespace Quillo::Tests
