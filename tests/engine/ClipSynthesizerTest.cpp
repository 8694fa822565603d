// The synthesised sounds measured as a player hears them: loudness against each other, brightness, clean endings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <string>
#include <vector>

#include "engine/ClipSynthesizer.h"

namespace Quillo::Tests {
namespace {

using Engine::AudioClip;

const AudioClip& Clip(const std::vector<AudioClip>& clips, const std::string& name) {
    const auto found = std::find_if(clips.begin(), clips.end(), [&](const AudioClip& c) { return c.name == name; });
    EXPECT_NE(found, clips.end()) << name;
    return *found;
}

float PeakDbfs(const std::vector<float>& samples, std::size_t from = 0) {
    float peak = 0.0f;
    for (std::size_t i = from; i < samples.size(); ++i) peak = std::max(peak, std::abs(samples[i]));
    return 20.0f * std::log10(std::max(peak, 1e-9f));
}

// The share of the clip's energy in the spectrum's bins above `hertz`: the bins below are summed by a plain DFT and
// the rest follows from the total (Parseval), so only the few low bins cost anything.
double ShareAbove(const AudioClip& clip, double hertz) {
    const std::size_t n = clip.samples.size();
    const auto lastLowBin = static_cast<std::size_t>(hertz * static_cast<double>(n) / clip.sampleRate);
    double low = 0.0;
    for (std::size_t k = 0; k <= lastLowBin; ++k) {
        std::complex<double> sum = 0.0;
        for (std::size_t i = 0; i < n; ++i) {
            const double angle = -2.0 * std::numbers::pi * static_cast<double>(k * i % n) / static_cast<double>(n);
            sum += static_cast<double>(clip.samples[i]) * std::polar(1.0, angle);
        }
        low += (k == 0 ? 1.0 : 2.0) * std::norm(sum);
    }
    double total = 0.0;
    for (const float s : clip.samples) total += static_cast<double>(s) * s;
    total *= static_cast<double>(n);
    return total > 0.0 ? 1.0 - low / total : 0.0;
}

TEST(ClipSynthesizer, ThePassTickIsNoQuieterThanTheButtonClickAndSitsAboutEightDecibelsOverItsOldLevel) {
    const auto clips = Engine::ClipSynthesizer::GameClips();
    const float pass = PeakDbfs(Clip(clips, "pass").samples);
    // It was at -17.6 dBFS, about 10 dB under the other sounds and under the click.
    EXPECT_GE(pass, -11.0f);
    EXPECT_LE(pass, -8.0f);
    EXPECT_GE(pass, PeakDbfs(Clip(clips, "click").samples));
}

TEST(ClipSynthesizer, TheCrashCarriesAtLeastAThirdOfItsEnergyAboveThreeHundredHertz) {
    const auto clips = Engine::ClipSynthesizer::GameClips();
    // It had 8% there: a rumble a phone speaker cannot play.
    EXPECT_GE(ShareAbove(Clip(clips, "crash"), 300.0), 1.0 / 3.0);
}

TEST(ClipSynthesizer, EveryClipEndsInSilenceAndNoneClips) {
    for (const auto& clip : Engine::ClipSynthesizer::GameClips()) {
        const std::size_t lastFiveMs = clip.samples.size() - static_cast<std::size_t>(clip.sampleRate / 200);
        // The jingle used to stop on a -32 dBFS step.
        EXPECT_LT(PeakDbfs(clip.samples, lastFiveMs), -50.0f) << clip.name;
        EXPECT_LE(PeakDbfs(clip.samples), -1.0f) << clip.name;
    }
}

}  // namespace
}  // namespace Quillo::Tests
