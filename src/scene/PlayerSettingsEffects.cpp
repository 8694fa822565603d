/*
 * Carries the stored preferences to the scene's objects. Apply reads them all anew and pushes them
 * straight to whichever targets exist, except the volume, which it leaves in _volume for Update to
 * hand over once the scene has a mixer.
 */
#include "scene/PlayerSettingsEffects.h"

#include <algorithm>
#include <utility>

#include "cameras/ShakeCamera.h"
#include "engine/AudioMixer.h"
#include "engine/RenderSettings.h"
#include "engine/RequiredRef.h"
#include "engine/Scene.h"
#include "engine/anim/Animator.h"
#include "repository/SettingsRepository.h"
#include "scene/CameraFlyIn.h"
#include "ui/settings/PictureOutlineItem.h"

namespace Quillo::SceneSetup {

PlayerSettingsEffects::PlayerSettingsEffects(Settings settings) : _settings(std::move(settings)) {}

void PlayerSettingsEffects::Awake() {
    Engine::RequireRef(*this, _settings.shakeCamera, "shakeCamera");
    Engine::RequireRef(*this, _settings.renderSettings, "renderSettings");
    Engine::RequireRef(*this, _settings.formPictures, "formPictures");
    // The camera's views and the fly-in's clip come from authored content, and the glide stands in for a missing
    // clip: a scene may lack any of the three.
    Apply();
}

void PlayerSettingsEffects::Apply() {
    const Repository::SettingsRepository settings(_settings.preferences);
    // Both operands are cast first, since an integer division would drop the fraction.
    _volume =
        static_cast<float>(settings.GetMasterVolume()) / static_cast<float>(Repository::SettingsRepository::MaxVolume);
    if (auto* shaker = _settings.shakeCamera.Get()) shaker->SetShakeAllowed(settings.GetScreenShake());
    const bool reduced = settings.GetReducedMotion();
    const float speed = reduced ? ReducedMotionViewSpeed : 1.0f;
    if (auto* views = _settings.cameraViews.Get()) views->SetSpeed(speed);
    if (auto* clip = _settings.flyInClip.Get()) clip->SetSpeed(speed);
    if (auto* flyIn = _settings.flyIn.Get()) {
        // The authored length is kept once, so a repeated Apply never works from an already
        // shortened one: 0.9 s becomes 0.2 s with reduced motion and returns to 0.9 s without it.
        // The min leaves a glide that is already shorter as it is.
        if (!_flyInSeconds) _flyInSeconds = flyIn->Seconds();
        flyIn->SetSeconds(reduced ? std::min(*_flyInSeconds, ReducedMotionFlyInSeconds) : *_flyInSeconds);
    }
    const bool colorBlind = settings.GetColorBlindHoles();
    if (auto* render = _settings.renderSettings.Get()) render->SetColorBlindHoles(colorBlind);
    if (auto* pictures = _settings.formPictures.Get()) pictures->SetOn(colorBlind);
    ApplyRenderScale(settings.GetRenderScale());
}

void PlayerSettingsEffects::ApplyRenderScale(std::int32_t percent) {
    auto* render = _settings.renderSettings.Get();
    if (!render) return;
    // The automatic value is a marker and not a percentage, so it is caught before the division;
    // 75 would become 0.75.
    if (percent == Repository::SettingsRepository::AutoRenderScale)
        render->SetRenderScale(std::nullopt);
    else
        render->SetRenderScale(static_cast<float>(percent) / 100.0f);
}

void PlayerSettingsEffects::Update() {
    // The window hands its mixer to the scene after the scene is built, and keeps it across reloads.
    Engine::AudioMixer* mixer = GetScene().Audio();
    // Runs in each update but calls the mixer just when the mixer or the volume differs from the
    // last pair set, so a new mixer gets the volume even if that has not changed.
    if (!mixer || (mixer == _mixerSet && _volume == _volumeSet)) return;
    mixer->SetMasterVolume(_volume);
    _mixerSet = mixer;
    _volumeSet = _volume;
}

}  // namespace Quillo::SceneSetup
