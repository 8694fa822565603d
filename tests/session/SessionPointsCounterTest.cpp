// The run's points, the record kept at the run's end, and the reset when the run is destroyed.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Scene.h"
#include "progression/TestSaveStore.h"
#include "session/SessionPointsCounter.h"

namespace {

using Quillo::Session::SessionPointsCounter;

struct SessionPointsCounterTest : ::testing::Test {
    TestSaveStore saveStore;
    Quillo::Engine::Scene scene;
    SessionPointsCounter* counter = nullptr;
    std::vector<int> heard;

    SessionPointsCounterTest() {
        scene.Load([&](Quillo::Engine::Scene& s) {
            counter = &s.CreateObject("Points").AddComponent<SessionPointsCounter>();
            counter->SetSaveDataRepository(&saveStore.Store());
        });
        // The points are read inside the callback, so the list holds what a listener sees at the
        // moment of each change. Anything raised during loading is not heard.
        counter->OnPointsChange.Subscribe([this] { heard.push_back(counter->Points()); });
    }
    void Pass(int walls) {
        for (int i = 0; i < walls; ++i) counter->AddPoints();
    }
};

TEST_F(SessionPointsCounterTest, TheRecordIsReplacedOnlyByMorePoints) {
    struct Case {
        int record;
        int points;
        int expectedRecord;
    };
    // Equal points leave the record as it is, and one more replaces it. A run without points keeps
    // a record of 0.
    for (const Case c : {Case{5, 5, 5}, Case{5, 6, 6}, Case{7, 3, 7}, Case{0, 0, 0}}) {
        SCOPED_TRACE(::testing::Message() << "record " << c.record << ", points " << c.points);
        saveStore.Store().SetRecordPoints(c.record);
        // The cases share one counter, so the points of the last case must go first. Otherwise the
        // second case would end on 5 + 6 = 11.
        counter->HandleDestroy();
        Pass(c.points);
        counter->HandleEnd();
        EXPECT_EQ(saveStore.Store().RecordPoints(), c.expectedRecord);
        EXPECT_EQ(counter->Points(), c.points) << "the points stay until the run is destroyed";
    }
}

TEST_F(SessionPointsCounterTest, DestroyingTheRunAnnouncesPointsAlreadyBackAtZero) {
    Pass(3);
    // Forgets the changes from the three passes, leaving the reset's announcement alone in the
    // list.
    heard.clear();
    counter->HandleDestroy();
    EXPECT_EQ(counter->Points(), 0);
    // Announcing before the reset would have recorded 3, and announcing twice would have added a
    // second entry.
    EXPECT_EQ(heard, std::vector<int>{0});
}

TEST_F(SessionPointsCounterTest, WithAnAwardOfTwoEveryPassAddsTwoWithOneChange) {
    EXPECT_EQ(counter->PointsAward(), 1);
    counter->SetPointsAward(2);
    Pass(3);
    // Adding the award one point at a time would have been heard as 1 to 6.
    EXPECT_EQ(heard, (std::vector<int>{2, 4, 6}));
}

}  // namespace
