#include "engine/AudioSource.h"

namespace Quillo::Engine {

void AudioSource::Play() {
    _isPlaying = true;
    ++_playCount;
    if (_mute) ++_mutedPlayCount;
}

void AudioSource::Stop() {
    _isPlaying = false;
    ++_stopCount;
}

}  // namespace Quillo::Engine
