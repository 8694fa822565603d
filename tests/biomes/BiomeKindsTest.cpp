// The three biome kinds: the wall gap given back exactly, the camera view and its return, the shake with pause.
#include <gtest/gtest.h>

#include <array>

#include "biomes/BiomesFixture.h"
#include "biomes/ChangeCameraViewBiome.h"
#include "biomes/DecreaseWallDistanceBiome.h"
#include "biomes/ShakeCameraBiome.h"

namespace {

using namespace QuilloTest;

// Runs the real biome kinds against the fixture's spawner, camera animator, shaker and pause
// controller, and checks what they leave behind as well as what they do. KindTemplate wraps a
// kind's settings into a template, Load hands it to the creator, and Create starts it and returns
// it as its concrete type. PassWall then ages it until it ends. Settings begin with the shared
// part, which is shortest span, longest span, appearance points and weight, followed by the kind's
// own table keyed by points.
template <class TBiome>
Biomes::Core::BiomeTemplate KindTemplate(typename TBiome::Settings settings, BiomeTypes type) {
    // The factory captures the settings by value, as it is called long after this function has
    // returned, and builds a new object from them for each biome.
    return Biomes::Core::BiomeTemplate(
        "kind",
        [settings] {
            auto root = std::make_unique<Engine::GameObject>("Kind");
            root->AddComponent<TBiome>(settings);
            return root;
        },
        type, settings.biome);
}

struct BiomeKindsTest : BiomesFixture {
    template <class TBiome>
    TBiome& Create() {
        // The cast gives null both when nothing was created and when the biome is of another kind,
        // so the check below covers both.
        auto* biome = dynamic_cast<TBiome*>(TryCreate());
        EXPECT_NE(biome, nullptr);
        return *biome;
    }
};

TEST_F(BiomeKindsTest, AGapBiomeWhoseSpanEndsBeforeItIsEnabledGivesTheGapBackAtTheMthPassAndLivesToThreePlusM) {
    // With a span of 2 and a delay of 3, the span's last pass comes before the enabling pass. The
    // biome shortens the gap from its creation, so it has to give it back although it was never
    // enabled.
    AddTemplate(KindTemplate<Biomes::DecreaseWallDistanceBiome>({{2, 2, 0, 40}, {{0, 1.5f}, {10, 4.0f}}},
                                                                BiomeTypes::DecreaseWallDistance));
    Load();
    // 12 points select the entry from 10 on, so the gap goes from 20 to 20 - 4 = 16.
    SetPoints(12);
    auto& biome = Create<Biomes::DecreaseWallDistanceBiome>();
    EXPECT_EQ(biome.DecreaseDistance(), 4.0f) << "the amount at the points of creation";
    EXPECT_EQ(spawner->DistanceBetweenWalls(), 16.0f);
    PassWall();
    EXPECT_EQ(spawner->DistanceBetweenWalls(), 16.0f);
    PassWall();
    EXPECT_EQ(spawner->DistanceBetweenWalls(), 20.0f) << "given back at the 2nd pass, before enabling at the 3rd";
    EXPECT_EQ(biome.Offset(), 0.0f);
    // The Ref turns false once the biome is destroyed, so it can be asked after the 5th pass, when
    // the plain reference must no longer be used.
    const Engine::Ref<Biomes::Core::Biome> alive(&biome);
    // The biome outlives its effect: the gap is back since pass 2, but the object stays through
    // passes 3 and 4 and ends at 3 + 2 = 5.
    for (int pass = 3; pass <= 4; ++pass) {
        PassWall();
        ASSERT_TRUE(alive) << "pass " << pass;
    }
    PassWall();
    EXPECT_FALSE(alive) << "ends at the 5th pass";
    EXPECT_EQ(spawner->DistanceBetweenWalls(), 20.0f) << "and gives nothing back twice";
}

TEST_F(BiomeKindsTest, AGapBiomeEndedEarlyGivesTheGapBackOnce) {
    AddTemplate(KindTemplate<Biomes::DecreaseWallDistanceBiome>({{6, 6, 0, 40}, {{0, 2.5f}}},
                                                                BiomeTypes::DecreaseWallDistance));
    Load();
    Create<Biomes::DecreaseWallDistanceBiome>();
    PassWall();
    EXPECT_EQ(spawner->DistanceBetweenWalls(), 17.5f);
    // After one pass of a span of 6 the gap is still shortened, so ending the biome must return
    // the 2.5 itself. The frame has to end before that shows.
    active->RemoveAllBiomes();
    scene.Tick(0.0f);
    EXPECT_EQ(spawner->DistanceBetweenWalls(), 20.0f);
    EXPECT_TRUE(scene.FindAll<Biomes::Core::Biome>().empty());
}

// The table's cut, a gap biome and the switch-form wall's one-shot offset change the gap in every order; amounts
// that floats cannot hold exactly would leave a residue if each change were added to and taken from one sum.
TEST_F(BiomeKindsTest, TheGapReturnsExactlyToTheTablesValueWhenSeveralChangesOverlap) {
    AddTemplate(KindTemplate<Biomes::DecreaseWallDistanceBiome>({{1, 1, 0, 40}, {{0, 0.7f}, {3, 1.3f}}},
                                                                BiomeTypes::DecreaseWallDistance));
    Load();
    auto table = spawner->AddDistanceShare(-0.1f);  // the gap table's first step
    // The expected value is computed with the same float addition instead of being written as
    // 19.9, so that an exact comparison is possible.
    const float tableGap = 20.0f + -0.1f;
    ASSERT_EQ(spawner->DistanceBetweenWalls(), tableGap);

    for (int round = 0; round < 20; ++round) {
        auto& biome = Create<Biomes::DecreaseWallDistanceBiome>();
        // Three changes now overlap: the table's share, the biome's share and this one-shot
        // offset.
        spawner->OffsetDistanceForNextWall(0.3f);
        const float step = -std::array<float, 4>{3.3f, 4.45f, 6.1f, 1.7f}[static_cast<std::size_t>(round % 4)];
        spawner->SetDistanceShare(table, step);  // a new table step while the biome runs
        // The biome's amount, 0.7 or from 3 points on 1.3, and the one-shot 0.3 do not cancel each
        // other, so the gap must differ from the table's value here.
        EXPECT_NE(spawner->DistanceBetweenWalls(), 20.0f + step);
        // With a span of 1 the biome gives the gap back at pass 1 and is gone after pass 3 + 1 =
        // 4. The loop stops when no biome object is left, and the limit of 5 keeps it finite.
        for (int pass = 0; pass < 5 && scene.FindAll<Biomes::Core::Biome>().size() == 1; ++pass) PassWall();
        (void)biome;
        spawner->Spawn();  // no template: spawns nothing, but the one-shot stays until a wall is spawned
        // Only nearly equal is asked here, since adding the share and the 0.3 in another order may
        // round differently.
        EXPECT_FLOAT_EQ(spawner->DistanceBetweenWalls(), 20.0f + step + 0.3f);
        // The opposite offset brings the one-shot back to exactly 0, so the next check can demand
        // the table's value without a residue, and the next round starts clean.
        spawner->OffsetDistanceForNextWall(-0.3f);
        EXPECT_EQ(spawner->DistanceBetweenWalls(), 20.0f + step) << "round " << round;
    }
    spawner->RemoveDistanceShare(&table);
    EXPECT_EQ(spawner->DistanceBetweenWalls(), 20.0f);
}

TEST_F(BiomeKindsTest, ACameraViewBiomeMovesTheRestingCameraToOneOfItsViewsAndBackWhenItEnds) {
    using Cameras::TrackingCameraPositions;
    AddTemplate(KindTemplate<Biomes::ChangeCameraViewBiome>(
        {{1, 1, 0, 40},
         {{0, {TrackingCameraPositions::FlyUp}},
          {5, {TrackingCameraPositions::ToTopView, TrackingCameraPositions::ToLeftSide}}}},
        BiomeTypes::ChangeCameraView));
    Load();
    Create<Biomes::ChangeCameraViewBiome>();
    EXPECT_EQ(animator->triggers, (std::vector<std::string>{"FlyUp"}));
    // The test moves the animator into its states by hand, giving the state's name and its tag.
    // "From" marks a view away from rest, from which the ending biome must send the camera back.
    animator->Enter("FlyUp", "From");
    PassWall();
    EXPECT_EQ(animator->triggers, (std::vector<std::string>{"FlyUp", "ReturnToDefault"}));

    // The camera is put back to rest, as a biome plays its view at once only when it finds the
    // camera resting.
    animator->Enter("Default", "Default");
    SetPoints(5);
    std::set<std::string> views;
    for (int i = 0; i < 40; ++i) {
        // Drops the triggers of the round before, so that the single one left is the view chosen
        // for this biome.
        animator->triggers.clear();
        Create<Biomes::ChangeCameraViewBiome>();
        ASSERT_EQ(animator->triggers.size(), 1u);
        views.insert(animator->triggers.front());
        PassWall();
    }
    EXPECT_EQ(views, (std::set<std::string>{"ToTopView", "ToLeftSide"}));
}

TEST_F(BiomeKindsTest, ACameraViewBiomeCreatedWhileTheCameraIsInAnotherViewWaitsAndStillSendsItBack) {
    AddTemplate(KindTemplate<Biomes::ChangeCameraViewBiome>(
        {{2, 2, 0, 40}, {{0, {Cameras::TrackingCameraPositions::LeftDownCorner}}}}, BiomeTypes::ChangeCameraView));
    Load();
    // The camera already stands in a view that this biome did not start, so the biome has to hold
    // its own view back.
    animator->Enter("ToRightSide", "From");
    Create<Biomes::ChangeCameraViewBiome>();
    scene.Tick(0.1f);
    EXPECT_TRUE(animator->triggers.empty());
    PassWall();
    PassWall();
    // At the end of the span of 2 the camera is sent back even though this biome never played a
    // view.
    EXPECT_EQ(animator->triggers, (std::vector<std::string>{"ReturnToDefault"}));
    // Its life is over: the camera coming to rest afterwards gets no view from it.
    animator->Enter("Default", "Default");
    scene.Tick(0.1f);
    EXPECT_EQ(animator->triggers, (std::vector<std::string>{"ReturnToDefault"}));
}

TEST_F(BiomeKindsTest, ACameraViewBiomeCreatedWhileTheCameraReturnsPlaysItsViewOnceTheCameraRests) {
    AddTemplate(KindTemplate<Biomes::ChangeCameraViewBiome>(
        {{3, 3, 0, 40}, {{0, {Cameras::TrackingCameraPositions::LeftDownCorner}}}}, BiomeTypes::ChangeCameraView));
    Load();
    // The missing tag means neither rest nor a view, so the biome waits through this state too.
    animator->Enter("ReturnFlyUp", "");  // on its way back from an earlier view: untagged
    Create<Biomes::ChangeCameraViewBiome>();
    scene.Tick(0.1f);
    EXPECT_TRUE(animator->triggers.empty());
    PassWall();
    animator->Enter("Default", "Default");
    scene.Tick(0.1f);
    // The second tick would show a repeated trigger, because the animator still reports the
    // resting state.
    scene.Tick(0.1f);
    EXPECT_EQ(animator->triggers, (std::vector<std::string>{"ToLeftDownCorner"})) << "played once";
    animator->Enter("LeftDownCorner", "From");
    // One pass went by while waiting, so these two complete the span of 3: waiting does not
    // prolong the biome's life.
    PassWall();
    PassWall();
    EXPECT_EQ(animator->triggers, (std::vector<std::string>{"ToLeftDownCorner", "ReturnToDefault"}));
}

TEST_F(BiomeKindsTest, TheShakeStopsOnPauseRestartsOnResumeWithTheSameStrengthAndIgnoresPausesAfterItEnds) {
    AddTemplate(KindTemplate<Biomes::ShakeCameraBiome>({{2, 2, 0, 40}, {{0, {0.2f, 2.0f}}, {3, {0.4f, 6.0f}}}},
                                                       BiomeTypes::ShakeCamera));
    Load();
    // 3 points select the second entry, with power 0.4 and speed 6. The values differ from the
    // first entry's, so a restart with the wrong strength would show.
    SetPoints(3);
    Create<Biomes::ShakeCameraBiome>();
    EXPECT_TRUE(shaker->IsShaking());
    EXPECT_EQ(shaker->ShakePower(), 0.4f);
    EXPECT_EQ(shaker->Speed(), 6.0f);

    scene.Tick(0.1f);
    // The position is kept to tell a stop from a reset: during the pause the camera stays
    // displaced and does not jump back.
    const glm::vec3 moved = shaker->GetTransform().LocalPosition();
    EXPECT_GT(glm::length(moved), 0.0f);
    pause->Pause();
    EXPECT_FALSE(shaker->IsShaking());
    scene.Tick(0.1f);
    EXPECT_EQ(shaker->GetTransform().LocalPosition(), moved) << "stopped where it stood";
    pause->Resume();
    EXPECT_TRUE(shaker->IsShaking());
    EXPECT_EQ(shaker->ShakePower(), 0.4f);
    EXPECT_EQ(shaker->Speed(), 6.0f);

    PassWall();
    PassWall();
    EXPECT_FALSE(shaker->IsShaking()) << "the biome ended";
    // The ended biome must have left both events, or a later resume would start a shake that
    // nothing stops.
    EXPECT_FALSE(pause->OnPauseOn.HasSubscribers());
    EXPECT_FALSE(pause->OnPauseOff.HasSubscribers());
    pause->Resume();
    EXPECT_FALSE(shaker->IsShaking());
}

}  // namespace
