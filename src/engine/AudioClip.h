// A sound in memory: mono float samples at the mixer's rate.
#pragma once

#include <string>
#include <vector>

namespace Quillo::Engine {

struct AudioClip {
    std::string name;
    int sampleRate = 48000;
    std::vector<float> samples;  // -1..1

    float Seconds() const { return sampleRate > 0 ? static_cast<float>(samples.size()) / sampleRate : 0.0f; }
};

}  // namespace Quillo::Engine
