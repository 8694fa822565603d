// The save file's bytes: what a save writes, what a load accepts, and what it sets aside.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "repository/SaveDataJson.h"
#include "repository/SaveFileFixture.h"
#include "repository/ScopedTimeZone.h"

namespace Quillo::Tests {
namespace {

using Forms::InternalForms;
using Repository::DailyMissionModelList;
using Repository::InternalFormsList;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// Checks the JSON text of data.dat in both directions. Some tests fill a store, save it and
// compare the text byte by byte; others put hand-written text in the fixture's directory, load it,
// and then look at the store's values, the names left in the directory and the captured log.
// Damage to the text as a whole moves the file to a broken copy and leaves the store at its
// defaults, while a bad mission date costs just that date. Dates are written in local time, so a
// test that compares written dates has to hold a ScopedTimeZone while it saves.
constexpr const char* NewYork = "EST5EDT,M3.2.0,M11.1.0";

class SaveDataFile : public SaveFileFixture {};

TEST_F(SaveDataFile, SaveWritesTheExactTextAndLoadingItGivesTheSameValues) {
    // Has to live through the save below: ReloadDate is written with the local offset, so the
    // expected text would otherwise depend on the machine's zone.
    const ScopedTimeZone zone(NewYork);
    {
        auto store = Load();
        store.SetLevel(3);
        store.SetExperience(40);
        store.SetRecordPoints(17);
        store.SetAttemptNumber(9);
        // The second date carries a fraction of 2'500'000 units of 100 ns, a quarter of a second,
        // which comes out as ".25". 06:30 UTC on this day is 01:30 at -05:00, half an hour before
        // the zone switches to summer time.
        store.SetDailyMissionModels(std::make_shared<DailyMissionModelList>(DailyMissionModelList{
            Mission(InternalForms::Cone, 5, 18, "Pass 18 <form>CONE</form> walls"),
            Mission(InternalForms::TorusKnot, 20, 20, "Pass 20 <form>TORUS KNOT</form> walls",
                    Utc(2024, 3, 10, 6, 30, 0, 2'500'000)),
        }));
        store.SetPickedInternalForms(std::make_shared<InternalFormsList>(
            InternalFormsList{InternalForms::Cube, InternalForms::Cone, InternalForms::Sphere, InternalForms::TorusKnot,
                              InternalForms::Star, InternalForms::Shape50}));
        // A successful save also clears the changed mark, which the setters above had set.
        ASSERT_TRUE(store.SaveInFile());
        EXPECT_FALSE(store.OldSavesInFile());
    }

    // Compared as one string, so member order, the missing white space and the final line feed are
    // all part of the format. Forms are written as numbers. The reward is ten times TotalCount, 18
    // giving 180 and 20 giving 200, and 20 of 20 makes IsCompleted true.
    EXPECT_EQ(dir.Read("data.dat"),
              R"({"Level":3,"Experience":40,"RecordPoints":17,"DailyMissionModels":[)"
              R"({"Type":0,"InternalForm":2,"CompleteCount":5,"Description":"Pass 18 <form>CONE</form> walls",)"
              R"("RewardExperienceValue":180,"TotalCount":18,"IsCompleted":false,"ReloadDate":null},)"
              R"({"Type":0,"InternalForm":13,"CompleteCount":20,"Description":"Pass 20 <form>TORUS KNOT</form> walls",)"
              R"("RewardExperienceValue":200,"TotalCount":20,"IsCompleted":true,)"
              R"("ReloadDate":"2024-03-10T01:30:00.25-05:00"}],)"
              R"("PickedInternalForms":[1,2,3,13,26,32],"AttemptNumber":9})"
              "\n");

    const auto loaded = Load();
    EXPECT_EQ(loaded.Level(), 3);
    EXPECT_EQ(loaded.Experience(), 40);
    EXPECT_EQ(loaded.RecordPoints(), 17);
    EXPECT_EQ(loaded.AttemptNumber(), 9);
    EXPECT_FALSE(loaded.OldSavesInFile());
    // Asserted, not just expected, because the next line dereferences the pointer.
    ASSERT_TRUE(loaded.PickedInternalForms());
    EXPECT_THAT(*loaded.PickedInternalForms(),
                ElementsAre(InternalForms::Cube, InternalForms::Cone, InternalForms::Sphere, InternalForms::TorusKnot,
                            InternalForms::Star, InternalForms::Shape50));
    ASSERT_TRUE(loaded.DailyMissionModels());
    ASSERT_THAT(*loaded.DailyMissionModels(), SizeIs(2));
    // Dereferenced twice, once for the shared pointer to the list and once for the one in it, so
    // that the missions are compared by value; the pointers themselves differ after a load.
    EXPECT_EQ(*(*loaded.DailyMissionModels())[0],
              *Mission(InternalForms::Cone, 5, 18, "Pass 18 <form>CONE</form> walls"));
    EXPECT_EQ(*(*loaded.DailyMissionModels())[1],
              *Mission(InternalForms::TorusKnot, 20, 20, "Pass 20 <form>TORUS KNOT</form> walls",
                       Utc(2024, 3, 10, 6, 30, 0, 2'500'000)));
    // The save file is the sole entry: neither a temporary file nor a broken copy stays behind
    // after a clean round trip.
    EXPECT_THAT(dir.Names(), ElementsAre("data.dat"));
    EXPECT_THAT(log, IsEmpty());
}

// The two states have to stay distinct in the file, since a loaded null list gives a null pointer
// and a loaded empty array gives a pointer to an empty list.
TEST_F(SaveDataFile, NoListIsWrittenAsNullAndAnEmptyListAsAnEmptyArray) {
    auto store = Load();
    // Saves a store on which no setter was called: a direct save writes the file even without the
    // changed mark.
    ASSERT_TRUE(store.SaveInFile());
    EXPECT_EQ(dir.Read("data.dat"),
              "{\"Level\":0,\"Experience\":0,\"RecordPoints\":0,\"DailyMissionModels\":null,"
              "\"PickedInternalForms\":null,\"AttemptNumber\":0}\n");

    store.SetDailyMissionModels(std::make_shared<DailyMissionModelList>());
    store.SetPickedInternalForms(std::make_shared<InternalFormsList>());
    ASSERT_TRUE(store.SaveInFile());
    EXPECT_EQ(dir.Read("data.dat"),
              "{\"Level\":0,\"Experience\":0,\"RecordPoints\":0,\"DailyMissionModels\":[],"
              "\"PickedInternalForms\":[],\"AttemptNumber\":0}\n");
    const auto loaded = Load();
    ASSERT_TRUE(loaded.DailyMissionModels());
    EXPECT_THAT(*loaded.DailyMissionModels(), IsEmpty());
    ASSERT_TRUE(loaded.PickedInternalForms());
    EXPECT_THAT(*loaded.PickedInternalForms(), IsEmpty());
}

TEST_F(SaveDataFile, TextsAreEscapedAndEveryValueIsWrittenInItsJsonForm) {
    const ScopedTimeZone zone(NewYork);
    // Only CompleteCount is set, so the output shows how unset members look: form, description and
    // date become null and the counts 0. With -1 of 0 the mission does not count as completed.
    auto noForm = std::make_shared<Model>();
    noForm->SetCompleteCount(-1);
    auto list = std::make_shared<DailyMissionModelList>(DailyMissionModelList{
        Mission(InternalForms::Cone, 2147483647, 2147483647,
                "quote \" backslash \\ slash / tab \t line \n bell \x07 del \x7f", Utc(2024, 7, 1, 12, 0, 0)),
        nullptr,  // no record: left out
        Mission(InternalForms::Star, 0, 3, "caf\xC3\xA9 <form>\xE2\x98\x85</form> broken \xFF\xC3 end"),
        noForm,
    });
    // The lowest int is built by subtraction because 2147483648 does not fit an int, so a minus
    // sign before it would give a wider type, which the test does not want to pass.
    const Repository::SaveData data(-2147483647 - 1, 0, 2147483647, list,
                                    std::make_shared<InternalFormsList>(InternalFormsList{InternalForms::Cube}), -5);
    // Quote, backslash and control characters are escaped, while the slash, DEL and valid UTF-8
    // stay as they are. The invalid bytes FF and C3 each become one U+FFFD, EF BF BD. The reward
    // for 2147483647 walls stops at the int maximum instead of overflowing. Ordinary literals are
    // spliced in where a real byte is needed, since raw strings do not process \x. In July the
    // offset is -04:00, and a whole second gets no fraction.
    EXPECT_EQ(Repository::SaveDataJson::Write(data),
              R"({"Level":-2147483648,"Experience":0,"RecordPoints":2147483647,"DailyMissionModels":[)"
              R"({"Type":0,"InternalForm":2,"CompleteCount":2147483647,)"
              R"("Description":"quote \" backslash \\ slash / tab \t line \n bell \u0007 del )"
              "\x7f"
              R"(","RewardExperienceValue":2147483647,"TotalCount":2147483647,"IsCompleted":true,)"
              R"("ReloadDate":"2024-07-01T08:00:00-04:00"},)"
              R"({"Type":0,"InternalForm":26,"CompleteCount":0,"Description":")"
              "caf\xC3\xA9 <form>\xE2\x98\x85</form> broken \xEF\xBF\xBD\xEF\xBF\xBD end"
              R"(","RewardExperienceValue":30,"TotalCount":3,"IsCompleted":false,"ReloadDate":null},)"
              R"({"Type":0,"InternalForm":null,"CompleteCount":-1,"Description":null,"RewardExperienceValue":0,)"
              R"("TotalCount":0,"IsCompleted":false,"ReloadDate":null}],"PickedInternalForms":[1],"AttemptNumber":-5})"
              "\n");
}

struct LoadCase {
    const char* name;
    std::string text;
    bool setAside;  // false: the file stays exactly as it was
    // Expected after the load; 0 for files that are set aside, whatever number their text holds.
    int level;
    int attemptNumber;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter. Without
// it the object would be shown as raw bytes.
void PrintTo(const LoadCase& c, std::ostream* out) { *out << c.name; }

class SaveDataLoad : public SaveFileFixture, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(SaveDataLoad, KeepsOrSetsAsideTheFile) {
    const LoadCase& c = GetParam();
    dir.Write("data.dat", c.text);
    const auto store = Load();

    EXPECT_EQ(store.Level(), c.level);
    EXPECT_EQ(store.AttemptNumber(), c.attemptNumber);
    // Loading does not count as a change, even when the file was set aside, so there is nothing to
    // save yet.
    EXPECT_FALSE(store.OldSavesInFile());
    // A damaged file is taken in no part: CutOff holds a readable Level of 7, yet the store must
    // show 0. The copy has to match the original byte for byte, so that the progress in it could
    // still be recovered by hand.
    if (c.setAside) {
        EXPECT_EQ(store.Experience(), 0);
        EXPECT_EQ(store.DailyMissionModels(), nullptr);
        EXPECT_EQ(store.PickedInternalForms(), nullptr);
        EXPECT_FALSE(dir.Exists("data.dat"));
        ASSERT_THAT(BrokenCopies(), SizeIs(1));
        EXPECT_EQ(dir.Read(BrokenCopies()[0]), c.text);
        EXPECT_THAT(log, SizeIs(1));
    } else {
        EXPECT_EQ(dir.Read("data.dat"), c.text);
        EXPECT_THAT(BrokenCopies(), IsEmpty());
        EXPECT_THAT(log, IsEmpty());
    }
}

// An empty or blank file and a bare null count as a save without values, not as damage. Unknown
// members are skipped, but a known member of the wrong type rejects the whole file. 2147483648 is
// one more than an int holds, and in the last text C3 announces a second UTF-8 byte that 28, an
// opening parenthesis, cannot be. The lambda turns each name into part of the test's name, so
// names must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Texts, SaveDataLoad,
    ::testing::Values(
        LoadCase{"NullLiteral", "null", false, 0, 0}, LoadCase{"EmptyObject", "{}", false, 0, 0},
        LoadCase{"EmptyFile", "", false, 0, 0}, LoadCase{"OnlyWhiteSpace", " \r\n\t", false, 0, 0},
        LoadCase{"ByteOrderMarkAndWhiteSpace", "\xEF\xBB\xBF \n{\"Level\":4,\"AttemptNumber\":1} \r\n", false, 4, 1},
        LoadCase{"AnyOrderAndUnknownMembers",
                 R"({"AttemptNumber":2,"OldVersionField":{"a":[1,{"b":null}]},"Level":7,"Coins":5})", false, 7, 2},
        LoadCase{"CutOff", R"({"Level":7,"Experience":)", true, 0, 0},
        LoadCase{"CutOffInsideAMission", R"({"Level":7,"DailyMissionModels":[{"Type":0,"Descr)", true, 0, 0},
        LoadCase{"NotJson", "level=7", true, 0, 0},
        LoadCase{"TextAfterTheObject", R"({"Level":1}{"Level":2})", true, 0, 0},
        LoadCase{"TopLevelArray", "[1,2]", true, 0, 0}, LoadCase{"IntegerAsText", R"({"Level":"7"})", true, 0, 0},
        LoadCase{"IntegerAsFraction", R"({"Level":3.5})", true, 0, 0},
        LoadCase{"IntegerAsNull", R"({"Level":null})", true, 0, 0},
        LoadCase{"IntegerBeyond32Bits", R"({"Level":2147483648})", true, 0, 0},
        LoadCase{"MissionsNotAnArray", R"({"DailyMissionModels":{}})", true, 0, 0},
        LoadCase{"FormAsName", R"({"PickedInternalForms":[1,"Cube"]})", true, 0, 0},
        LoadCase{"InvalidUtf8", "{\"DailyMissionModels\":[{\"Description\":\"\xC3\x28\"}]}", true, 0, 0}),
    [](const ::testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });

TEST_F(SaveDataFile, MissionMembersReadAsTheirEmptyValuesAndIsCompletedIsDerived) {
    const ScopedTimeZone zone(NewYork);
    // The first mission claims to be completed at 1 of 5, so a reader that trusted the stored
    // IsCompleted would be caught below. The third leaves out most members and adds an unknown
    // one.
    dir.Write("data.dat", R"({"DailyMissionModels":[)"
                          R"({"Type":0,"InternalForm":null,"CompleteCount":1,"Description":null,)"
                          R"("TotalCount":5,"IsCompleted":true},)"
                          R"(null,)"
                          R"({"InternalForm":4,"ReloadDate":"2024-03-10T06:30:00Z","Extra":[1]}]})");
    const auto store = Load();
    ASSERT_TRUE(store.DailyMissionModels());
    const auto& missions = *store.DailyMissionModels();
    ASSERT_THAT(missions, SizeIs(2));  // the null entry holds no mission

    EXPECT_EQ(missions[0]->InternalForm(), std::nullopt);
    EXPECT_EQ(missions[0]->Description(), std::nullopt);
    EXPECT_FALSE(missions[0]->IsCompleted());

    // A fresh model with just the two stored members set: every member missing from the text must
    // equal the model's own default, and Extra must leave no trace.
    Model expected;
    expected.SetInternalForm(InternalForms::Torus);
    expected.SetReloadDate(Utc(2024, 3, 10, 6, 30, 0));
    EXPECT_EQ(*missions[1], expected);
    EXPECT_TRUE(missions[1]->IsCompleted());  // 0 of 0

    // The moment written back is the same, in local time with its offset.
    auto rewrite = Load();
    ASSERT_TRUE(rewrite.SaveInFile());
    EXPECT_THAT(dir.Read("data.dat"), ::testing::HasSubstr(R"("ReloadDate":"2024-03-10T01:30:00-05:00")"));
}

// One mission's date costs that mission only: it reads as due, the rest of the file loads, one line says so.
TEST_F(SaveDataFile, AnUnreadableMissionDateCostsOnlyThatDateAndIsToldOnce) {
    // Five kinds of date: null, which is valid and means none; 30 February, which does not exist;
    // an empty string; a number instead of a string; and an ISO week date. The last is readable:
    // day 6 of week 13 in 2026 is Saturday 28 March, and 10:00 at +01:00 is 09:00 UTC.
    const std::string text = R"({"Level":12,"Experience":30,"DailyMissionModels":[)"
                             R"({"InternalForm":1,"CompleteCount":3,"TotalCount":20,"ReloadDate":null},)"
                             R"({"InternalForm":2,"TotalCount":20,"ReloadDate":"2026-02-30T10:00:00+01:00"},)"
                             R"({"InternalForm":3,"TotalCount":20,"ReloadDate":""},)"
                             R"({"InternalForm":4,"TotalCount":20,"ReloadDate":20260330},)"
                             R"({"InternalForm":5,"TotalCount":20,"ReloadDate":"2026-W13-6T10:00:00+01:00"}]})";
    dir.Write("data.dat", text);
    const auto store = Load();

    EXPECT_EQ(store.Level(), 12);
    EXPECT_EQ(store.Experience(), 30);
    ASSERT_TRUE(store.DailyMissionModels());
    const auto& missions = *store.DailyMissionModels();
    ASSERT_THAT(missions, SizeIs(5));
    EXPECT_EQ(missions[0]->ReloadDate(), std::nullopt);
    EXPECT_EQ(missions[0]->CompleteCount(), 3);
    // Missions 1 to 3 hold the three bad dates. They get the reader's marker value, and their
    // place in the list is kept.
    for (std::size_t i = 1; i <= 3; ++i)
        EXPECT_EQ(missions[i]->ReloadDate(), Repository::SaveDataJson::UnreadableDate) << i;
    EXPECT_EQ(missions[4]->ReloadDate(), Utc(2026, 3, 28, 9, 0, 0));
    // Loading does not repair the file: the bad dates stay on disk as they were written.
    EXPECT_EQ(dir.Read("data.dat"), text);
    EXPECT_THAT(BrokenCopies(), IsEmpty());
    // One line gives the number of bad dates; the null in the first mission is not counted among
    // them.
    EXPECT_THAT(log, ElementsAre(::testing::HasSubstr("3 daily missions have a ReloadDate that cannot be read")));
}

TEST_F(SaveDataFile, ACutOffFileIsKeptAsideAndTheNextSaveWritesAWholeFile) {
    dir.Write("data.dat", R"({"Level":12,"Experi)");
    auto store = Load();
    // Saves to the same path the damaged file had. Had the load left it there, this save would
    // have replaced the only copy of the old progress.
    store.SetLevel(2);
    ASSERT_TRUE(store.SaveInFile());

    EXPECT_EQ(Load().Level(), 2);
    ASSERT_THAT(BrokenCopies(), SizeIs(1));
    EXPECT_EQ(dir.Read(BrokenCopies()[0]), R"({"Level":12,"Experi)");
}

TEST_F(SaveDataFile, APathThatIsNoRegularFileIsSetAsideWithoutBlocking) {
    for (const bool pipe : {false, true}) {
        dir.Clear();
        log.clear();
        if (pipe) {
            // Opening a pipe for reading normally blocks until someone opens it for writing, and
            // no one does here. A loader that simply opened the path would hang this test rather
            // than fail it.
            ASSERT_EQ(::mkfifo((dir / "data.dat").c_str(), 0600), 0);
        } else {
            std::filesystem::create_directory(dir / "data.dat");
        }
        auto store = Load();
        EXPECT_EQ(store.Level(), 0);
        EXPECT_THAT(BrokenCopies(), SizeIs(1)) << (pipe ? "pipe" : "directory");
        EXPECT_THAT(log, SizeIs(1));
        // With the odd entry moved out of the way the name is free again, so a save can put a
        // regular file there.
        store.SetLevel(5);
        EXPECT_TRUE(store.SaveInFile());
        EXPECT_EQ(Load().Level(), 5);
    }
}

TEST_F(SaveDataFile, OnlyTheNewestBrokenCopiesAreKept) {
    for (int i = 0; i < 8; ++i) {
        // The closing brace is missing, so each load sets its file aside and frees the name for
        // the next round.
        dir.Write("data.dat", "{\"Level\":" + std::to_string(i));
        Load();
    }
    const auto copies = BrokenCopies();
    // Eight rounds leave five copies, those of rounds 3 to 7. BrokenCopies lists them oldest
    // first, so the front holds level 3 and the back level 7. Copies made in quick succession must
    // still get different names in the right order.
    ASSERT_THAT(copies, SizeIs(5));
    EXPECT_EQ(dir.Read(copies.front()), "{\"Level\":3");
    EXPECT_EQ(dir.Read(copies.back()), "{\"Level\":7");
}

}  // namespace
}  // namespace Quillo::Tests
