// The mixer on a plain buffer, with no audio device: voices, muting, clamping, and sources playing through it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/AudioMixer.h"
#include "engine/AudioSource.h"
#include "engine/ClipSynthesizer.h"
#include "engine/Scene.h"

namespace Quillo::Tests {
namespace {

using Engine::AudioClip;
using Engine::AudioMixer;

// Plays clips of one constant sample value, so the expected buffers can be worked out by hand.
// Such a clip is added to a mixer and started as a voice, and Pull then moves the mix forward by
// exactly the frames asked for. What comes out shows the sums, and PlayingCount shows which voices
// are used up. Later tests look at the game's own clips and at sources that reach the mixer
// through a scene.
AudioClip Constant(const char* name, float value, int frames) {
    return AudioClip{name, 48000, std::vector<float>(frames, value)};
}

std::vector<float> Pull(AudioMixer& mixer, int frames, int channels = 2) {
    // The buffer starts at 99, far outside the mixer's range, so a sample that Mix left unwritten
    // or only added to would show.
    std::vector<float> out(static_cast<std::size_t>(frames) * channels, 99.0f);
    mixer.Mix(out.data(), frames, channels);
    return out;
}

TEST(AudioMixer, MixesVoicesIntoEveryChannelAndDropsThemWhenDone) {
    AudioMixer mixer;
    mixer.AddClip(Constant("a", 0.25f, 3));
    mixer.AddClip(Constant("b", 0.5f, 5));
    mixer.Play("a");
    // At volume 0.5 this voice gives 0.5 * 0.5 = 0.25, as much as a does, so both together make
    // 0.5.
    mixer.Play("b", 0.5f);
    const auto first = Pull(mixer, 4);
    // a and b for three frames, then b alone; both channels alike.
    EXPECT_EQ(first, (std::vector<float>{0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.25f, 0.25f}));
    EXPECT_EQ(mixer.PlayingCount(), 1u);
    // b has one of its five frames left, so the three frames pulled are one of 0.25 and two of
    // silence.
    const auto second = Pull(mixer, 3);
    EXPECT_EQ(second, (std::vector<float>{0.25f, 0.25f, 0.0f, 0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(mixer.PlayingCount(), 0u);
}

TEST(AudioMixer, AMutedVoiceKeepsItsPlaceAndTheSumIsClamped) {
    AudioMixer mixer;
    mixer.AddClip(Constant("loud", 0.8f, 10));
    const auto muted = mixer.Play("loud", 1.0f, true);
    mixer.Play("loud");
    mixer.Play("loud");
    // The two audible voices add up to 1.6, which is cut to 1.
    EXPECT_EQ(Pull(mixer, 2, 1), (std::vector<float>{1.0f, 1.0f}));
    // Had this voice stood still while muted, it would have more than six frames left and the
    // seventh sample of the last pull would be 0.8, not 0.
    mixer.SetMuted(muted, false);
    mixer.SetMasterMuted(true);
    EXPECT_EQ(Pull(mixer, 2, 1), (std::vector<float>{0.0f, 0.0f}));
    mixer.SetMasterMuted(false);
    // Every voice advanced while silent: six of ten frames remain for all three.
    EXPECT_EQ(Pull(mixer, 7, 1), (std::vector<float>{1, 1, 1, 1, 1, 1, 0}));
}

TEST(AudioMixer, UnknownClipsAndStoppedVoicesAreSilent) {
    AudioMixer mixer;
    // An unknown name gives voice 0 instead of an error.
    EXPECT_EQ(mixer.Play("nothing"), 0u);
    mixer.AddClip(Constant("a", 0.5f, 100));
    const auto voice = mixer.Play("a");
    mixer.Stop(voice);
    EXPECT_FALSE(mixer.IsPlaying(voice));
    const auto out = Pull(mixer, 8);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float s) { return s == 0.0f; }));
}

TEST(AudioMixer, TheGameClipsAreMadeAudibleAndWithinRange) {
    for (const auto& clip : Engine::ClipSynthesizer::GameClips()) {
        ASSERT_FALSE(clip.samples.empty()) << clip.name;
        EXPECT_LT(clip.Seconds(), 1.5f) << clip.name;
        float peak = 0.0f;
        for (float s : clip.samples) peak = std::max(peak, std::abs(s));
        EXPECT_GT(peak, 0.05f) << clip.name;
        EXPECT_LE(peak, 1.0f) << clip.name;
    }
}

TEST(AudioMixer, SourcesPlayRestartMuteAndStopThroughTheScenesMixer) {
    // The scene is given the mixer's address, so the mixer is declared first and outlives it.
    AudioMixer mixer;
    mixer.AddClip(Constant("tick", 0.5f, 1000));
    Engine::Scene scene;
    scene.SetAudio(&mixer);
    Engine::AudioSource* source = nullptr;
    scene.Load([&](Engine::Scene& s) { source = &s.CreateObject("Sound").AddComponent<Engine::AudioSource>("tick"); });
    source->Play();
    source->Play();  // restarts: still one voice
    EXPECT_EQ(mixer.PlayingCount(), 1u);
    source->SetMute(true);
    EXPECT_EQ(Pull(mixer, 1, 1), (std::vector<float>{0.0f}));
    source->SetMute(false);
    EXPECT_EQ(Pull(mixer, 1, 1), (std::vector<float>{0.5f}));
    source->Stop();
    EXPECT_EQ(mixer.PlayingCount(), 0u);
    source->Play();
    scene.Destroy(source->GetGameObject());
    // The check comes after a tick, by which time the destroyed object's voice must be gone.
    scene.Tick(1.0f / 60.0f);
    EXPECT_EQ(mixer.PlayingCount(), 0u);
}

TEST(AudioMixer, TheMasterVolumeScalesEveryVoiceAndStaysInRange) {
    AudioMixer mixer;
    mixer.AddClip(Constant("a", 0.5f, 8));
    mixer.Play("a");
    mixer.Play("a", 0.5f);
    mixer.SetMasterVolume(0.4f);
    EXPECT_FLOAT_EQ(Pull(mixer, 1, 1)[0], (0.5f + 0.25f) * 0.4f);
    mixer.SetMasterVolume(0.0f);
    EXPECT_EQ(Pull(mixer, 1, 1)[0], 0.0f);
    // NaN makes any ordered comparison false, so clamping by comparisons alone can let it through;
    // the range check below fails on it for the same reason.
    for (const float odd : {-1.0f, 7.0f, std::nanf("")}) {
        mixer.SetMasterVolume(odd);
        const float volume = mixer.MasterVolume();
        EXPECT_TRUE(volume >= 0.0f && volume <= 1.0f) << odd;
        // 0.75 is both voices at full volume, 0.5 + 0.25.
        EXPECT_LE(std::abs(Pull(mixer, 1, 1)[0]), 0.75f) << odd;
    }
}

}  // namespace
}  // namespace Quillo::Tests
