// The store's state: its defaults, the changed mark, shared lists, failed saves and the process-wide store.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "engine/DataPaths.h"
#include "repository/SaveFileFixture.h"

namespace Quillo::Tests {
namespace {

using Forms::InternalForms;
using Repository::DailyMissionModelList;
using Repository::InternalFormsList;
using Repository::SaveDataRepository;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

class SaveDataStore : public SaveFileFixture {};

TEST_F(SaveDataStore, AFreshInstallStartsFromTheDefaultsAndWritesNothing) {
    const auto store = Load();
    EXPECT_EQ(store.Level(), 0);
    EXPECT_EQ(store.Experience(), 0);
    EXPECT_EQ(store.RecordPoints(), 0);
    EXPECT_EQ(store.AttemptNumber(), 0);
    EXPECT_EQ(store.DailyMissionModels(), nullptr);
    EXPECT_EQ(store.PickedInternalForms(), nullptr);
    EXPECT_FALSE(store.OldSavesInFile());
    EXPECT_EQ(store.SaveFilePath(), dir / "data.dat");
    EXPECT_THAT(dir.Names(), IsEmpty());
}

TEST_F(SaveDataStore, EverySetterMarksTheStoreChangedEvenWithTheSameValue) {
    const std::vector<std::pair<const char*, std::function<void(SaveDataRepository&)>>> setters = {
        {"Level", [](SaveDataRepository& s) { s.SetLevel(s.Level()); }},
        {"Experience", [](SaveDataRepository& s) { s.SetExperience(s.Experience()); }},
        {"RecordPoints", [](SaveDataRepository& s) { s.SetRecordPoints(s.RecordPoints()); }},
        {"AttemptNumber", [](SaveDataRepository& s) { s.SetAttemptNumber(s.AttemptNumber()); }},
        {"DailyMissionModels", [](SaveDataRepository& s) { s.SetDailyMissionModels(s.DailyMissionModels()); }},
        {"PickedInternalForms", [](SaveDataRepository& s) { s.SetPickedInternalForms(s.PickedInternalForms()); }},
    };
    auto store = Load();
    for (const auto& [name, set] : setters) {
        ASSERT_TRUE(store.SaveInFile());
        ASSERT_FALSE(store.OldSavesInFile());
        set(store);
        EXPECT_TRUE(store.OldSavesInFile()) << name;
    }
}

TEST_F(SaveDataStore, ListsAreSharedSoRecordChangesReachTheNextSaveWithoutMarkingIt) {
    auto store = Load();
    const auto mission = Mission(InternalForms::Cube, 0, 3, "Pass 3 <form>CUBE</form> walls");
    const auto missions = std::make_shared<DailyMissionModelList>(DailyMissionModelList{mission});
    const auto forms = std::make_shared<InternalFormsList>(InternalFormsList{InternalForms::Cube});
    store.SetDailyMissionModels(missions);
    store.SetPickedInternalForms(forms);
    EXPECT_EQ(store.DailyMissionModels(), missions);
    EXPECT_EQ(store.PickedInternalForms(), forms);
    ASSERT_TRUE(store.SaveInFile());

    mission->SetCompleteCount(2);
    forms->push_back(InternalForms::Star);
    EXPECT_FALSE(store.OldSavesInFile());
    EXPECT_EQ((*Load().DailyMissionModels())[0]->CompleteCount(), 0);

    store.SetAttemptNumber(1);
    ASSERT_TRUE(store.SaveInFile());
    const auto loaded = Load();
    EXPECT_EQ((*loaded.DailyMissionModels())[0]->CompleteCount(), 2);
    EXPECT_THAT(*loaded.PickedInternalForms(), ElementsAre(InternalForms::Cube, InternalForms::Star));
}

TEST_F(SaveDataStore, AFailedSaveIsReportedKeepsTheMarkAndLogsOnceUntilASaveSucceeds) {
    // A regular file where the data directory should be: no one, not even root, can write below it.
    dir.Write("blocked", "");
    SaveDataRepository store(dir / "blocked");
    store.SetLevel(4);
    EXPECT_FALSE(store.SaveInFile());
    EXPECT_FALSE(store.SaveInFile());
    EXPECT_TRUE(store.OldSavesInFile());
    EXPECT_THAT(log, SizeIs(1));
    EXPECT_EQ(dir.Read("blocked"), "");

    std::filesystem::remove(dir / "blocked");
    EXPECT_TRUE(store.SaveInFile());
    EXPECT_FALSE(store.OldSavesInFile());
    EXPECT_EQ(SaveDataRepository(dir / "blocked").Level(), 4);

    std::filesystem::remove_all(dir / "blocked");
    dir.Write("blocked", "");
    store.SetLevel(5);
    EXPECT_FALSE(store.SaveInFile());
    EXPECT_THAT(log, SizeIs(2));  // a new run of failures is logged again
}

TEST_F(SaveDataStore, SavingCreatesAMissingDirectoryAndLoadingClearsInterruptedSaves) {
    SaveDataRepository store(dir / "new" / "quillo");
    store.SetRecordPoints(30);
    ASSERT_TRUE(store.SaveInFile());
    EXPECT_EQ(SaveDataRepository(dir / "new" / "quillo").RecordPoints(), 30);

    dir.Write("data.dat.tmp-a1B2c3", "{\"Level\":");
    dir.Write("data.dat.tmp-unrelated-name", "x");
    Load();
    EXPECT_THAT(dir.Names("data.dat"), ElementsAre("data.dat.tmp-unrelated-name"));
}

TEST_F(SaveDataStore, TheProcessWideStoreIsLoadedOnceFromItsDirectory) {
    dir.Write("data.dat", R"({"Level":6})");
    auto& store = SaveDataRepository::ResetInstance(dir.Path());
    EXPECT_EQ(&SaveDataRepository::Instance(), &store);
    EXPECT_EQ(store.Level(), 6);

    dir.Write("data.dat", R"({"Level":8})");
    EXPECT_EQ(SaveDataRepository::Instance().Level(), 6);  // not reloaded on later uses
    SaveDataRepository::ResetInstance(Engine::DataPaths::Current().DataDirectory());
}

}  // namespace
}  // namespace Quillo::Tests
