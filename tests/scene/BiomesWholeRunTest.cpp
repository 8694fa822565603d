// Biomes over whole runs on the real scene with the automatic player: every kind appears, a kind never
// overlaps itself, all end at switch-form walls and at the crash, the wall gap comes back, and a seed
// gives one sequence.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <tuple>

#include "analytics/RecordingPublisherAnalytics.h"
#include "biomes/DecreaseWallDistanceBiome.h"
#include "biomes/core/ActiveBiomesContainer.h"
#include "biomes/core/Biome.h"
#include "cameras/ICameraRigAnimator.h"
#include "cameras/TrackingCameraMover.h"
#include "content/ContentLoader.h"
#include "player/WallDistanceDecreaser.h"
#include "player/detectors/WallPassingDetector.h"
#include "progression/TestSaveStore.h"
#include "scene/GameRunner.h"
#include "session/SessionPointsCounter.h"
#include "session/SessionStateProvider.h"
#include "walls/Wall.h"
#include "walls/core/SessionWallSpawner.h"

namespace {

using namespace Quillo;
using Biomes::Core::BiomeTypes;

// The shipped content with four reward forms moved to the start forms, so every 70th wall is a switch-form wall.
Content::GameContent ContentWithTenPickedForms() {
    Content::GameContent content = Content::LoadContent(QUILLO_CONTENT_DIR);
    auto& rewards = content.Forms.RewardForms;
    for (int i = 0; i < 4; ++i) {
        content.Forms.StartForms.push_back(rewards.front());
        rewards.erase(rewards.begin());
    }
    return content;
}

struct BiomeRecord {
    BiomeTypes kind;
    int createdAt = 0;           // the run's points at creation
    bool endedAtRunEnd = false;  // ended once the run was over
    std::optional<int> endedAt;  // the run's points when it ended
    friend bool operator==(const BiomeRecord&, const BiomeRecord&) = default;
};

// One run of the real scene with the biomes, the walls and their gaps recorded.
struct RecordedRun {
    std::vector<BiomeRecord> biomes;
    std::vector<int> switchWalls;
    std::vector<std::size_t> runningAtSwitchWallPass;
    // Each spawned wall's number, z, and whether a gap biome had its cut applied when it was spawned.
    std::vector<std::tuple<int, float, bool, float>> spawned;
    // The spawner's gap and the gap table's value (the base gap less the table's cut) at every pass while no gap
    // biome cuts it.
    std::vector<std::pair<float, float>> gapWhenNoCut;
    std::vector<std::string> cameraTriggers;
    std::vector<std::string> cameraTagAtSwitchWallPass;
    int points = 0;
    std::size_t biomesLeft = 0;
};

RecordedRun PlayRecorded(SceneSetup::SceneAssets& assets, std::uint64_t seed, int walls,
                         Analytics::RecordingPublisherAnalytics& analytics) {
    TestSaveStore fresh;  // every run from a fresh save, so progress from an earlier run changes nothing
    SceneSetup::SceneOptions options = fresh.Options();
    options.autoPlay = true;
    options.autoWallLimit = walls;
    options.publisherAnalytics = &analytics;
    SceneSetup::GameRunner runner(assets, options, seed);
    runner.Load();
    auto& scene = runner.GetScene();
    auto* container = scene.FindAll<Biomes::Core::ActiveBiomesContainer>().front();
    auto* spawner = scene.FindAll<Walls::Core::SessionWallSpawner>().front();
    auto* detector = scene.FindAll<Player::Detectors::WallPassingDetector>().front();
    auto* points = &runner.PointsCounter();
    auto* provider = &runner.Provider();
    auto* camera = scene.FindAll<Cameras::TrackingCameraMover>().front();
    auto* rig = camera->GetComponent<Cameras::ICameraRigAnimator>();

    auto* gapTable = scene.FindAll<Player::WallDistanceDecreaser>().front();
    const auto tableGap = [gapTable] { return 20.0f - gapTable->LastValue().value_or(0.0f); };
    RecordedRun run;
    const auto cutting = [container] {
        for (const auto& listed : container->ActiveBiomes())
            if (const auto* gap = dynamic_cast<const Biomes::DecreaseWallDistanceBiome*>(listed.Get()))
                if (gap->Offset() != 0.0f) return true;
        return false;
    };
    container->OnBiomeAdded.Subscribe([&run, points, provider](Biomes::Core::Biome& biome) {
        const std::size_t index = run.biomes.size();
        run.biomes.push_back({biome.BiomeType(), points->Points(), false, std::nullopt});
        biome.OnBiomeDisabled.Subscribe([&run, points, provider, index](Biomes::Core::Biome&) {
            run.biomes[index].endedAt = points->Points();
            run.biomes[index].endedAtRunEnd = provider->State() == Session::SessionStates::End;
        });
    });
    spawner->OnWallSpawn.Subscribe([&run, &cutting, &tableGap](Walls::Wall& wall) {
        run.spawned.emplace_back(wall.Point(), wall.GetTransform().Position().z, cutting(), tableGap());
    });
    detector->OnWallPassing.Subscribe([&](Walls::Wall& wall) {
        if (wall.WallType() == Walls::Constructor::WallTypes::SwitchFigure) {
            run.switchWalls.push_back(wall.Point());
            run.runningAtSwitchWallPass.push_back(container->ActiveBiomes().size());
            run.cameraTagAtSwitchWallPass.push_back(rig->CurrentStateTag());
        }
        if (!cutting()) run.gapWhenNoCut.emplace_back(spawner->DistanceBetweenWalls(), tableGap());
    });

    camera->OnTrigger.Subscribe([&run](std::string_view trigger) { run.cameraTriggers.emplace_back(trigger); });

    runner.StartRun();
    run.points = runner.PlayUntilEnd(3600.0).points;
    run.biomesLeft = scene.FindAll<Biomes::Core::Biome>().size();
    return run;
}

struct BiomesWholeRunTest : ::testing::Test {
    Analytics::RecordingPublisherAnalytics analytics;
    SceneSetup::SceneAssets assets{ContentWithTenPickedForms()};
};

TEST_F(BiomesWholeRunTest, OverThreeHundredWallsEveryKindRunsAloneOfItsKindAndAllEndAtSwitchFormWallsAndTheCrash) {
    const RecordedRun run = PlayRecorded(assets, 8, 300, analytics);
    ASSERT_EQ(run.points, 300);
    ASSERT_EQ(run.switchWalls, (std::vector<int>{70, 140, 210, 280}));

    std::map<BiomeTypes, int> created;
    for (const auto& biome : run.biomes) ++created[biome.kind];
    for (const auto kind : {BiomeTypes::ChangeCameraView, BiomeTypes::ShakeCamera, BiomeTypes::DecreaseWallDistance})
        EXPECT_GE(created[kind], 2) << Biomes::Core::ToString(kind);

    for (std::size_t i = 0; i < run.biomes.size(); ++i) {
        const auto& biome = run.biomes[i];
        ASSERT_TRUE(biome.endedAt) << "biome " << i << " never ended";
        // A switch-form wall ends it before its pass: it ends at the latest one point before that wall.
        for (const int wall : run.switchWalls)
            if (biome.createdAt < wall) {
                EXPECT_LE(*biome.endedAt, wall - 1) << "biome " << i;
            }
        // No other biome of its kind was created while it ran.
        for (std::size_t j = i + 1; j < run.biomes.size(); ++j)
            if (run.biomes[j].kind == biome.kind) {
                EXPECT_GE(run.biomes[j].createdAt, *biome.endedAt) << i << " " << j;
            }
    }
    for (const auto running : run.runningAtSwitchWallPass) EXPECT_EQ(running, 0u);
    for (const auto& tag : run.cameraTagAtSwitchWallPass) EXPECT_NE(tag, "From") << "the camera is sent back";
    // Each camera-view biome swings the resting camera into a view and sends it back when it ends.
    const auto returns = std::count(run.cameraTriggers.begin(), run.cameraTriggers.end(), "ReturnToDefault");
    EXPECT_EQ(returns, created[BiomeTypes::ChangeCameraView]);
    EXPECT_EQ(static_cast<int>(run.cameraTriggers.size()), 2 * created[BiomeTypes::ChangeCameraView]);
    EXPECT_EQ(run.biomesLeft, 0u);
    for (const auto& biome : run.biomes)
        if (biome.endedAtRunEnd) {
            EXPECT_EQ(biome.endedAt, 300) << "ended by the crash after the 300th wall";
        }

    // Without a biome's cut the gap is exactly the gap table's; walls spawned then stand that far apart.
    ASSERT_FALSE(run.gapWhenNoCut.empty());
    for (const auto& [gap, table] : run.gapWhenNoCut) ASSERT_EQ(gap, table);
    EXPECT_LT(run.gapWhenNoCut.back().second, 20.0f) << "the gap table has cut the gap by the run's end";
    int shortened = 0;
    for (std::size_t i = 1; i < run.spawned.size(); ++i) {
        const auto [point, z, cut, table] = run.spawned[i];
        const auto [previousPoint, previousZ, previousCut, previousTable] = run.spawned[i - 1];
        if (previousPoint != point - 1) continue;
        const float gap = z - previousZ;
        if (cut) {
            // The smallest cut the shipped gap biome takes is 0.6.
            EXPECT_LT(gap, table - 0.4f) << "wall " << point;
            ++shortened;
        } else {
            EXPECT_NEAR(gap, table, 1e-2f) << "wall " << point;
        }
    }
    EXPECT_GT(shortened, 5);
}

TEST_F(BiomesWholeRunTest, BiomesStillRunningAtTheCrashEndWithTheRun) {
    // Whether a biome runs into the crash depends on the seed: the first of a few seeds that has one serves.
    for (const std::uint64_t seed : {1u, 2u, 3u, 5u, 8u, 9u, 10u, 11u}) {
        const RecordedRun run = PlayRecorded(assets, seed, 60, analytics);
        ASSERT_EQ(run.points, 60);
        const auto atCrash = std::count_if(run.biomes.begin(), run.biomes.end(),
                                           [](const BiomeRecord& biome) { return biome.endedAtRunEnd; });
        if (atCrash == 0) continue;
        for (const auto& biome : run.biomes) {
            ASSERT_TRUE(biome.endedAt);
            if (biome.endedAtRunEnd) {
                EXPECT_EQ(biome.endedAt, 60);
            }
        }
        EXPECT_EQ(run.biomesLeft, 0u);
        return;
    }
    FAIL() << "no seed had a biome running into the crash";
}

TEST_F(BiomesWholeRunTest, TheSameSeedGivesTheSameBiomeSequence) {
    const RecordedRun first = PlayRecorded(assets, 21, 150, analytics);
    const RecordedRun second = PlayRecorded(assets, 21, 150, analytics);
    ASSERT_FALSE(first.biomes.empty());
    EXPECT_EQ(first.biomes, second.biomes);
    const RecordedRun other = PlayRecorded(assets, 22, 150, analytics);
    EXPECT_NE(first.biomes, other.biomes);
}

}  // namespace
