/*
 * Opens a float output at the mixer's rate and lets SDL's audio thread pull sound from the mixer
 * through the callback. A failure leaves the device at 0, and the object stays usable but silent.
 * The callback holds a pointer to this object, which is why the destructor closes the device
 * before anything else.
 */
#include "render/SdlAudioOutput.h"

#include <SDL.h>

#include <string>

#include "engine/Log.h"

namespace Quillo::Render {

SdlAudioOutput::SdlAudioOutput(Engine::AudioMixer& mixer) : _mixer(mixer) {
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Engine::Log::Info(std::string("no audio device, playing silently: ") + SDL_GetError());
            return;
        }
        _initialisedSubsystem = true;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = mixer.SampleRate();
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = 512;  // about 11 ms at 48 kHz: a tap is heard at once
    wanted.callback = &SdlAudioOutput::Callback;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    // Only the channel count may differ from what was asked; SDL converts the rest.
    _device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (_device == 0) {
        Engine::Log::Info(std::string("no audio device, playing silently: ") + SDL_GetError());
        return;
    }
    // The device opens paused, so the count is stored before the first callback reads it.
    _channels = obtained.channels;
    SDL_PauseAudioDevice(_device, 0);
}

SdlAudioOutput::~SdlAudioOutput() {
    if (_device != 0) SDL_CloseAudioDevice(_device);
    if (_initialisedSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::Callback(void* userdata, std::uint8_t* stream, int length) {
    auto& self = *static_cast<SdlAudioOutput*>(userdata);
    // With two channels, 4096 bytes / 4 / 2 = 512 frames.
    const int frames = length / static_cast<int>(sizeof(float)) / self._channels;
    // SDL hands over raw bytes of the float format it was asked for.
    self._mixer.Mix(reinterpret_cast<float*>(stream), frames, self._channels);
}

}  // namespace Quillo::Render
