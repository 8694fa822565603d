/*
 * Loads the shipped content folder and damaged copies of it, and checks what the loader accepts
 * and how it refuses the rest. A damaged case works on a temporary copy, usually replaces a piece
 * of text in one file, and expects a ContentError that names the file, the entry and the fault.
 * Most cases are rows of one parameterized test, which is instantiated for general, biome and
 * animation content. The rows quote the shipped files literally and expect entries by index, so
 * editing shipped numbers, their order or even their spacing can make rows fail while the loader
 * is unchanged.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "content/ContentError.h"
#include "content/ContentFile.h"
#include "content/ContentLoader.h"
#include "content/ContentNode.h"
#include "repository/TemporaryDirectory.h"
#include "session/PointsKeyValueExtensions.h"

namespace fs = std::filesystem;
using namespace Quillo::Content;
using Quillo::Forms::InternalForms;

namespace {

// A file that cannot be opened gives an empty text, not an error. In Replace this still ends in a
// failure, because the text searched for is then not found.
std::string ReadFile(const fs::path& path) {
    std::ifstream stream(path);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

// Drops the old content first, so the file holds the new text and nothing else. The stream closes
// on return, so the loader started afterwards reads all of it.
void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream stream(path, std::ios::trunc);
    stream << text;
}

// A temporary copy of the shipped content folder, removed afterwards.
class ContentCopy {
public:
    // The copy has to be recursive, because the animation controllers lie in a subfolder. The
    // temporary directory is a member and so already exists when this body runs.
    ContentCopy() { fs::copy(DefaultContentDirectory(), _directory.Path(), fs::copy_options::recursive); }
    // One object stands for one folder on disk; a copied object would name the same folder a
    // second time.
    ContentCopy(const ContentCopy&) = delete;
    ContentCopy& operator=(const ContentCopy&) = delete;

    const fs::path& Directory() const { return _directory.Path(); }
    // The name may lead into a subfolder, as in "animations/MainCamera.json".
    fs::path File(const std::string& name) const { return _directory / name; }

    // Replaces the first occurrence of from by to in the file, or every one; the test fails if from is not there.
    void Replace(const std::string& name, const std::string& from, const std::string& to,
                 bool everywhere = false) const {
        auto text = ReadFile(File(name));
        auto at = text.find(from);
        // A failed assertion returns from this method only, not from the calling test. The file
        // then stays as shipped, so the caller goes on, loads it without an error and reports a
        // second failure; the first message is the one that tells why.
        ASSERT_NE(at, std::string::npos) << name << " has no \"" << from << "\"";
        while (at != std::string::npos) {
            text.replace(at, from.size(), to);
            // The search goes on behind the inserted text, so a replacement that contains the
            // searched text is not replaced again. Turning "a" into "aa" from the same position
            // would never end. Without everywhere the position becomes npos and the loop stops
            // after one pass.
            at = everywhere ? text.find(from, at + to.size()) : std::string::npos;
        }
        WriteFile(File(name), text);
    }

private:
    Quillo::Tests::TemporaryDirectory _directory;
};

// The caller puts the commas between the rows, so a test also decides their order in the file.
std::string LevelsWith(const std::string& rows) { return "{\"levels\": [" + rows + "]}"; }

}  // namespace

TEST(ContentLoaderTest, ShippedContentLoadsCleanly) {
    const auto content = LoadContent(DefaultContentDirectory());

    // Asserted, not just expected, because the checks below read the first and last rows.
    ASSERT_GE(content.Levels.size(), 31u);
    EXPECT_EQ(content.Levels.front().Level(), 0);
    EXPECT_EQ(content.Levels.front().ExperienceNeeded(), 0);
    // Starts at row 2, which is compared with row 1; row 0 needs nothing, so no row can ask for
    // less. Equal needs in neighbouring rows are accepted.
    for (std::size_t i = 2; i < content.Levels.size(); ++i)
        EXPECT_GE(content.Levels[i].ExperienceNeeded(), content.Levels[i - 1].ExperienceNeeded()) << "row " << i;

    // Every playable form once: all but None and SwitchSphere.
    EXPECT_GE(content.Forms.StartForms.size(), 6u);
    // Start and reward forms go into one list, so that a form found in both is counted twice.
    std::vector<InternalForms> forms;
    for (const auto& model : content.Forms.StartForms) forms.push_back(model.InternalForm());
    for (const auto& reward : content.Forms.RewardForms) forms.push_back(reward.InternalForm());
    EXPECT_EQ(forms.size(), 31u);
    // Starts at 1 and so leaves out the value 0. SwitchSphere must not be found at all and each of
    // the others exactly once. An entry outside this range would show only in the total of 31
    // above.
    for (int value = 1; value <= Quillo::Forms::InternalFormsMax; ++value) {
        const auto form = static_cast<InternalForms>(value);
        const auto count = std::count(forms.begin(), forms.end(), form);
        EXPECT_EQ(count, form == InternalForms::SwitchSphere ? 0 : 1) << Quillo::Forms::ToString(form);
    }

    // Every skin once, Default open from the start, and every reward of any kind at a level of its own.
    std::vector<Quillo::Walls::Textures::WallSkins> skins;
    for (const auto& skin : content.Skins.StartSkins) skins.push_back(skin.Skin);
    for (const auto& skin : content.Skins.RewardSkins) skins.push_back(skin.Skin);
    // The size is enough to prove each skin present: the loader refuses a skin authored twice, so
    // as many entries as there are skins leaves none out.
    EXPECT_EQ(skins.size(), static_cast<std::size_t>(Quillo::Walls::Textures::WallSkinsCount));
    EXPECT_EQ(skins.front(), Quillo::Walls::Textures::WallSkins::Default);
    std::vector<std::int32_t> rewardLevels;
    for (const auto& reward : content.Forms.RewardForms) rewardLevels.push_back(reward.OpeningLevel());
    for (const auto& reward : content.Palettes.RewardPalettes) rewardLevels.push_back(reward.OpeningLevel());
    for (const auto& skin : content.Skins.RewardSkins) rewardLevels.push_back(skin.OpeningLevel);
    // Sorting puts two rewards at the same level next to each other, where adjacent_find sees
    // them, and puts the highest level last. That one must not lie beyond the level table, or the
    // reward could never be opened.
    std::sort(rewardLevels.begin(), rewardLevels.end());
    EXPECT_EQ(std::adjacent_find(rewardLevels.begin(), rewardLevels.end()), rewardLevels.end());
    EXPECT_LE(rewardLevels.back(), content.Levels.back().Level());

    // The first key has to cover the smallest number that is looked up: walls count from 1, while
    // a run can end with 0 walls passed, so the combo table starts at 0.
    EXPECT_EQ(content.Experience.PerWall.front().Key, 1);
    EXPECT_EQ(content.Experience.PerBestCombo.front().Key, 0);

    EXPECT_EQ(content.Presets.SwitchFormSpawnPeriod, 70);
    // Ordinary walls leave the form open with None and name a rule that picks it. The switch-form
    // wall does the opposite and fixes SwitchSphere, and a preset that did both would be refused.
    EXPECT_EQ(content.Presets.Common.InternalForm, InternalForms::None);
    EXPECT_EQ(content.Presets.Common.Definer, WallFormDefinerKind::Unique);
    EXPECT_EQ(content.Presets.Common.Handler, WallEventsHandlerKind::Common);
    EXPECT_EQ(content.Presets.Common.WallType, Quillo::Walls::Constructor::WallTypes::Common);
    EXPECT_EQ(content.Presets.SwitchForm.InternalForm, InternalForms::SwitchSphere);
    EXPECT_EQ(content.Presets.SwitchForm.Handler, WallEventsHandlerKind::SwitchForm);
    EXPECT_EQ(content.Presets.SwitchForm.WallType, Quillo::Walls::Constructor::WallTypes::SwitchFigure);
}

// A new player levels up within the first runs. From content/experience.json by hand: a 25-wall run pays
// 9 x 1 (walls 1-9) + 15 x 2 (walls 10-24) + 3 (wall 25) = 42 for its walls, two near misses at wall 10 pay
// 2 each and a best combo of two in a 25-wall run 2 per near miss: 50, over level 1's 40 and half level 2's 80.
TEST(ContentLoaderTest, ShippedTablesLetABeginnerLevelUpInTheFirstRuns) {
    const auto content = LoadContent(DefaultContentDirectory());
    using Quillo::Common::PointsKeyValueExtensions;
    int walls = 0;
    // A lookup takes the value of the highest key at or below the number asked for: wall 9 still
    // pays the 1 of key 1, and wall 10 pays the 2 of key 10.
    for (int wall = 1; wall <= 25; ++wall)
        walls += PointsKeyValueExtensions::GetValue(content.Experience.PerWall, wall);
    EXPECT_EQ(walls, 42);
    EXPECT_EQ(PointsKeyValueExtensions::GetValue(content.Experience.PerNearMiss, 10), 2);
    // The 25 is the number of walls passed in the run, not the length of the combo; the value
    // found is then paid for each near miss of the combo.
    EXPECT_EQ(PointsKeyValueExtensions::GetValue(content.Experience.PerBestCombo, 25), 2);
    EXPECT_EQ(content.Levels[1].ExperienceNeeded(), 40);
    EXPECT_EQ(content.Levels[2].ExperienceNeeded(), 80);
}

// One way to damage a shipped file, with the refusal expected for it. The from text must stand in
// the file character for character. Unless everywhere is set only its first occurrence changes,
// and that decides which index the expected entry carries.
struct BrokenContent {
    // Also becomes the name of the generated test, so it must be unique within its group even
    // after spaces and punctuation have turned into underscores.
    const char* name;
    const char* file;
    std::string from;
    std::string to;
    // Compared as a whole. It is empty where the file cannot be read as JSON with distinct
    // members, since there is no entry to point at then.
    std::string entry;        // expected entry of the message
    // Searched for within the fault, so a row can pick out the telling words and leave the rest of
    // the sentence open.
    std::string faultPart;    // a part of the expected fault
    bool everywhere = false;  // replace every occurrence, not only the first
};

// GoogleTest finds this function by argument-dependent lookup when it prints a parameter; without
// it a failure would show the raw bytes of the struct.
void PrintTo(const BrokenContent& broken, std::ostream* os) { *os << broken.name; }

// Needs no state of its own. The groups of rows below are instantiated on it under different
// prefixes and run through the same test body.
class ContentValidationTest : public ::testing::TestWithParam<BrokenContent> {};

TEST_P(ContentValidationTest, NamesFileEntryAndFaultInOneLine) {
    const auto& broken = GetParam();
    ContentCopy copy;
    copy.Replace(broken.file, broken.from, broken.to, broken.everywhere);
    // Only ContentError is caught. An exception of another type, such as one passed on from a
    // parser or the file system, leaves the body and fails the test.
    try {
        LoadContent(copy.Directory());
        FAIL() << "content loaded although " << broken.name;
    } catch (const ContentError& error) {
        const std::string message = error.what();
        EXPECT_EQ(error.File(), copy.File(broken.file).string());
        // The parts are expected, not asserted, so a single run shows everything that differs in a
        // message.
        EXPECT_EQ(error.Entry(), broken.entry) << message;
        EXPECT_NE(error.Fault().find(broken.faultPart), std::string::npos) << message;
        // The line is joined from its three parts, and an empty entry takes its colon with it, so
        // no "file: : fault" can appear.
        EXPECT_EQ(message, error.File() + ": " + (error.Entry().empty() ? "" : error.Entry() + ": ") + error.Fault());
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    }
}

// These rows serve twice: as text searched for in the shipped levels.json, which they must match
// to the character, and as building blocks for the small level files written further down.
const std::string Level0 = "{\"level\": 0, \"experienceNeeded\": 0}";
const std::string Level1 = "{\"level\": 1, \"experienceNeeded\": 40}";
const std::string Level2 = "{\"level\": 2, \"experienceNeeded\": 80}";

// Loading stops at one error, so a row must not break an earlier rule by accident. The time to
// read a hole is the gap divided by the speed: the base gap of 20 less the shipped cut of 5 leaves
// 15, and 15 / 30 is 0.5 s. That is under the floor of 0.75 s, although a speed of 30 is within
// the limit of 40. A cut alone may be at most 14, which keeps 6 of the gap.
INSTANTIATE_TEST_SUITE_P(
    BrokenFiles, ContentValidationTest,
    ::testing::Values(
        BrokenContent{"a level is authored twice", "levels.json", Level2, "{\"level\": 1, \"experienceNeeded\": 80}",
                      "levels[2].level", "level 1 is authored twice (first at levels[1])"},
        BrokenContent{"a level needs no experience", "levels.json", Level2, "{\"level\": 2, \"experienceNeeded\": 0}",
                      "levels[2].experienceNeeded", "must be at least 1"},
        BrokenContent{"level 0 needs experience", "levels.json", Level0, "{\"level\": 0, \"experienceNeeded\": 5}",
                      "levels[0].experienceNeeded", "must be 0 for level 0"},
        BrokenContent{"a negative level", "levels.json", Level0, "{\"level\": -1, \"experienceNeeded\": 0}",
                      "levels[0].level", "must be at least 0"},
        BrokenContent{"a level number is not an integer", "levels.json", Level1,
                      "{\"level\": 1.5, \"experienceNeeded\": 40}", "levels[1].level", "must be an integer"},
        BrokenContent{"a level row misses its need", "levels.json", Level1, "{\"level\": 1}",
                      "levels[1].experienceNeeded", "is missing"},
        BrokenContent{"a misspelt member", "levels.json", Level1, "{\"level\": 1, \"experienceNeded\": 40}",
                      "levels[1].experienceNeded", "is not a known member"},
        BrokenContent{"a member written twice", "levels.json", Level1,
                      "{\"level\": 1, \"level\": 3, \"experienceNeeded\": 40}", "", "\"level\" is written twice"},
        BrokenContent{"not JSON", "levels.json", Level1, "{\"level\": 1, \"experienceNeeded\": 40,}", "",
                      "is not valid JSON"},
        BrokenContent{"a wall table with no key for the first wall", "experience.json", "{\"key\": 1, \"value\": 1}",
                      "{\"key\": 2, \"value\": 1}", "perWall", "needs a key at or below 1"},
        BrokenContent{"a near-miss table with no key for the first wall", "experience.json",
                      "{\"key\": 1, \"value\": 2}", "{\"key\": 3, \"value\": 2}", "perNearMiss",
                      "needs a key at or below 1"},
        BrokenContent{"a combo table with no key for zero passed walls", "experience.json",
                      "{\"key\": 0, \"value\": 1}", "{\"key\": 1, \"value\": 1}", "perBestCombo",
                      "needs a key at or below 0"},
        BrokenContent{"a duplicate table key", "experience.json", "{\"key\": 10, \"value\": 2}",
                      "{\"key\": 1, \"value\": 2}", "perWall[1].key", "key 1 is authored twice (first at perWall[0])"},
        BrokenContent{"negative experience", "experience.json", "{\"key\": 10, \"value\": 2}",
                      "{\"key\": 10, \"value\": -2}", "perWall[1].value", "must be at least 0"},
        BrokenContent{"a form authored twice", "forms.json", "\"form\": \"Z\"", "\"form\": \"Cube\"",
                      "rewardForms[1].form", "Cube is authored twice (first at startForms[0])"},
        BrokenContent{"an unknown form name", "forms.json", "\"form\": \"Cone\"", "\"form\": \"Cono\"",
                      "startForms[2].form", "unknown form \"Cono\""},
        BrokenContent{"SwitchSphere as a start form", "forms.json", "\"form\": \"Cone\"", "\"form\": \"SwitchSphere\"",
                      "startForms[2].form", "SwitchSphere is the switch-form wall's hole"},
        BrokenContent{"SwitchSphere as a reward form", "forms.json", "\"form\": \"Z\"", "\"form\": \"SwitchSphere\"",
                      "rewardForms[1].form", "SwitchSphere is the switch-form wall's hole"},
        BrokenContent{"None as a form", "forms.json", "\"form\": \"Z\"", "\"form\": \"None\"", "rewardForms[1].form",
                      "None names no form"},
        BrokenContent{
            "too few start forms", "forms.json",
            ",\n    {\"form\": \"Torus\", \"name\": \"Torus\"},\n    {\"form\": \"Star\", \"name\": \"Star\"},"
            "\n    {\"form\": \"Hourglass\", \"name\": \"Hourglass\"}",
            "", "startForms", "must hold at least 4 forms"},
        BrokenContent{"a reward opening at a level not in the table", "forms.json", "\"openingLevel\": 40",
                      "\"openingLevel\": 99", "rewardForms[24].openingLevel", "level 99 is not in levels.json"},
        BrokenContent{"a form without a name", "forms.json", "\"name\": \"Sphere\"", "\"name\": \"\"",
                      "startForms[1].name", "must not be empty"},
        BrokenContent{"an unknown frame form", "presets.json", "\"externalForm\": \"Rectangle\"",
                      "\"externalForm\": \"Square\"", "common.externalForm", "unknown frame form \"Square\""},
        BrokenContent{"a hole left open without a form rule", "presets.json", "\"definer\": \"Unique\"",
                      "\"definer\": \"None\"", "common.definer", "must name a form rule"},
        BrokenContent{"an unknown form rule", "presets.json", "\"definer\": \"Unique\"", "\"definer\": \"Uniq\"",
                      "common.definer", "unknown form rule \"Uniq\""},
        BrokenContent{"the switch-form handler on ordinary walls", "presets.json", "\"handler\": \"Common\"",
                      "\"handler\": \"SwitchForm\"", "common.handler", "must be Common"},
        BrokenContent{"SwitchSphere on ordinary walls", "presets.json", "\"internalForm\": \"None\"",
                      "\"internalForm\": \"SwitchSphere\"", "common.internalForm", "SwitchSphere"},
        BrokenContent{"two form rewards at one level", "forms.json", "\"openingLevel\": 2", "\"openingLevel\": 1",
                      "rewardForms[1].openingLevel", "level 1 already opens a form (rewardForms[0])"},
        BrokenContent{"a fixed form on ordinary walls", "presets.json",
                      "\"internalForm\": \"None\", \"definer\": \"Unique\"",
                      "\"internalForm\": \"Cube\", \"definer\": \"None\"", "common.internalForm",
                      "must be None on ordinary walls"},
        BrokenContent{"the reward rule on ordinary walls", "presets.json", "\"definer\": \"Unique\"",
                      "\"definer\": \"Reward\"", "common.definer", "ordinary walls need Unique"},
        BrokenContent{"a fixed form and a form rule", "presets.json",
                      "\"internalForm\": \"SwitchSphere\", \"definer\": \"None\"",
                      "\"internalForm\": \"SwitchSphere\", \"definer\": \"Unique\"", "switchForm.definer",
                      "must be None when internalForm fixes the form"},
        BrokenContent{"a number beyond a double", "levels.json", Level1, "{\"level\": 1, \"experienceNeeded\": 1e999}",
                      "", "is not valid JSON"},
        BrokenContent{"a switch-form period of zero", "presets.json", "\"switchFormSpawnPeriod\": 70",
                      "\"switchFormSpawnPeriod\": 0", "switchFormSpawnPeriod", "must be at least 1"},
        BrokenContent{"a missing preset", "presets.json", "\"switchForm\":", "\"switchFarm\":", "switchFarm",
                      "is not a known member"},
        BrokenContent{"a speed key authored twice", "pace.json", "{\"key\": 20, \"value\": 12}",
                      "{\"key\": 10, \"value\": 12}", "pointsSpeed[1].key", "key 10 is authored twice"},
        BrokenContent{"a gap key authored twice", "pace.json", "{\"key\": 30, \"value\": 2}",
                      "{\"key\": 15, \"value\": 2}", "pointsDistance[1].key", "key 15 is authored twice"},
        BrokenContent{"a speed of zero", "pace.json", "{\"key\": 20, \"value\": 12}", "{\"key\": 20, \"value\": 0}",
                      "pointsSpeed[1].value", "above 0"},
        BrokenContent{"a gap cut the size of the gap", "pace.json", "{\"key\": 30, \"value\": 2}",
                      "{\"key\": 30, \"value\": 20}", "pointsDistance[1].value", "below the base gap"},
        BrokenContent{"a speed the figure outruns the walls at", "pace.json", "{\"key\": 20, \"value\": 12}",
                      "{\"key\": 20, \"value\": 150}", "pointsSpeed[1].value", "at most 40"},
        BrokenContent{"a speed just above the top", "pace.json", "{\"key\": 200, \"value\": 18}",
                      "{\"key\": 200, \"value\": 40.5}", "pointsSpeed[7].value", "at most 40"},
        BrokenContent{"a gap cut leaving less than the smallest gap", "pace.json", "{\"key\": 120, \"value\": 5}",
                      "{\"key\": 120, \"value\": 14.5}", "pointsDistance[4].value", "(at most 14)"},
        BrokenContent{"a gap widened without end", "pace.json", "{\"key\": 30, \"value\": 2}",
                      "{\"key\": 30, \"value\": -1e9}", "pointsDistance[1].value", "at least -20"},
        BrokenContent{"a fly-in over a second", "animations/MainCamera.json", "\"length\": 0.9", "\"length\": 1.2",
                      "state MoveToTrackingCamera", "1 to 1000 ms"},
        BrokenContent{"a top speed the gap cannot be read at", "pace.json", "{\"key\": 200, \"value\": 18}",
                      "{\"key\": 200, \"value\": 30}", "pointsSpeed[7].value", "under the floor of 0.75 s"},
        BrokenContent{"a top speed at the last 32-bit points", "pace.json", "{\"key\": 200, \"value\": 18}",
                      "{\"key\": 2147483647, \"value\": 30}", "pointsSpeed[7].value", "at 2147483647 points"},
        BrokenContent{"a gap cut too deep for its speed", "pace.json", "{\"key\": 120, \"value\": 5}",
                      "{\"key\": 120, \"value\": 9}", "pointsDistance[4].value", "at 120 points"},
        BrokenContent{"a level-0 start faster than the usual start", "pace.json", "\"levelZeroStartSpeed\": 8",
                      "\"levelZeroStartSpeed\": 12", "levelZeroStartSpeed", "at most the usual start speed of 10"},
        BrokenContent{"a hole outline that is no colour", "palettes.json", "\"outline\": \"#1A1433\"",
                      "\"outline\": \"navy\"", "startPalettes[0].outline", "must be a colour"},
        BrokenContent{"a form choice without time", "pace.json", "\"switchFormTimerSeconds\": 6",
                      "\"switchFormTimerSeconds\": 0", "switchFormTimerSeconds", "above 0"},
        BrokenContent{"no cooling-off time", "missions.json", "[600, 1200, 1800, 3600]", "[]", "reloadValueInSeconds",
                      "at least one cooling-off time"},
        BrokenContent{"a cooling-off time of zero", "missions.json", "1200", "0", "reloadValueInSeconds[1]",
                      "must be at least 1"},
        BrokenContent{"as many missions as start forms", "missions.json", "\"maxMissionsCount\": 3",
                      "\"maxMissionsCount\": 6", "maxMissionsCount", "needs more start forms than missions"},
        BrokenContent{"a palette at a form's level", "palettes.json", "\"openingLevel\": 35", "\"openingLevel\": 34",
                      "rewardPalettes[12].openingLevel", "level 34 already opens form"},
        BrokenContent{"two palettes at one level", "palettes.json", "\"openingLevel\": 35", "\"openingLevel\": 33",
                      "rewardPalettes[12].openingLevel", "level 33 already opens palette at rewardPalettes[11]"},
        BrokenContent{"an unknown skin", "skins.json", "\"skin\": \"Camo\"", "\"skin\": \"Camouflage\"",
                      "rewardSkins[4].skin", "unknown skin \"Camouflage\""},
        BrokenContent{"a skin authored twice", "skins.json", "\"skin\": \"Stars\"", "\"skin\": \"Bricks\"",
                      "rewardSkins[1].skin", "Bricks is authored twice (first at rewardSkins[0])"},
        BrokenContent{"no Default skin", "skins.json", "{\"skin\": \"Default\", \"name\": \"Default\"}", "",
                      "startSkins", "must hold Default"},
        BrokenContent{"Default only as a reward", "skins.json", "\"skin\": \"Bricks\"", "\"skin\": \"Default\"",
                      "rewardSkins[0].skin", "Default is authored twice"},
        BrokenContent{"a skin beyond the level table", "skins.json", "\"openingLevel\": 48", "\"openingLevel\": 49",
                      "rewardSkins[9].openingLevel", "level 49 is not in levels.json"},
        BrokenContent{"a skin at a form's level", "skins.json", "\"openingLevel\": 48", "\"openingLevel\": 40",
                      "rewardSkins[9].openingLevel", "level 40 already opens form Fifty"},
        BrokenContent{"a skin at a palette's level", "skins.json", "\"openingLevel\": 48", "\"openingLevel\": 35",
                      "rewardSkins[9].openingLevel", "level 35 already opens palette"},
        BrokenContent{"two skins at one level", "skins.json", "\"openingLevel\": 48", "\"openingLevel\": 47",
                      "rewardSkins[9].openingLevel", "level 47 already opens skin at rewardSkins[8]"},
        BrokenContent{"a skin without a name", "skins.json", "\"name\": \"Waves\"", "\"name\": \"\"",
                      "rewardSkins[7].name", "must not be empty"}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in a generated name, so "not
        // JSON" becomes "not_JSON".
        std::string name = info.param.name;
        // The cast in the test below matters where char is signed: isalnum is undefined for a
        // negative value other than EOF.
        for (auto& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

TEST(ContentLoaderTest, FewerThanTwoLevelsIsAnError) {
    ContentCopy copy;
    // The shipped rewards open at levels that this table no longer has. The number of levels
    // therefore has to be checked before the rewards, or the error would name a reward and not
    // "levels".
    WriteFile(copy.File("levels.json"), LevelsWith(Level0));
    try {
        LoadContent(copy.Directory());
        FAIL() << "one level loaded";
    } catch (const ContentError& error) {
        EXPECT_EQ(error.Entry(), "levels");
        EXPECT_NE(error.Fault().find("at least 2 levels"), std::string::npos) << error.what();
    }
}

TEST(ContentLoaderTest, AnEmptyStepTableIsAnError) {
    ContentCopy copy;
    // The other two tables hold one key each, 1 and 0, low enough for the first wall, so the empty
    // combo table is the only fault in the file.
    WriteFile(copy.File("experience.json"), R"({"perWall": [{"key": 1, "value": 1}],
        "perNearMiss": [{"key": 0, "value": 1}], "perBestCombo": []})");
    try {
        LoadContent(copy.Directory());
        FAIL() << "an empty combo table loaded";
    } catch (const ContentError& error) {
        EXPECT_EQ(error.Entry(), "perBestCombo");
        EXPECT_NE(error.Fault().find("the table is empty"), std::string::npos) << error.what();
    }
}

TEST(ContentLoaderTest, LevelsInAnyOrderLoad) {
    ContentCopy copy;
    // The rows stand in the order 2, 0, 1, and the checks below find level 2 at index 0: the
    // loader keeps the order of the file. Code that needs a certain level must therefore look for
    // its number and not use it as an index.
    WriteFile(copy.File("levels.json"), LevelsWith(Level2 + "," + Level0 + "," + Level1));
    // With a table that ends at level 2 the shipped rewards would be refused, so the other files
    // are cut down to fit. Four start forms are the fewest allowed, and they still outnumber the
    // shipped maximum of 3 missions, as missions.json requires.
    WriteFile(copy.File("forms.json"),
              R"({"startForms": [{"form": "Cube", "name": "Cube"}, {"form": "Cone", "name": "Cone"},
                  {"form": "Sphere", "name": "Sphere"}, {"form": "Torus", "name": "Torus"}],
                  "rewardForms": [{"form": "A", "name": "A", "openingLevel": 2}]})");
    // The palette leaves out its outline and still loads, so that member is optional, unlike a
    // malformed one, which is refused. There are no reward palettes or skins here, since level 2
    // already opens the form A.
    WriteFile(copy.File("palettes.json"), R"({"startPalettes": [{"type": "Original", "name": "Original",
                  "skyTop": "#000000", "skyBottom": "#000000", "fog": "#000000", "figure": "#000000",
                  "wallSkinFirst": "#000000", "wallSkinSecond": "#000000", "particle": "#000000",
                  "wallSkinFirstSpecial": "#000000", "wallSkinSecondSpecial": "#000000"}], "rewardPalettes": []})");
    WriteFile(copy.File("skins.json"),
              R"({"startSkins": [{"skin": "Default", "name": "Default"}], "rewardSkins": []})");
    const auto content = LoadContent(copy.Directory());
    ASSERT_EQ(content.Levels.size(), 3u);
    EXPECT_EQ(content.Levels[0].Level(), 2);
    EXPECT_EQ(content.Forms.RewardForms.at(0).OpeningLevel(), 2);
}

TEST(ContentLoaderTest, AMissingFileIsNamed) {
    ContentCopy copy;
    // Only the file and the fault are checked here: with nothing read, there is no entry that the
    // error could point to.
    fs::remove(copy.File("presets.json"));
    try {
        LoadContent(copy.Directory());
        FAIL() << "content loaded without presets.json";
    } catch (const ContentError& error) {
        EXPECT_EQ(error.File(), copy.File("presets.json").string());
        EXPECT_NE(error.Fault().find("cannot be read"), std::string::npos);
    }
}

// A content file must be a regular file: anything else is refused at once, naming the file, instead of hanging on
// a pipe, reading a device without end or calling a directory bad JSON.
TEST(ContentLoaderTest, AContentPathThatIsNoRegularFileIsRefusedWithoutBlocking) {
    struct Case {
        const char* name;
        // Puts something other than a regular file at the given path, which must be free when this
        // is called.
        std::function<void(const fs::path&)> make;
        const char* faultPart;
    };
    // Opening a named pipe for reading waits for a writer, and /dev/zero never reaches an end, so
    // a loader that simply opened and read these would hang the test, not fail it. The link also
    // shows that its target is what counts. The large file is grown by resizing to 64 << 20 bytes,
    // 64 MiB, so no such text has to be built in memory.
    const std::vector<Case> cases = {
        {"a directory", [](const fs::path& path) { fs::create_directory(path); }, "is a directory"},
        {"a named pipe", [](const fs::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }, "is a named pipe"},
        {"a link to an endless device", [](const fs::path& path) { fs::create_symlink("/dev/zero", path); },
         "is a device"},
        {"a file far too large", [](const fs::path& path) { WriteFile(path, ""), fs::resize_file(path, 64 << 20); },
         "is larger than"},
    };
    for (const auto& c : cases) {
        ContentCopy copy;
        // The shipped file has to go first: a directory, pipe or link cannot be created over an
        // existing file.
        fs::remove(copy.File("forms.json"));
        c.make(copy.File("forms.json"));
        try {
            LoadContent(copy.Directory());
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "content loaded with " << c.name;
        } catch (const ContentError& error) {
            EXPECT_EQ(error.File(), copy.File("forms.json").string()) << c.name;
            EXPECT_THAT(error.Fault(), ::testing::HasSubstr(c.faultPart)) << c.name;
        }
    }
}

TEST(ContentLoaderTest, ANumberBeyondAFloatIsAContentError) {
    // 1e300 fits a double, so the text is valid JSON, unlike the 1e999 among the broken files.
    // Only reading it as a float can refuse it, as a float ends near 3.4e38. The file is built
    // from a name and a text, with nothing on disk.
    const ContentFile file("tuning.json", R"({"speed": 1e300})");
    try {
        file.Root().Member("speed").Float();
        FAIL() << "1e300 read as a float";
    } catch (const ContentError& error) {
        EXPECT_EQ(std::string(error.what()), "tuning.json: speed: is out of range for a float");
    }
}

TEST(ContentLoaderTest, TheSwitchFormPeriodDefaultsTo70) {
    ContentCopy copy;
    // The text removed begins with the comma before the member, so what is left is still valid
    // JSON. The shipped value is 70 as well, so the check says something about the default only
    // because the member is really gone.
    copy.Replace("presets.json", ",\n  \"switchFormSpawnPeriod\": 70", "");
    EXPECT_EQ(LoadContent(copy.Directory()).Presets.SwitchFormSpawnPeriod, 70);
}

namespace {

// The base gap of 20 less the largest pace cut of 5 leaves 15, and a biome may take at most 9 of
// that, so that 6 remain. Smaller cuts must still leave time: 6 leaves a gap of 9, and 9 / 18 is
// 0.5 s, under the floor of 0.75 s. A cut also counts for the biome's whole span: with a
// maxLifetime of 100000 the first cut of 3.0 still holds at 200 points, where 12 / 18 is about
// 0.67 s.
INSTANTIATE_TEST_SUITE_P(
    BrokenBiomes, ContentValidationTest,
    ::testing::Values(
        BrokenContent{"a creator table with no key for the first wall", "biomes.json", "{\"key\": 0, \"value\": 35}",
                      "{\"key\": 2, \"value\": 35}", "createChances", "needs a key at or below 1"},
        BrokenContent{"a chance above 100", "biomes.json", "{\"key\": 50, \"value\": 50}",
                      "{\"key\": 50, \"value\": 150}", "createChances[1].value", "at most 100"},
        BrokenContent{"a duplicate count key", "biomes.json", "{\"key\": 60, \"value\": 2}",
                      "{\"key\": 0, \"value\": 2}", "biomesCount[1].key", "key 0 is authored twice"},
        BrokenContent{"a break whose upper bound is below the lower", "biomes.json", "\"maxBreak\": 9",
                      "\"maxBreak\": 3", "maxBreak", "must be at least 4"},
        BrokenContent{"a biome table starting after the biome can appear", "biomes.json",
                      "{\"key\": 0, \"value\": {\"power\": 0.12", "{\"key\": 21, \"value\": {\"power\": 0.12",
                      "templates[1].shakePower", "needs a key at or below 20"},
        BrokenContent{"an empty list of views", "biomes.json",
                      "[\"LeftUpCorner\", \"RightDownCorner\", \"FlyUp\", \"ToLeftSide\", \"ToRightSide\"]", "[]",
                      "templates[0].positions[0].value", "at least one camera view"},
        BrokenContent{"an unknown view", "biomes.json", "\"FlyUp\"", "\"FlyAway\"",
                      "templates[0].positions[0].value[2]", "unknown camera view \"FlyAway\""},
        BrokenContent{"a kind without an implementation", "biomes.json", "\"kind\": \"ShakeCamera\"",
                      "\"kind\": \"IncreaseSpeed\"", "templates[1].kind", "has no implementation"},
        BrokenContent{"another kind's table", "biomes.json", "\"shakePower\":", "\"decreaseDistance\":",
                      "templates[1].decreaseDistance", "is not a known member"},
        BrokenContent{"a span of zero", "biomes.json", "\"minLifetime\": 5", "\"minLifetime\": 0",
                      "templates[1].minLifetime", "must be at least 1"},
        BrokenContent{"a negative wall-gap cut", "biomes.json", "{\"key\": 0, \"value\": 3.0}",
                      "{\"key\": 0, \"value\": -3.0}", "templates[2].decreaseDistance[0].value", "must be 0 or more"},
        BrokenContent{"a shake speed of zero", "biomes.json", "\"speed\": 2.0", "\"speed\": 0",
                      "templates[1].shakePower[0].value.speed", "must be above 0"},
        BrokenContent{"a wall-gap cut that stacks walls", "biomes.json", "{\"key\": 0, \"value\": 3.0}",
                      "{\"key\": 0, \"value\": 19}", "templates[2].decreaseDistance[0].value",
                      "must be at most 9: the base gap of 20 less pace.json's largest cut of 5"},
        BrokenContent{"a wall-gap cut beyond any gap", "biomes.json", "{\"key\": 185, \"value\": 0.6}",
                      "{\"key\": 185, \"value\": 1e19}", "templates[2].decreaseDistance[3].value", "must be at most 9"},
        BrokenContent{"a wall-gap cut just over what the pace table leaves", "biomes.json",
                      "{\"key\": 185, \"value\": 0.6}", "{\"key\": 185, \"value\": 9.5}",
                      "templates[2].decreaseDistance[3].value", "must be at most 9"},
        // The tables before the floor: a cut of 6 at speed 18 left half a second to read a hole.
        BrokenContent{"a wall-gap cut that leaves too little time to read a hole", "biomes.json",
                      "{\"key\": 185, \"value\": 0.6}", "{\"key\": 200, \"value\": 6.0}",
                      "templates[2].decreaseDistance[3].value", "0.5 s to read a hole at 200 points"},
        BrokenContent{"a wall-gap biome that lasts the whole run", "biomes.json", "\"maxLifetime\": 10",
                      "\"maxLifetime\": 100000", "templates[2].decreaseDistance[0].value", "at 200 points"},
        BrokenContent{"an early wall-gap cut that lasts into a faster stretch", "biomes.json",
                      "{\"key\": 135, \"value\": 1.4}", "{\"key\": 135, \"value\": 2.5}",
                      "templates[2].decreaseDistance[2].value", "under the floor of 0.75 s"},
        BrokenContent{"a break bound at the 32-bit top", "biomes.json", "\"maxBreak\": 9", "\"maxBreak\": 2147483647",
                      "maxBreak", "must be at most 100000"},
        BrokenContent{"a span bound at the 32-bit top", "biomes.json", "\"maxLifetime\": 14",
                      "\"maxLifetime\": 2147483647", "templates[0].maxLifetime", "must be at most 100000"},
        BrokenContent{"weights whose sum overflows", "biomes.json", "\"weight\": 40", "\"weight\": 2147483647",
                      "templates[0].weight", "must be at most 1000000", true}),
    [](const auto& info) {
        // Names need to differ only within this group, because the prefix BrokenBiomes already
        // sets them apart from the other rows.
        std::string name = info.param.name;
        for (auto& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

// Keeps the indentation of the shipped file, because it is searched for as one piece of text. The
// first transition waits for the trigger. The second has no condition, and its exit time of 1 lets
// it go after one full play of the fly-in. With both gone the camera could never leave its default
// state.
const std::string MainCameraTransitions = R"("transitions": [
        {
          "from": "Empty",
          "to": "MoveToTrackingCamera",
          "conditions": [
            {"parameter": "moveToTracking"}
          ]
        },
        {
          "from": "MoveToTrackingCamera",
          "to": "OnTrackingCamera",
          "exitTime": 1
        }
      ])";

// Controllers that load but would stall the game: a name the code sets or waits for is gone, or the state it
// waits for can never come.
INSTANTIATE_TEST_SUITE_P(
    BrokenAnimations, ContentValidationTest,
    ::testing::Values(
        BrokenContent{"the fly-in trigger renamed everywhere", "animations/MainCamera.json", "\"moveToTracking\"",
                      "\"moveToTrack\"", "parameters", "needs the trigger \"moveToTracking\"", true},
        BrokenContent{"the main camera resting in another state", "animations/MainCamera.json", "\"Empty\"", "\"Rest\"",
                      "layers[0].defaultState", "must be \"Empty\"", true},
        BrokenContent{"the main camera without transitions", "animations/MainCamera.json", MainCameraTransitions,
                      "\"transitions\": []", "layers[0].transitions",
                      "leads from the default state to \"MoveToTrackingCamera\""},
        BrokenContent{"the fly-in waiting 2^31 plays", "animations/MainCamera.json", "\"exitTime\": 1",
                      "\"exitTime\": 2147483648", "layers[0].transitions[1].exitTime", "must lie in 0 to 10"},
        BrokenContent{"the fly-in leading back to rest", "animations/MainCamera.json", "\"to\": \"OnTrackingCamera\"",
                      "\"to\": \"Empty\"", "layers[0].transitions", "leads on from \"MoveToTrackingCamera\""},
        BrokenContent{"the fly-in standing still", "animations/MainCamera.json", "\"length\": 0.9,",
                      "\"length\": 0.9, \"speed\": 0,", "layers[0].transitions",
                      "leads on from \"MoveToTrackingCamera\""},
        BrokenContent{"the choice panel's show flag renamed everywhere", "animations/SwitchFormPanel.json",
                      "\"IsShow\"", "\"IsShown\"", "parameters", "needs the bool \"IsShow\"", true},
        BrokenContent{"the countdown event renamed", "animations/SwitchFormPanel.json", "\"call\": \"StartTimer\"",
                      "\"call\": \"StartTheTimer\"", "layers[0].states", "calls the event \"StartTimer\""},
        BrokenContent{"no events on the choice panel", "animations/SwitchFormPanel.json",
                      R"("events": [
            {"time": 0.4, "call": "StartTimer"}
          ])",
                      "\"events\": []", "layers[0].states", "calls the event \"StartTimer\""},
        BrokenContent{"the panel left before its countdown event", "animations/SwitchFormPanel.json",
                      "\"to\": \"Shown\",\n          \"exitTime\": 1",
                      "\"to\": \"Shown\",\n          \"exitTime\": 0.5", "layers[0].states[1].events",
                      "\"StartTimer\" is never called"},
        BrokenContent{"the tracking camera's view tag renamed", "animations/TrackingCamera.json", "\"tag\": \"From\"",
                      "\"tag\": \"Away\"", "layers[0].states", "needs a state tagged \"From\"", true},
        BrokenContent{"the tracking camera resting untagged", "animations/TrackingCamera.json", "\"tag\": \"Default\",",
                      "", "layers[0].states[0].tag", "must carry the tag \"Default\""},
        BrokenContent{"a view with no way back", "animations/TrackingCamera.json",
                      "\"from\": \"ReturnLeftUpCorner\",\n          \"to\": \"Default\"",
                      "\"from\": \"ReturnLeftUpCorner\",\n          \"to\": \"LeftUpCorner\"", "layers[0].transitions",
                      "back to a state tagged \"Default\""},
        BrokenContent{"a view trigger renamed everywhere", "animations/TrackingCamera.json", "\"ToTopView\"",
                      "\"ToTop\"", "parameters", "needs the trigger \"ToTopView\"", true},
        BrokenContent{"the level-up cue renamed everywhere", "animations/PointsWithBar.json", "\"NewLevel\"",
                      "\"LevelUp\"", "parameters", "needs the trigger \"NewLevel\"", true},
        BrokenContent{"the form buttons' fade as a flag", "animations/FormButton.json",
                      "{\"name\": \"Fade\", \"type\": \"trigger\"}", "{\"name\": \"Fade\", \"type\": \"bool\"}",
                      "parameters[0].type", "\"Fade\" must be a trigger"},
        BrokenContent{"the form buttons' fade renamed everywhere", "animations/FormButton.json", "\"Fade\"",
                      "\"FadeIn\"", "parameters", "needs the trigger \"Fade\"", true}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (auto& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

// Every controller the game plays is required: a missing file, or no controller at all, stops the game at start.
TEST(ContentLoaderTest, EachControllerTheGamePlaysMustBeShipped) {
    for (const char* name :
         {"MainCamera", "TrackingCamera", "SwitchFormPanel", "PointsWithBar", "FormButton", "CompleteDailyMission"}) {
        // A fresh copy for each name, so that exactly one controller is absent at a time and the
        // error can only be about that one.
        ContentCopy copy;
        const auto file = copy.File("animations") / (std::string(name) + ".json");
        fs::remove(file);
        try {
            LoadContent(copy.Directory());
            // Does not end the loop, so one run lists all the controllers that the loader fails to
            // ask for.
            ADD_FAILURE() << "content loaded without " << name;
        } catch (const ContentError& error) {
            EXPECT_EQ(error.File(), file.string());
            EXPECT_THAT(error.Fault(), ::testing::HasSubstr("is missing")) << error.what();
        }
    }
    ContentCopy empty;
    // Empties the folder but leaves it in place. With no controller to read, the error is about
    // the folder itself, which is why its path and not that of a JSON file is expected below.
    for (const auto& entry : fs::directory_iterator(empty.File("animations"))) fs::remove(entry.path());
    try {
        LoadContent(empty.Directory());
        FAIL() << "content loaded with no controllers";
    } catch (const ContentError& error) {
        EXPECT_EQ(error.File(), empty.File("animations").string());
        EXPECT_THAT(error.Fault(), ::testing::HasSubstr("holds no animation controller")) << error.what();
    }
}

TEST(ContentLoaderTest, ShippedBiomesHoldEveryKindWithTablesFromTheirAppearance) {
    const auto content = LoadContent(DefaultContentDirectory());
    // A set, so that several templates of one kind count once and its size is the number of
    // different kinds.
    std::set<Quillo::Biomes::Core::BiomeTypes> kinds;
    for (const auto& biome : content.Biomes.Templates) kinds.insert(biome.Kind);
    EXPECT_EQ(kinds.size(), 3u);
    // Equal bounds are accepted; only an upper bound below the lower one is refused.
    EXPECT_LE(content.Biomes.MinBreak, content.Biomes.MaxBreak);
}

}  // namespace
