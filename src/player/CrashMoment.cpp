/*
 * Answers the detector's crash event with a screen flash and, if the setting allows it, a timed
 * camera shake. Play starts the countdown and notes where the camera stands, Update keeps the
 * shake going frame by frame, and EndShake stops it and puts the camera back.
 */
#include "player/CrashMoment.h"

#include <utility>

#include "cameras/ShakeCamera.h"
#include "engine/GameObject.h"
#include "engine/RequiredRef.h"
#include "engine/Scene.h"
#include "player/WallCollideDetector.h"
#include "player/figures/Figure.h"
#include "repository/SettingsRepository.h"
#include "ui/common/ScreenFlashItem.h"

namespace Quillo::Player {

CrashMoment::CrashMoment(Settings settings) : _settings(std::move(settings)) {}

void CrashMoment::Awake() {
    Engine::RequireRef(*this, _settings.collideDetector, "collideDetector");
    Engine::RequireRef(*this, _settings.shakeCamera, "shakeCamera");
    Engine::RequireRef(*this, _settings.flash, "flash");
    if (auto* detector = _settings.collideDetector.Get())
        _crashToken = detector->OnCrash.Subscribe([this](Figures::Figure& figure) { Play(figure); });
}

void CrashMoment::OnDestroy() {
    if (auto* detector = _settings.collideDetector.Get()) detector->OnCrash.Unsubscribe(&_crashToken);
}

bool CrashMoment::ShakeSwitchedOn() const {
    return Repository::SettingsRepository(_settings.preferences).GetScreenShake();
}

void CrashMoment::Play(Figures::Figure&) {
    // The flash comes before the switch is read, so it plays even with the shake turned off.
    if (auto* flash = _settings.flash.Get()) flash->Flash();
    if (!ShakeSwitchedOn()) return;
    auto* shaker = _settings.shakeCamera.Get();
    if (!shaker) return;
    // A second crash during a shake keeps the first position, as the camera is displaced by then.
    if (!_cameraRest) _cameraRest = shaker->GetTransform().LocalPosition();
    _shakeLeft = _settings.shakeSeconds;
}

void CrashMoment::Update() {
    if (_shakeLeft <= 0.0f) return;
    auto* shaker = _settings.shakeCamera.Get();
    // Counted down before the shaker is checked, so IsShaking turns false even if the shaker has
    // gone.
    _shakeLeft -= GetScene().GetTime().DeltaTime();
    if (!shaker) return;
    if (_shakeLeft <= 0.0f) {
        EndShake();
        return;
    }
    // Held on every frame of the shake: the run's end stops any biome's shake on the same camera right after
    // the crash, and that must not cut this one short.
    if (!shaker->IsShaking()) shaker->Shake(_settings.shakePower, _settings.shakeSpeed);
}

void CrashMoment::EndShake() {
    _shakeLeft = 0.0f;
    auto* shaker = _settings.shakeCamera.Get();
    if (!shaker) return;
    shaker->StopShake();
    if (_cameraRest) shaker->GetTransform().SetLocalPosition(*_cameraRest);
    // Cleared so that the next crash reads the camera's position afresh.
    _cameraRest.reset();
}

}  // namespace Quillo::Player
