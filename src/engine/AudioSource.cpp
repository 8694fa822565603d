/*
 * Turns play, stop and mute calls into mixer calls on one remembered voice id. Flags and counts
 * change even when there is no mixer.
 */
#include "engine/AudioSource.h"

#include "engine/AudioMixer.h"
#include "engine/Scene.h"

namespace Quillo::Engine {
namespace {

AudioMixer* MixerOf(const AudioSource& source) { return source.HasScene() ? source.GetScene().Audio() : nullptr; }

}  // namespace

void AudioSource::Play() {
    _isPlaying = true;
    ++_playCount;
    if (_mute) ++_mutedPlayCount;
    if (AudioMixer* mixer = MixerOf(*this)) {
        // Without this the earlier voice would sound on under the new one, its id lost.
        if (_voice != 0) mixer->Stop(_voice);
        _voice = mixer->Play(_clip, 1.0f, _mute);
    }
}

void AudioSource::Stop() {
    _isPlaying = false;
    ++_stopCount;
    if (AudioMixer* mixer = MixerOf(*this); mixer != nullptr && _voice != 0) mixer->Stop(_voice);
    _voice = 0;
}

void AudioSource::SetMute(bool mute) {
    _mute = mute;
    if (AudioMixer* mixer = MixerOf(*this); mixer != nullptr && _voice != 0) mixer->SetMuted(_voice, mute);
}

void AudioSource::OnDestroy() {
    // The voice lives in the mixer and would otherwise play on after its source is gone.
    if (AudioMixer* mixer = MixerOf(*this); mixer != nullptr && _voice != 0) mixer->Stop(_voice);
    _voice = 0;
}

}  // namespace Quillo::Engine
