/*
 * Connects three kinds of event to three audio sources. Awake subscribes to whichever of the
 * detector, level data and buttons it was given, the handlers go through Play, and OnDestroy takes
 * back the same subscriptions. A missing audio source silences its own sound without affecting the
 * others.
 */
#include "scene/FeedbackSounds.h"

#include "player/detectors/WallPassingDetector.h"
#include "progression/LevelData.h"
#include "walls/Wall.h"

namespace Quillo::SceneSetup {

FeedbackSounds::FeedbackSounds(const Settings& settings)
    : _passingDetector(settings.wallPassingDetector),
      _levelData(settings.levelData),
      _buttonsRoot(settings.buttonsRoot),
      _pass(settings.pass),
      _levelUp(settings.levelUp),
      _click(settings.click) {}

void FeedbackSounds::Play(const Engine::Ref<Engine::AudioSource>& source) {
    if (Engine::AudioSource* audio = source.Get()) audio->Play();
}

void FeedbackSounds::Awake() {
    if (auto* detector = _passingDetector.Get())
        _passingToken = detector->OnWallPassing.Subscribe([this](Walls::Wall&) { Play(_pass); });
    if (auto* levels = _levelData.Get()) _levelUpToken = levels->OnLevelUp.Subscribe([this] { Play(_levelUp); });
    // The buttons are gathered once, so one added below the root after Awake makes no click.
    if (auto* root = _buttonsRoot.Get())
        for (auto* button : root->GetComponentsInChildren<Engine::Ui::Button>(true))
            _buttonTokens.emplace_back(button, button->OnClick.Subscribe([this] { Play(_click); }));
}

void FeedbackSounds::OnDestroy() {
    if (auto* detector = _passingDetector.Get()) detector->OnWallPassing.Unsubscribe(&_passingToken);
    if (auto* levels = _levelData.Get()) levels->OnLevelUp.Unsubscribe(&_levelUpToken);
    // Each token is kept beside its own button, because it came from that button's event and must
    // go back to the same one.
    for (auto& [button, token] : _buttonTokens)
        if (auto* live = button.Get()) live->OnClick.Unsubscribe(&token);
    _buttonTokens.clear();
}

}  // namespace Quillo::SceneSetup
