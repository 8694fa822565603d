// The ordinary walls' handler: points, cleaning, biome ageing and creation, experience, statistics, the
// near-miss flag and combo, and refilling the track.
#include <gtest/gtest.h>

#include "walls/WallHandlersFixture.h"

namespace {

using namespace QuilloTest;

using CommonWallEventsHandlerTest = WallHandlersFixture;

// Seeding the combo makes the final zero meaningful, since a fresh run would read zero anyway. The
// checks cover one plain pass: one point, ten experience, no wall removed.
TEST_F(CommonWallEventsHandlerTest, APassWithoutANearMissScoresAndResetsTheCombo) {
    statistics->IncreaseSoCloseCombo();
    // Indices in WallAt are positions in the container while these numbers are the walls' own
    // points, so the two drift apart once old walls are cleaned away.
    ASSERT_EQ(WallPoints(), (std::vector<int>{1, 2, 3, 4, 5}));
    Fire(WallAt(0).PassWallTriggerCollider());
    EndFrame();

    EXPECT_EQ(points->Points(), 1);
    EXPECT_EQ(WallPoints(), (std::vector<int>{1, 2, 3, 4, 5})) << "the first pass cleans nothing";
    EXPECT_EQ(statistics->PassedWallsStatistics().Count, 1);
    EXPECT_EQ(statistics->PassedWallsStatistics().Reward, 10);
    EXPECT_EQ(statistics->SoCloseStatistics().Count, 0);
    EXPECT_EQ(statistics->SoCloseCombo(), 0);
    EXPECT_EQ(statistics->EarnedExperience(), 10);
}

// A near miss only raises a flag and plays its effects. The pass of the same wall turns that flag
// into a payment and a longer combo, then clears it.
TEST_F(CommonWallEventsHandlerTest, ANearMissPaysAtThePassAndGrowsTheCombo) {
    FlyThrough(WallAt(0));
    FlyThrough(WallAt(1));
    // Index 1 again, yet wall 3: passing wall 2 dropped wall 1, so the container starts at 2 and
    // the next wall ahead sits at index 1.
    Walls::Wall& third = WallAt(1);
    ASSERT_EQ(third.Point(), 3);
    NearMiss(third);
    EXPECT_TRUE(commonHandler->WasSoClose());
    EXPECT_EQ(soCloseSound->PlayCount(), 1);
    EXPECT_EQ(Rings(third), 1);
    EXPECT_EQ(soCloseText->FlashCount(), 1);
    EXPECT_EQ(statistics->SoCloseStatistics().Count, 0) << "paid only at the pass";

    Fire(third.PassWallTriggerCollider());
    EndFrame();
    EXPECT_FALSE(commonHandler->WasSoClose());
    EXPECT_EQ(points->Points(), 3);
    EXPECT_EQ(WallPoints().front(), 3) << "the walls older than the passed one went";
    EXPECT_EQ(statistics->PassedWallsStatistics().Count, 3);
    // Two passes at 10 and a third at 30 make 50. The near-miss reward of 7 is booked separately,
    // and together they give the 57 of earned experience below.
    EXPECT_EQ(statistics->PassedWallsStatistics().Reward, 10 + 10 + 30);
    EXPECT_EQ(statistics->SoCloseStatistics().Count, 1);
    EXPECT_EQ(statistics->SoCloseStatistics().Reward, 7);
    EXPECT_EQ(statistics->SoCloseCombo(), 1);
    EXPECT_EQ(statistics->MaxComboStatistic().Count, 1);
    EXPECT_EQ(statistics->EarnedExperience(), 57);
}

// Sound, ring and text run per trigger, but the handler remembers a flag and not a number, so the
// pass finds one near miss to pay however often it was raised.
TEST_F(CommonWallEventsHandlerTest, TwoNearMissesAtOneWallShowTwiceButPayOnce) {
    Walls::Wall& first = WallAt(0);
    NearMiss(first);
    NearMiss(first);
    EXPECT_EQ(soCloseSound->PlayCount(), 2);
    EXPECT_EQ(Rings(first), 2);
    EXPECT_EQ(soCloseText->FlashCount(), 2);
    Fire(first.PassWallTriggerCollider());
    EXPECT_EQ(statistics->SoCloseStatistics().Count, 1);
    EXPECT_EQ(statistics->SoCloseStatistics().Reward, 5);
    EXPECT_EQ(statistics->SoCloseCombo(), 1);
}

// The flag lives in the handler and is cleared by a pass, so neither the end of a run nor the
// destruction of the walls resets it. The first pass of the next run pays for it, although that
// wall itself had no near miss.
TEST_F(CommonWallEventsHandlerTest, ANearMissNeverPassedCountsAtTheNextPassTheHandlerSees) {
    NearMiss(WallAt(0));
    // The run ends at that wall and a new one begins; the handler object lives on.
    statistics->HandleEnd();
    walls->HandleDestroy();
    forms->HandleDestroy();
    EndFrame();
    statistics->HandleStart();
    forms->Initialize({Forms::InternalForms::Cube});
    // The numbering starts again at 1, which shows that these are new walls and not leftovers of
    // the ended run.
    ASSERT_EQ(WallPoints(), (std::vector<int>{1, 2, 3, 4, 5}));

    Fire(WallAt(0).PassWallTriggerCollider());
    EXPECT_EQ(statistics->SoCloseStatistics().Count, 1);
    EXPECT_EQ(statistics->SoCloseCombo(), 1);
    EXPECT_FALSE(commonHandler->WasSoClose());
}

// The order inside FlyThrough matters here: the pass comes first and ages existing biomes, then
// the after volume creates a biome and refills the track.
TEST_F(CommonWallEventsHandlerTest, TheAfterVolumeCreatesABiomeThatLaterPassesAgeAndRefillsTheTrack) {
    FlyThrough(WallAt(0));
    EXPECT_EQ(biomeLog, (std::vector<std::string>{"enable biome"}));
    EXPECT_EQ(BiomeAge(), 0) << "created after the pass";
    FlyThrough(WallAt(1));
    EXPECT_EQ(BiomeAge(), 1);
    // The pass of wall 2 removed wall 1, and its after volume brought the track back to five walls
    // by adding wall 6.
    EXPECT_EQ(WallPoints(), (std::vector<int>{2, 3, 4, 5, 6}));
    // Index 4 is wall 6. Walls stand 20 apart and wall 6 is at 6 * 20 = 120.
    EXPECT_EQ(WallAt(4).GetTransform().Position().z, 120.0f);
}

// The handler is a local that outlives the scene it was initialized with, so its links into that
// scene must turn into nothing when the scene goes, without being called on destroyed objects.
TEST(CommonWallEventsHandlerSceneTest, AHandlerLeftPointingAtAGoneSceneDoesNothingUntilPointedAtTheNext) {
    using namespace Quillo;
    Walls::Handlers::CommonWallEventsHandler handler;
    // Builds a scene with just a points counter and a registry that refers to it, handing both
    // back through the reference parameters. The other registry references stay unset, so the pass
    // must also cope without them.
    const auto makeScene = [](Session::SessionPointsCounter*& points, SessionContainers::ObjectsInScene*& registry) {
        auto scene = std::make_unique<Engine::Scene>();
        scene->Load([&](Engine::Scene& s) {
            points = &s.CreateObject("Points").AddComponent<Session::SessionPointsCounter>();
            registry = &s.CreateObject("ObjectsInScene").AddComponent<SessionContainers::ObjectsInScene>();
            SessionContainers::ObjectsInScene::References references;
            references.sessionPointsCounter = points;
            registry->SetReferences(references);
        });
        return scene;
    };
    Session::SessionPointsCounter* oldPoints = nullptr;
    SessionContainers::ObjectsInScene* oldRegistry = nullptr;
    auto oldScene = makeScene(oldPoints, oldRegistry);
    handler.Initialize(*oldRegistry);
    // From here oldPoints and oldRegistry dangle and must not be used. Only the handler still has
    // something to do with the old scene.
    oldScene.reset();

    Session::SessionPointsCounter* points = nullptr;
    SessionContainers::ObjectsInScene* registry = nullptr;
    auto scene = makeScene(points, registry);
    const auto wallTemplate = MakeRingCountingWallTemplate();
    Walls::Wall& wall = scene->Instantiate(wallTemplate, nullptr, {0.0f, 0.0f, 20.0f});
    // Activation connects the handler to the wall's volumes independently of Initialize, so the
    // trigger below reaches a handler whose scene is gone.
    handler.Activate(wall);
    wall.PassWallTriggerCollider()->Trigger();
    EXPECT_EQ(points->Points(), 0);

    // Only the registry is replaced. The connection made by Activate still holds, so activating
    // again is unnecessary, and the total of 1 shows that the earlier trigger was not made up for
    // later.
    handler.Initialize(*registry);
    wall.PassWallTriggerCollider()->Trigger();
    EXPECT_EQ(points->Points(), 1);
}

}  // namespace
