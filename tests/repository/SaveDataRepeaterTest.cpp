// The timed save: on the game clock, only when the store is marked changed, retried after a failure.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/AtomicFile.h"
#include "repository/SaveDataJson.h"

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
    SaveDataRepository& Start(const std::filesystem::path& directory,
                              Engine::BackgroundFileWriter::WriteFunction write = &Engine::AtomicFile::Write) {
        _store = std::make_unique<SaveDataRepository>(directory, std::move(write));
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

// A disk that takes as long as the test says: write n waits until n writes are let through.
struct GatedDisk {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::string> texts;  // every text the writer began to write
    std::size_t letThrough = 0;

    Engine::BackgroundFileWriter::WriteFunction Write() {
        return [this](const std::filesystem::path& path, std::string_view text) {
            std::unique_lock lock(mutex);
            texts.emplace_back(text);
            const std::size_t number = texts.size();
            changed.notify_all();
            changed.wait(lock, [&] { return letThrough >= number; });
            return Engine::AtomicFile::Write(path, text);
        };
    }
    void LetThrough(std::size_t count) {
        const std::lock_guard lock(mutex);
        letThrough = count;
        changed.notify_all();
    }
    // The level of the text the writer began as write number (from 1), once it has begun.
    int BegunLevel(std::size_t number) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return texts.size() >= number; });
        return Repository::SaveDataJson::Read(texts[number - 1])->Level();
    }
};

TEST_F(SaveDataTimedSave, NothingIsEncodedWhileTheWriterIsBusyAndTheNewestIsWrittenAsSoonAsItIsIdle) {
    GatedDisk disk;
    auto& store = Start(dir.Path(), disk.Write());
    store.SetLevel(1);
    Seconds(0.25f);
    EXPECT_EQ(store.EncodeCount(), 1u);
    EXPECT_EQ(disk.BegunLevel(1), 1);

    // A change on every frame for a second while the disk holds the first write: no snapshot is made for it.
    int level = 1;
    for (int frame = 0; frame < 60; ++frame) {
        store.SetLevel(++level);
        scene.Tick(Frame);
    }
    EXPECT_EQ(store.EncodeCount(), 1u);
    EXPECT_FALSE(store.WriterIdle());

    // The first frame after the write is done encodes the newest progress: what a kill can lose stays what
    // changed since the last write began, as when every tick encoded.
    disk.LetThrough(1);
    _store->WaitForWriter();
    scene.Tick(Frame);
    EXPECT_EQ(store.EncodeCount(), 2u);
    EXPECT_EQ(disk.BegunLevel(2), level);
    disk.LetThrough(2);
    EXPECT_EQ(SavedLevel(), level);
    EXPECT_FALSE(store.OldSavesInFile());
}

}  // namespace
}  // namespace Quillo::Tests
