// The feedback sounds on the real scene: a click for the play button, a tick per passed wall, a jingle per
// level-up.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "content/ContentLoader.h"
#include "engine/AudioSource.h"
#include "progression/LevelData.h"
#include "progression/TestSaveStore.h"
#include "scene/GameRunner.h"
#include "session/SessionPointsCounter.h"

namespace {

using namespace Quillo;

// Runs an automatic game on the real scene and compares how often each sound was played with what
// happened in the run. Source finds the audio source by its clip name, and the test sets its play
// counts against the points counter and its own count of level-up events.
struct FeedbackSoundsTest : ::testing::Test {
    TestSaveStore save;
    SceneSetup::SceneAssets assets{Content::LoadContent(QUILLO_CONTENT_DIR)};

    static const Engine::AudioSource& Source(SceneSetup::GameRunner& runner, const char* clip) {
        for (const auto* source : runner.GetScene().FindAll<Engine::AudioSource>(true))
            if (source->Clip() == clip) return *source;
        throw std::runtime_error(std::string("no source plays ") + clip);
    }
};

TEST_F(FeedbackSoundsTest, PlayClicksEveryPassTicksAndEveryLevelUpPlaysTheJingle) {
    SceneSetup::SceneOptions options = save.Options();
    options.autoPlay = true;
    options.autoWallLimit = 40;
    SceneSetup::GameRunner runner{assets, options, 4};
    runner.Load();
    int levelUps = 0;
    auto* levels = runner.GetScene().FindAll<Levels::LevelData>().front();
    // Subscribing before the run starts keeps the count complete. The callback holds a reference
    // to the local counter, so it is unsubscribed before that counter goes out of scope.
    const Engine::EventToken token = levels->OnLevelUp.Subscribe([&levelUps] { ++levelUps; });
    runner.StartRun();
    EXPECT_EQ(Source(runner, "click").PlayCount(), 1) << "the play button";
    runner.PlayUntilEnd(600.0);

    EXPECT_EQ(Source(runner, "pass").PlayCount(), runner.PointsCounter().Points());
    // The lower bounds on points and level-ups keep the equalities from passing as zero against
    // zero.
    EXPECT_GT(runner.PointsCounter().Points(), 30);
    EXPECT_GT(levelUps, 0);
    EXPECT_EQ(Source(runner, "level_up").PlayCount(), levelUps);
    levels->OnLevelUp.Unsubscribe(token);
}

}  // namespace
