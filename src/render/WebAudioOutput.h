// The page's sound: a Web Audio context whose script node pulls the engine's mixer, resumed at the player's
// first touch, click or key (browsers start audio only from a gesture).
#pragma once

#include "engine/AudioMixer.h"

namespace Quillo::Render {

class WebAudioOutput {
public:
    explicit WebAudioOutput(Engine::AudioMixer& mixer);
    ~WebAudioOutput();
    WebAudioOutput(const WebAudioOutput&) = delete;
    WebAudioOutput& operator=(const WebAudioOutput&) = delete;

    bool IsOpen() const { return _open; }

private:
    Engine::AudioMixer& _mixer;
    bool _open = false;
};

}  // namespace Quillo::Render
