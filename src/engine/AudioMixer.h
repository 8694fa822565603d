// Mixes the playing voices of named clips into an output buffer. The game thread starts and stops voices;
// the audio device's thread (or a test) pulls mixed samples. No device is needed to use it.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/AudioClip.h"

namespace Quillo::Engine {

class AudioMixer {
public:
    explicit AudioMixer(int sampleRate = 48000) : _sampleRate(sampleRate) {}

    int SampleRate() const { return _sampleRate; }
    void AddClip(AudioClip clip);
    bool HasClip(const std::string& name) const;

    // Starts a voice of the clip and returns its id (0: no such clip). A muted voice plays on silently, so
    // unmuting mid-clip picks it up where it stands.
    std::uint64_t Play(const std::string& clip, float volume = 1.0f, bool muted = false);
    void Stop(std::uint64_t voice);
    void SetMuted(std::uint64_t voice, bool muted);
    bool IsPlaying(std::uint64_t voice) const;
    std::size_t PlayingCount() const;
    // Silences everything, e.g. the sound switch of the menu.
    void SetMasterMuted(bool muted);
    // The gain on everything mixed, 0 (silent) to 1 (as the clips are), e.g. the settings' master volume.
    void SetMasterVolume(float volume);
    float MasterVolume() const;

    // Adds every playing voice into frames x channels interleaved samples (overwritten, then clamped to
    // -1..1) and advances the voices; finished voices are dropped.
    void Mix(float* out, int frames, int channels);

private:
    struct Voice {
        std::uint64_t id;
        std::shared_ptr<const AudioClip> clip;
        std::size_t position = 0;
        float volume = 1.0f;
        bool muted = false;
    };

    int _sampleRate;
    mutable std::mutex _mutex;
    std::map<std::string, std::shared_ptr<const AudioClip>> _clips;
    std::vector<Voice> _voices;
    std::uint64_t _lastVoice = 0;
    bool _masterMuted = false;
    float _masterVolume = 1.0f;
};

}  // namespace Quillo::Engine
