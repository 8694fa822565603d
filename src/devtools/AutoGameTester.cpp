/*
 * Plays a run by itself, swapping the figure's form as walls are passed. HandleStart fits the
 * figure to the first wall, and each pass then leads to ChangeOnNext for the following one until
 * the wall limit is reached; from there FailAtNext arranges the run's end instead. When the next
 * wall does not exist yet, a flag and _lastWall carry the work over to Update, which tries again
 * each frame.
 */
#include "devtools/AutoGameTester.h"

#include <utility>

#include "engine/RequiredRef.h"
#include "forms/SessionFormsSettings.h"
#include "player/PlayerFigureSpawner.h"
#include "player/detectors/WallPassingDetector.h"
#include "player/figures/Figure.h"
#include "player/move/PlayerMover.h"
#include "session/SessionStateProvider.h"
#include "walls/Wall.h"
#include "walls/constructor/details/WallInternalDetail.h"
#include "walls/core/SpawnedWallContainer.h"

namespace Quillo::Tests {

AutoGameTester::AutoGameTester(Settings settings) : _settings(std::move(settings)) {}

void AutoGameTester::Awake() {
    Engine::RequireRef(*this, _settings.spawnedWallContainer, "spawnedWallContainer");
    Engine::RequireRef(*this, _settings.playerFigureSpawner, "playerFigureSpawner");
    Engine::RequireRef(*this, _settings.wallPassingDetector, "wallPassingDetector");
    Engine::RequireRef(*this, _settings.sessionFormsSettings, "sessionFormsSettings");
    Engine::RequireRef(*this, _settings.playerMover, "playerMover");
    Engine::RequireRef(*this, _settings.sessionStateProvider, "sessionStateProvider");
}

// The handler captures this, so the token is kept for OnDisable to drop the subscription.
void AutoGameTester::OnEnable() {
    if (auto* detector = _settings.wallPassingDetector.Get())
        _passingToken = detector->OnWallPassing.Subscribe([this](Walls::Wall& wall) { OnWallPassing(wall); });
}

void AutoGameTester::OnDisable() {
    if (auto* detector = _settings.wallPassingDetector.Get()) detector->OnWallPassing.Unsubscribe(&_passingToken);
    _passingToken = {};
}

void AutoGameTester::HandleStart() {
    // Reset before the test for being shown, so a hidden tester also starts from zero; _wallLimit
    // is kept from run to run.
    _passedWalls = 0;
    _needChange = false;
    _needFail = false;
    _endAtSwitchFormWall = false;
    _lastWall = nullptr;
    // The dispatcher calls hidden handlers too.
    if (!GetGameObject().ActiveInHierarchy()) return;
    // The count is 0 here, so this holds only for a limit of 0 or less, and the first wall is the
    // one to fail at.
    if (LetGo()) {
        _needFail = !FailAtNext(nullptr);
        return;
    }
    auto* container = _settings.spawnedWallContainer.Get();
    auto* spawner = _settings.playerFigureSpawner.Get();
    if (!container || !spawner) return;
    const auto walls = container->Container();
    if (walls.empty()) return;
    if (const auto* hole = walls.front()->WallInternalDetail()) spawner->SpawnFigure(hole->InternalForm(), false);
}

void AutoGameTester::OnWallPassing(Walls::Wall& wall) {
    // Counted before LetGo is asked: with a limit of 3, the third pass makes the figure fail at
    // the fourth wall.
    ++_passedWalls;
    _lastWall = &wall;
    if (LetGo()) {
        // A change still pending would let Update give the figure the fitting form after the wrong
        // one.
        _needChange = false;
        _needFail = !FailAtNext(&wall);
        return;
    }
    ChangeOnNext(wall);
}

void AutoGameTester::ChangeOnNext(Walls::Wall& wall) {
    auto* container = _settings.spawnedWallContainer.Get();
    auto* spawner = _settings.playerFigureSpawner.Get();
    if (!container || !spawner) return;
    const auto next = container->GetNext(&wall, 1);
    if (next.empty()) {
        _lastWall = &wall;
        _needChange = true;
        return;
    }
    const auto* hole = next.front()->WallInternalDetail();
    if (!hole || hole->InternalForm() == Forms::InternalForms::SwitchSphere) return;
    spawner->SpawnFigure(hole->InternalForm(), false);
    _needChange = false;
}

// Returns false only while the wall to fail at does not exist. Callers store the negation in
// _needFail, so true also ends the retries when the container, the spawner or the wall's detail is
// missing.
bool AutoGameTester::FailAtNext(Walls::Wall* passed) {
    auto* container = _settings.spawnedWallContainer.Get();
    auto* spawner = _settings.playerFigureSpawner.Get();
    if (!container || !spawner) return true;
    Walls::Wall* next = nullptr;
    if (passed) {
        const auto after = container->GetNext(passed, 1);
        if (!after.empty()) next = after.front();
    } else if (!container->Container().empty()) {
        next = container->Container().front();
    }
    if (!next) return false;

    const auto* hole = next->WallInternalDetail();
    if (!hole) return true;
    const Forms::InternalForms holeForm = hole->InternalForm();
    // A switch-form wall lets every form through: the run ends when the glide onto it begins.
    if (holeForm == Forms::InternalForms::SwitchSphere) {
        _endAtSwitchFormWall = true;
        return true;
    }
    const Figures::Figure* figure = spawner->SpawnedFigure();
    if (figure && figure->InternalForm() != holeForm) return true;
    // Any other form of the set crashes into the panel.
    if (const auto* forms = _settings.sessionFormsSettings.Get()) {
        // The first form that fits the test is taken: with ordinary forms A, B and C in that order
        // and a hole of A, the figure becomes B.
        for (const Forms::InternalForms form : forms->FormTypes()) {
            if (form == holeForm || form == Forms::InternalForms::SwitchSphere) continue;
            spawner->SpawnFigure(form, false);
            return true;
        }
    }
    return true;
}

// Does nothing until the mover reports a switch-form wall. The flag is cleared before the state is
// tested, so the wait ends even when the session is not Started.
void AutoGameTester::EndAtSwitchFormWall() {
    const Move::PlayerMover* mover = _settings.playerMover.Get();
    if (!mover || !mover->SwitchFigureWall()) return;
    _endAtSwitchFormWall = false;
    if (auto* provider = _settings.sessionStateProvider.Get();
        provider && provider->State() == Session::SessionStates::Started)
        provider->EndSession();
}

// Update makes the same check, so whichever runs first after the glide begins ends the run, and
// the cleared flag stops the other.
void AutoGameTester::FixedUpdate() {
    if (_endAtSwitchFormWall) EndAtSwitchFormWall();
}

void AutoGameTester::Update() {
    if (_endAtSwitchFormWall) EndAtSwitchFormWall();
    // Failing comes before following, and the return keeps both from setting the form in one
    // frame.
    if (_needFail) {
        // For N = 0 the first wall may not stand yet; after a pass the next one may not either.
        _needFail = !FailAtNext(_lastWall.Get());
        return;
    }
    if (!_needChange) return;
    // A wall that went away while the tester waited leaves nothing to follow.
    Walls::Wall* last = _lastWall.Get();
    if (!last) {
        _needChange = false;
        return;
    }
    ChangeOnNext(*last);
}

}  // namespace Quillo::Tests
