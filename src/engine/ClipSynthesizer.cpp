#include "engine/ClipSynthesizer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace Quillo::Engine {
namespace {

constexpr float TwoPi = 2.0f * std::numbers::pi_v<float>;

// Adds a sine note with a fast attack and an exponential decay starting at `start` seconds.
void AddNote(AudioClip& clip, float start, float seconds, float frequency, float gain, float decay) {
    const int first = static_cast<int>(start * clip.sampleRate);
    const int count = static_cast<int>(seconds * clip.sampleRate);
    const std::size_t end = static_cast<std::size_t>(first) + static_cast<std::size_t>(count);
    if (clip.samples.size() < end) clip.samples.resize(end, 0.0f);
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / clip.sampleRate;
        const float attack = std::min(1.0f, t / 0.004f);
        const float envelope = attack * std::exp(-t * decay);
        // A little of the octave makes the tone brighter than a bare sine.
        const float tone = std::sin(TwoPi * frequency * t) + 0.3f * std::sin(TwoPi * 2.0f * frequency * t);
        clip.samples[first + i] += gain * envelope * tone;
    }
}

// Ramps the clip's last `seconds` down to silence along a half cosine, so it never ends on a step.
void FadeOut(AudioClip& clip, float seconds) {
    const std::size_t count = std::min(clip.samples.size(), static_cast<std::size_t>(seconds * clip.sampleRate));
    const std::size_t first = clip.samples.size() - count;
    for (std::size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i + 1) / static_cast<float>(count);
        clip.samples[first + i] *= 0.5f + 0.5f * std::cos(std::numbers::pi_v<float> * t);
    }
}

// The crack on top of the crash: white noise with its low end taken off and a few glassy partials, all gone within
// a fifth of a second, so the crash carries on a small speaker that cannot play the rumble.
void AddCrashCrack(AudioClip& clip) {
    std::uint32_t state = 0x9e3779b9u;  // a fixed noise of its own
    float previous = 0.0f;
    const float partials[] = {2350.0f, 3170.0f, 4410.0f};
    for (std::size_t i = 0; i < clip.samples.size(); ++i) {
        state = state * 1664525u + 1013904223u;
        const float noise = static_cast<float>(state >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
        const float t = static_cast<float>(i) / clip.sampleRate;
        // The difference of two samples keeps the hiss and drops the low end.
        const float hiss = 0.5f * (noise - previous);
        previous = noise;
        float ring = 0.0f;
        for (const float frequency : partials) ring += std::sin(TwoPi * frequency * t);
        clip.samples[i] += std::exp(-t * 7.0f) * (0.45f * hiss + 0.05f * ring);
    }
}

AudioClip MakeCrash(int sampleRate) {
    AudioClip clip{"crash", sampleRate, {}};
    const int count = static_cast<int>(0.6f * sampleRate);
    clip.samples.resize(count);
    std::uint32_t state = 0x12345678u;  // a fixed noise, so the clip is the same on every start
    float low = 0.0f;
    for (int i = 0; i < count; ++i) {
        state = state * 1664525u + 1013904223u;
        const float noise = static_cast<float>(state >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
        const float t = static_cast<float>(i) / sampleRate;
        // The filter closes as the crash fades, so it falls from a crack to a rumble.
        const float cutoff = 0.5f * std::exp(-t * 6.0f) + 0.02f;
        low += cutoff * (noise - low);
        const float thump = std::sin(TwoPi * (90.0f - 60.0f * t) * t);
        clip.samples[i] = 0.55f * std::exp(-t * 5.0f) * (0.7f * low / std::sqrt(cutoff) * 0.35f + 0.5f * thump);
    }
    AddCrashCrack(clip);
    return clip;
}

}  // namespace

std::vector<AudioClip> ClipSynthesizer::GameClips(int sampleRate) {
    std::vector<AudioClip> clips;
    AudioClip pass{"pass", sampleRate, {}};
    // It comes with every wall, so it stays under the other sounds, but not so far that a phone speaker loses it.
    AddNote(pass, 0.0f, 0.06f, 1320.0f, 0.38f, 60.0f);
    clips.push_back(std::move(pass));

    AudioClip chime{"so_close", sampleRate, {}};
    AddNote(chime, 0.0f, 0.35f, 1046.5f, 0.3f, 9.0f);
    AddNote(chime, 0.07f, 0.45f, 1568.0f, 0.3f, 7.0f);
    clips.push_back(std::move(chime));

    clips.push_back(MakeCrash(sampleRate));

    AudioClip click{"click", sampleRate, {}};
    AddNote(click, 0.0f, 0.04f, 880.0f, 0.3f, 90.0f);
    clips.push_back(std::move(click));

    AudioClip jingle{"level_up", sampleRate, {}};
    const float notes[] = {523.25f, 659.25f, 783.99f, 1046.5f};
    for (int i = 0; i < 4; ++i)
        AddNote(jingle, 0.09f * i, i == 3 ? 0.6f : 0.25f, notes[i], 0.28f, i == 3 ? 4.0f : 10.0f);
    FadeOut(jingle, 0.25f);
    clips.push_back(std::move(jingle));
    // Every clip ends on silence: a cut at a few percent of full scale clicks.
    for (auto& clip : clips) FadeOut(clip, 0.03f);
    return clips;
}

}  // namespace Quillo::Engine
