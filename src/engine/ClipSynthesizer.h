// Makes the game's sounds at start from a few oscillators and envelopes, so nothing is shipped or downloaded.
#pragma once

#include <vector>

#include "engine/AudioClip.h"

namespace Quillo::Engine {

class ClipSynthesizer {
public:
    // "pass" (a short tick), "so_close" (a bright two-note chime), "crash" (a noise burst falling in pitch),
    // "click" (a button tap), "level_up" (a rising four-note jingle).
    static std::vector<AudioClip> GameClips(int sampleRate = 48000);
};

}  // namespace Quillo::Engine
