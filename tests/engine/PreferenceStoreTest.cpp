// The integer preference store: values, defaults, writing at once and atomically, and damaged files.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "repository/TemporaryDirectory.h"

namespace Quillo::Tests {
namespace {

using Engine::PreferenceStore;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// Drives the preference store against a real file in a temporary directory and checks both the
// answers of the store and the bytes on disk. The fixture redirects the engine's log into a list,
// so tests can also count what was reported. Open gives a new store on the same path each time,
// which stands for the next process reading what an earlier one wrote.
class PreferenceStoreFile : public ::testing::Test {
protected:
    // The sink is set while the last member is initialised, when the list it writes to already
    // exists. The message is a view, so its text is copied into the list.
    PreferenceStoreFile()
        : _previousSink(Engine::Log::SetSink(
              [this](Engine::Log::Level, std::string_view message) { log.emplace_back(message); })) {}
    // Runs before the members are destroyed, so no message can reach a list that is gone.
    ~PreferenceStoreFile() override { Engine::Log::SetSink(_previousSink); }

    PreferenceStore Open() const { return PreferenceStore(dir / "preferences.json"); }

    TemporaryDirectory dir;
    std::vector<std::string> log;

private:
    Engine::Log::Sink _previousSink;
};

TEST_F(PreferenceStoreFile, ValuesAreWrittenAtOnceAndReadBackByTheNextProcess) {
    {
        auto store = Open();
        EXPECT_FALSE(store.HasKey("SOUND_ON"));
        EXPECT_EQ(store.GetInt("SOUND_ON", -1), -1);
        EXPECT_EQ(store.GetInt("SOUND_ON"), 0);
        // Stores the value that a missing key also gives by default. HasKey and the default of -1
        // further down tell the two apart.
        EXPECT_TRUE(store.SetInt("SOUND_ON", 0));
        // Written as a subtraction because 2147483648 does not fit an int, so the plain literal
        // would have a wider type.
        EXPECT_TRUE(store.SetInt("PICKED_WALL_SKIN", -2147483647 - 1));
        EXPECT_TRUE(store.SetInt("PICKED_COLOR_PALLETE", 2147483647));
        EXPECT_TRUE(store.HasKey("SOUND_ON"));
        EXPECT_EQ(store.GetInt("SOUND_ON", -1), 0);
    }
    // Keys come out sorted by name, not in the order they were stored, with no spaces and one
    // newline at the end.
    EXPECT_EQ(dir.Read("preferences.json"),
              "{\"PICKED_COLOR_PALLETE\":2147483647,\"PICKED_WALL_SKIN\":-2147483648,\"SOUND_ON\":0}\n");
    auto reopened = Open();
    EXPECT_EQ(reopened.GetInt("PICKED_WALL_SKIN"), -2147483648);
    EXPECT_EQ(reopened.GetInt("PICKED_COLOR_PALLETE"), 2147483647);

    EXPECT_TRUE(reopened.DeleteKey("SOUND_ON"));
    EXPECT_FALSE(reopened.HasKey("SOUND_ON"));
    // Read by another store while the first is still open, so the deletion must already be on
    // disk.
    EXPECT_FALSE(Open().HasKey("SOUND_ON"));
    // No temporary file may stay behind after the writes.
    EXPECT_THAT(dir.Names(), ElementsAre("preferences.json"));
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(PreferenceStoreFile, StoringTheValuesTheFileAlreadyHoldsLeavesTheFileAlone) {
    // A second name for the file as it stands: a write replaces the file by a new one, which the second
    // name does not follow.
    const auto path = dir / "preferences.json";
    const auto keepName = [&] {
        // Removing a name that does not exist is no error, so the first call works too. Later
        // calls drop the old link, since a link cannot be made over an existing name.
        std::filesystem::remove(dir / "kept");
        std::filesystem::create_hard_link(path, dir / "kept");
    };
    const auto sameFile = [&] { return std::filesystem::equivalent(path, dir / "kept"); };

    auto store = Open();
    // The file has to exist before a link to it can be made, hence the assert.
    ASSERT_TRUE(store.SetInt("PICKED_COLOR_PALLETE", 4));
    keepName();
    EXPECT_TRUE(store.SetInt("PICKED_COLOR_PALLETE", 4));
    // Deleting a key that is not there succeeds without a write.
    EXPECT_TRUE(store.DeleteKey("SOUND_ON"));
    EXPECT_TRUE(sameFile());
    EXPECT_TRUE(store.SetInt("PICKED_COLOR_PALLETE", 5));
    EXPECT_FALSE(sameFile());
    EXPECT_EQ(dir.Read("preferences.json"), "{\"PICKED_COLOR_PALLETE\":5}\n");

    // A store that loaded the file has not written it itself: its first store writes.
    auto reopened = Open();
    keepName();
    EXPECT_TRUE(reopened.SetInt("PICKED_COLOR_PALLETE", 5));
    EXPECT_FALSE(sameFile());
}

TEST_F(PreferenceStoreFile, ADamagedFileIsSetAsideAndOddEntriesAreSkipped) {
    // JSON cut off in the middle. Opening moves it to a name with the broken prefix and logs one
    // message, and the store starts empty.
    dir.Write("preferences.json", "{\"SOUND_ON\":");
    EXPECT_FALSE(Open().HasKey("SOUND_ON"));
    EXPECT_THAT(dir.Names("preferences.json.broken-"), SizeIs(1));
    EXPECT_THAT(log, SizeIs(1));

    dir.Write("preferences.json",
              R"({"SOUND_ON":0,"BIG":4294967296,"FRACTION":1.5,"NEGATIVE":-3,"ON":true,"LIST":[1],"NONE":null})");
    const auto store = Open();
    EXPECT_EQ(store.GetInt("SOUND_ON", -1), 0);
    EXPECT_EQ(store.GetInt("NEGATIVE"), -3);
    // Values that are not whole numbers in the range of an int count as missing instead of being
    // converted. BIG is 2 to the power of 32, which would become 0 if cut to 32 bits.
    for (const char* odd : {"BIG", "FRACTION", "ON", "LIST", "NONE"}) EXPECT_FALSE(store.HasKey(odd)) << odd;
}

TEST_F(PreferenceStoreFile, KeyNamesSitBesideTheIntegersAndEachKindAnswersOnlyForItself) {
    {
        auto store = Open();
        EXPECT_TRUE(store.SetInt("SOUND_ON", 1));
        EXPECT_TRUE(store.SetString("KEY_PAUSE", "q"));
        // Two characters, a quote and a backslash, both of which JSON has to escape.
        EXPECT_TRUE(store.SetString("KEY_CONFIRM", "\"\\"));
        EXPECT_EQ(store.GetString("KEY_PAUSE"), "q");
        // Asking for the wrong kind gives the caller's default, as for a missing key; 1 is not
        // turned into text.
        EXPECT_EQ(store.GetString("SOUND_ON", "none"), "none");
        EXPECT_EQ(store.GetInt("KEY_PAUSE", -1), -1);
        // A set replaces a value of the other kind.
        EXPECT_TRUE(store.SetInt("KEY_CONFIRM", 7));
        EXPECT_EQ(store.GetString("KEY_CONFIRM", "none"), "none");
        EXPECT_TRUE(store.SetString("KEY_CONFIRM", "\"\\"));
    }
    EXPECT_EQ(dir.Read("preferences.json"), R"({"KEY_CONFIRM":"\"\\","KEY_PAUSE":"q","SOUND_ON":1})"
                                            "\n");
    const auto reopened = Open();
    EXPECT_EQ(reopened.GetString("KEY_CONFIRM"), "\"\\");
    EXPECT_EQ(reopened.GetString("KEY_PAUSE"), "q");
    EXPECT_EQ(reopened.GetInt("SOUND_ON"), 1);
    EXPECT_THAT(dir.Names(), ElementsAre("preferences.json"));
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(PreferenceStoreFile, AFailedWriteKeepsTheValueAndTheNextChangeWritesEverything) {
    // A plain file where the store needs a directory makes its writes fail.
    dir.Write("blocked", "");
    PreferenceStore store(dir / "blocked" / "preferences.json");
    EXPECT_FALSE(store.SetInt("SOUND_ON", 0));
    EXPECT_FALSE(store.SetInt("PICKED_WALL_SKIN", 3));
    EXPECT_EQ(store.GetInt("SOUND_ON", -1), 0);
    // Two failed writes leave a single message in the log.
    EXPECT_THAT(log, SizeIs(1));

    std::filesystem::remove(dir / "blocked");
    // With the obstacle gone the store creates the directory itself and writes all three values,
    // including the two whose own writes failed.
    EXPECT_TRUE(store.SetInt("PICKED_COLOR_PALLETE", 4));
    const PreferenceStore reopened(dir / "blocked" / "preferences.json");
    EXPECT_EQ(reopened.GetInt("SOUND_ON", -1), 0);
    EXPECT_EQ(reopened.GetInt("PICKED_WALL_SKIN"), 3);
    EXPECT_EQ(reopened.GetInt("PICKED_COLOR_PALLETE"), 4);
}

}  // namespace
}  // namespace Quillo::Tests
