/*
 * Keeps clips by name and a list of voices, each holding a shared clip and its position in it.
 * Play appends a voice and hands out an id; the other calls find the voice by that id. Mix sums
 * the voices into the buffer, moves them on and drops those that have ended. One mutex guards
 * clips, voices and master settings, as control calls and Mix may come from different threads.
 */
#include "engine/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace Quillo::Engine {

void AudioMixer::AddClip(AudioClip clip) {
    const std::lock_guard lock(_mutex);
    auto name = clip.name;
    // The name is copied out first because the clip is moved from here. Replacing a clip leaves
    // voices already playing on the old samples, which they share.
    _clips[name] = std::make_shared<const AudioClip>(std::move(clip));
}

bool AudioMixer::HasClip(const std::string& name) const {
    const std::lock_guard lock(_mutex);
    return _clips.contains(name);
}

std::uint64_t AudioMixer::Play(const std::string& clip, float volume, bool muted) {
    const std::lock_guard lock(_mutex);
    const auto it = _clips.find(clip);
    // Ids start at 1, so 0 can mean that nothing was started. Refusing empty clips also keeps
    // every voice's position below its clip's size.
    if (it == _clips.end() || it->second->samples.empty()) return 0;
    // A burst of plays must not pile up without bound: the oldest voice makes room.
    constexpr std::size_t MaxVoices = 32;
    if (_voices.size() >= MaxVoices) _voices.erase(_voices.begin());
    _voices.push_back({++_lastVoice, it->second, 0, volume, muted});
    return _lastVoice;
}

void AudioMixer::Stop(std::uint64_t voice) {
    const std::lock_guard lock(_mutex);
    // An id whose voice has already ended matches nothing, so a late stop is harmless.
    std::erase_if(_voices, [voice](const Voice& v) { return v.id == voice; });
}

void AudioMixer::SetMuted(std::uint64_t voice, bool muted) {
    const std::lock_guard lock(_mutex);
    for (auto& v : _voices)
        if (v.id == voice) v.muted = muted;
}

bool AudioMixer::IsPlaying(std::uint64_t voice) const {
    const std::lock_guard lock(_mutex);
    return std::any_of(_voices.begin(), _voices.end(), [voice](const Voice& v) { return v.id == voice; });
}

std::size_t AudioMixer::PlayingCount() const {
    const std::lock_guard lock(_mutex);
    return _voices.size();
}

void AudioMixer::SetMasterMuted(bool muted) {
    const std::lock_guard lock(_mutex);
    _masterMuted = muted;
}

void AudioMixer::SetMasterVolume(float volume) {
    const std::lock_guard lock(_mutex);
    // A NaN would silence nothing and poison every sample: it counts as full volume.
    _masterVolume = std::isnan(volume) ? 1.0f : std::clamp(volume, 0.0f, 1.0f);
}

float AudioMixer::MasterVolume() const {
    const std::lock_guard lock(_mutex);
    return _masterVolume;
}

void AudioMixer::Mix(float* out, int frames, int channels) {
    if (frames <= 0 || channels <= 0) return;
    std::fill(out, out + static_cast<std::size_t>(frames) * channels, 0.0f);
    const std::lock_guard lock(_mutex);
    for (auto& voice : _voices) {
        const auto& samples = voice.clip->samples;
        // With 100 samples left and 256 frames asked for, count is 100 and the remaining frames
        // keep what the other voices add.
        const std::size_t count = std::min<std::size_t>(frames, samples.size() - voice.position);
        if (!voice.muted && !_masterMuted)
            for (std::size_t frame = 0; frame < count; ++frame) {
                const float sample = samples[voice.position + frame] * voice.volume * _masterVolume;
                for (int channel = 0; channel < channels; ++channel) out[frame * channels + channel] += sample;
            }
        // Outside the mute check, so silent voices advance and end on time too.
        voice.position += count;
    }
    std::erase_if(_voices, [](const Voice& v) { return v.position >= v.clip->samples.size(); });
    // Clamped only after the whole sum: 0.8 + 0.7 - 0.6 gives 0.9, where clamping after each voice
    // would give 0.4.
    for (std::size_t i = 0; i < static_cast<std::size_t>(frames) * channels; ++i)
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace Quillo::Engine
