// The timed save: on the game clock, only when the store is marked changed, retried after a failure.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/Scene.h"
#include "repository/SaveDataRepeater.h"
#include "repository/SaveFileFixture.h"

namespace Quillo::Tests {
namespace {

using Repository::DailyMissionModelList;
using Repository::SaveDataRepository;
using ::testing::HasSubstr;

constexpr float Frame = 1.0f / 60.0f;

class SaveDataTimedSave : public SaveFileFixture {
protected:
    // Makes a store over directory, then loads a scene holding the repeater that writes it.
    SaveDataRepository& Start(const std::filesystem::path& directory) {
        _store = std::make_unique<SaveDataRepository>(directory);
        scene.Load([this](Engine::Scene& s) {
            s.CreateObject("Repeater").AddComponent<Helpers::SaveDataRepeater>().SetSaveDataRepository(_store.get());
        });
        return *_store;
    }
    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / Frame + 0.5f); ++i) scene.Tick(Frame);
    }
    // The timed save only hands the store to its writer; these wait for the writer before looking at the file.
    void Settle() const { _store->WaitForWriter(); }
    int SavedLevel() const {
        Settle();
        return SaveDataRepository(dir.Path()).Level();
    }
    bool Saved() const {
        Settle();
        return dir.Exists("data.dat");
    }

    std::unique_ptr<SaveDataRepository> _store;
    Engine::Scene scene;
};

TEST_F(SaveDataTimedSave, SavesAtTheFirstTickAfterAChangeAndNotDuringAPause) {
    auto& store = Start(dir.Path());
    store.SetLevel(1);
    Seconds(0.15f);
    EXPECT_FALSE(Saved());
    Seconds(0.1f);
    EXPECT_EQ(SavedLevel(), 1);
    EXPECT_FALSE(store.OldSavesInFile());

    scene.GetTime().SetTimeScale(0.0f);
    store.SetLevel(2);
    Seconds(2.0f);
    EXPECT_EQ(SavedLevel(), 1);
    EXPECT_TRUE(store.OldSavesInFile());

    scene.GetTime().SetTimeScale(1.0f);
    Seconds(0.25f);
    EXPECT_EQ(SavedLevel(), 2);
}

TEST_F(SaveDataTimedSave, AnUnchangedStoreIsNotWrittenAndRecordProgressWaitsForTheNextChange) {
    auto& store = Start(dir.Path());
    const auto mission = Mission(Forms::InternalForms::Cone, 0, 10, "Pass 10 <form>CONE</form> walls");
    store.SetDailyMissionModels(std::make_shared<DailyMissionModelList>(DailyMissionModelList{mission}));
    Seconds(0.25f);
    ASSERT_TRUE(Saved());

    std::filesystem::remove(dir / "data.dat");
    mission->SetCompleteCount(4);
    Seconds(1.0f);
    EXPECT_FALSE(Saved());

    store.SetAttemptNumber(1);
    Seconds(0.25f);
    Settle();
    EXPECT_THAT(dir.Read("data.dat"), HasSubstr(R"("CompleteCount":4)"));
}

TEST_F(SaveDataTimedSave, AFailedTimedSaveIsTriedAgainAtTheNextTick) {
    dir.Write("blocked", "");
    auto& store = Start(dir / "blocked");
    store.SetExperience(12);
    Seconds(1.0f);
    Settle();
    EXPECT_TRUE(store.OldSavesInFile());

    std::filesystem::remove(dir / "blocked");
    Seconds(0.25f);
    Settle();
    EXPECT_FALSE(store.OldSavesInFile());
    EXPECT_EQ(SaveDataRepository(dir / "blocked").Experience(), 12);
}

}  // namespace
}  // namespace Quillo::Tests
