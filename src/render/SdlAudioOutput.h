// The audio device: opens SDL's default output and feeds it from the engine's mixer on SDL's audio thread.
// Without a device the game stays silent, with one log line.
#pragma once

#include <cstdint>

#include "engine/AudioMixer.h"

namespace Quillo::Render {

class SdlAudioOutput {
public:
    explicit SdlAudioOutput(Engine::AudioMixer& mixer);
    ~SdlAudioOutput();
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    bool IsOpen() const { return _device != 0; }

private:
    static void Callback(void* userdata, std::uint8_t* stream, int length);

    Engine::AudioMixer& _mixer;
    std::uint32_t _device = 0;
    int _channels = 2;
    bool _initialisedSubsystem = false;
};

}  // namespace Quillo::Render
