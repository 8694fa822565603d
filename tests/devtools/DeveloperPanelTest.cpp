// The developer panel on the real scene: opened by the developer's key from the menu only, its level and
// experience rules with their messages, set level with its fallback, the two resets, the auto game switch and back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/ContentLoader.h"
#include "devtools/AutoGameTester.h"
#include "devtools/Settings.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "missions/ActiveDailyMissionsContainer.h"
#include "progression/ColorPalleteData.h"
#include "progression/ColorPalletePicker.h"
#include "progression/LevelData.h"
#include "progression/TestSaveStore.h"
#include "scene/GameRunner.h"
#include "session/SessionStateProvider.h"
#include "ui/UIScreenSwitcher.h"
#include "walls/textures/WallSkin.h"
#include "walls/textures/WallSkinTexturePicker.h"

namespace {

using namespace Quillo;
using UIScreens = UI::UIScreenSwitcher::UIScreens;
using Engine::Ui::InputField;

// Drives the loaded game scene tick by tick and checks the panel by its message, its input texts,
// the save store and the trace lines. A fixture test begins with LoadToMenu or Open, finds
// controls by name below the panel, types or presses there, and then compares what is shown with
// what is stored. Members are built in the order they are declared, so save and assets must stand
// before runner, which is made from both. The skin test at the end uses no fixture: it wires a
// panel by hand in a small scene, so that it can decide which skins are open.
struct DeveloperPanelTest : ::testing::Test {
    TestSaveStore save;
    SceneSetup::SceneAssets assets{Content::LoadContent(QUILLO_CONTENT_DIR)};
    SceneSetup::GameRunner runner{assets, save.Options(), 4};
    std::vector<std::string> trace;

    void LoadToMenu() {
        // The sink is set before Load so that lines traced while the scene loads can land in trace
        // too.
        runner.GetScene().Trace().SetSink([this](const std::string& line) { trace.push_back(line); });
        runner.Load();
        // Ticks until the menu shows, for at most 120 frames, so a scene that never gets there
        // fails the check below instead of hanging the test.
        for (int frame = 0; frame < 120 && runner.CurrentScreen() != UIScreens::Menu; ++frame) runner.Tick();
        // ASSERT_EQ returns from the function it stands in, so this helper has to return void.
        ASSERT_EQ(runner.CurrentScreen(), UIScreens::Menu);
    }
    void Open() {
        LoadToMenu();
        runner.PressKey("f12");
        runner.Tick();
        ASSERT_EQ(runner.CurrentScreen(), UIScreens::Developer);
        // One more tick with the panel already on screen, before a test touches its controls.
        runner.Tick();
    }
    // Looks the object up again on each call, and a miss is reported with the name that was asked
    // for.
    Engine::GameObject& Control(const std::string& name) {
        auto* object = runner.GetScene().Find("DeveloperPanel")->FindChild(name);
        EXPECT_NE(object, nullptr) << name;
        return *object;
    }
    // The row is a parent object; the field itself sits on its child named Input.
    InputField& Field(const std::string& row) { return *Control(row).FindChild("Input")->GetComponent<InputField>(); }
    // Presses the button component directly, without sending a pointer event through the scene's
    // input.
    void Press(const std::string& button) { Control(button).GetComponent<Engine::Ui::Button>()->Press(); }
    // Takes the first match, so the scene must hold at least one: front() needs a list that is not
    // empty.
    Settings::Settings& Panel() { return *runner.GetScene().FindAll<Settings::Settings>().front(); }
    Levels::LevelData& Levels() { return *runner.GetScene().FindAll<Levels::LevelData>().front(); }
    // Reads the need from the loaded level data, so the expected texts follow the content and no
    // number is fixed here. The level passed in must have a next one, because the result is
    // dereferenced unchecked.
    std::int32_t NeedAfter(std::int32_t level) { return Levels().GetNextLevel(level)->ExperienceNeeded(); }
    std::int32_t LastLevel() { return Levels().OrderedLevels().back().Level(); }
    // Finds the text anywhere within a line. Lines are kept from the start of the test, so a hit
    // may come from an earlier step.
    bool Traced(const std::string& text) const {
        for (const auto& line : trace)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    // Setting the level text already runs the panel's level check, so the field may hold 0 instead
    // of the given text before the button is pressed.
    void SetLevel(const std::string& level, const std::string& experience) {
        Field("Level").SetText(level);
        Field("Experience").SetText(experience);
        Press("SetLevel");
    }
};

// Two inputs open the panel: the ctrl+shift+d chord here and f12 in Open. A bare d must leave the
// menu up.
TEST_F(DeveloperPanelTest, TheDeveloperKeyOpensThePanelFromTheMenuOnlyAndEscapeGoesBack) {
    LoadToMenu();
    runner.PressKey("d");  // a single letter is no developer key
    runner.Tick();
    EXPECT_EQ(runner.CurrentScreen(), UIScreens::Menu);
    // The chord needs its modifier flags set, so it is built as a KeyEvent and pushed to the
    // scene's input instead of going through PressKey.
    Engine::KeyEvent chord{"d"};
    chord.ctrl = chord.shift = true;
    runner.GetScene().Input().Push(chord);
    runner.Tick();
    EXPECT_EQ(runner.CurrentScreen(), UIScreens::Developer);
    EXPECT_TRUE(Traced("screen Developer"));
    runner.PressKey("escape");
    runner.Tick();
    EXPECT_EQ(runner.CurrentScreen(), UIScreens::Menu);

    // The run starts from the menu that escape brought back, so this f12 arrives during play and
    // must change nothing.
    runner.StartRun();
    runner.PressKey("f12");
    runner.Tick();
    EXPECT_EQ(runner.CurrentScreen(), UIScreens::GamePlay);
}

// Each text is followed to three places: the panel's message, the text left in the input and the
// trace line. A text that is no number or names no level turns into 0, while the last level keeps
// its text although it has a message of its own.
TEST_F(DeveloperPanelTest, EveryLevelTextChangeIsValidatedAndAFailureResetsTheInputToZero) {
    Open();
    struct Case {
        std::string text;
        std::string message;
        std::string inputAfter;
    };
    const std::vector<Case> cases{
        {"abc", "Invalid level text", "0"},  // through a field that lets letters in, for the rule itself
        {"-", "Invalid level text", "0"},
        {"99999999999999999999", "Invalid level text", "0"},  // capped at 11 digits, still too big for a level
        {"999", "Level not found", "0"},
        {"-1", "Level not found", "0"},
        {"0", "Exp to next level: " + std::to_string(NeedAfter(0)), "0"},
        {"5", "Exp to next level: " + std::to_string(NeedAfter(5)), "5"},
        {std::to_string(LastLevel()), "Next level not exists", std::to_string(LastLevel())},
    };
    InputField& level = Field("Level");
    for (const auto& c : cases) {
        // An IntegerNumber field drops the letters of abc before the panel sees them, so that case
        // alone runs with the Standard type.
        level.SetContentType(c.text == "abc" ? InputField::ContentType::Standard
                                             : InputField::ContentType::IntegerNumber);
        // Puts in a different text without notifying, so the SetText below is a real change. The
        // case "0", for one, follows a case that left 0 in the field.
        level.SetTextWithoutNotify("7");
        level.SetText(c.text);
        EXPECT_EQ(Panel().Message(), c.message) << c.text;
        EXPECT_EQ(level.GetText(), c.inputAfter) << c.text;
        EXPECT_TRUE(Traced("developer " + c.message)) << c.text;
    }

    // The panel's own field takes digits only, so typed letters never reach the rule.
    level.SetContentType(InputField::ContentType::IntegerNumber);
    level.SetText("abc");
    EXPECT_EQ(level.GetText(), "");
    // Clearing the input shows no message: the last one stands.
    level.SetText("5");
    level.SetText("");
    EXPECT_EQ(Panel().Message(), "Exp to next level: " + std::to_string(NeedAfter(5)));
    EXPECT_EQ(level.GetText(), "");
}

// The bound is exclusive: if the next level needed 40, then 39 would be saved and 40 refused. The
// last level has no next need to compare with, so even 2000000000 passes there, a number that
// still fits in 32 signed bits.
TEST_F(DeveloperPanelTest, SetLevelSavesOnlyAnExperienceBelowTheNextLevelsNeedAndAnyAtTheLastLevel) {
    Open();
    struct Case {
        std::string level;
        std::string experience;
        std::string message;  // empty: saved
    };
    const std::string need = std::to_string(NeedAfter(5));
    const std::string oneLess = std::to_string(NeedAfter(5) - 1);
    const std::vector<Case> cases{
        {"5", need, "Input exp more then available"},
        {"5", "", "Invalid experience text"},
        {"5", "-3", "Invalid experience text"},  // no negative experience in the save
        {"", "1", "Invalid level text"},         // the level's own message stands
        {"5", oneLess, ""},
        {std::to_string(LastLevel()), "2000000000", ""},
    };
    for (const auto& c : cases) {
        // Level 1 and experience 7 are put back before each case, so nothing carries over from a
        // saved one and a refusal shows as both values unchanged.
        save.Store().SetLevel(1);
        save.Store().SetExperience(7);
        SetLevel(c.level, c.experience);
        if (c.message.empty()) {
            // Only saved cases get here, and their texts are plain numbers; std::stoi would throw
            // on the empty texts of the refused ones.
            EXPECT_EQ(save.Store().Level(), std::stoi(c.level)) << c.level << " " << c.experience;
            EXPECT_EQ(save.Store().Experience(), std::stoi(c.experience)) << c.level << " " << c.experience;
        } else {
            EXPECT_EQ(Panel().Message(), c.message) << c.level << " " << c.experience;
            EXPECT_EQ(save.Store().Level(), 1) << c.level << " " << c.experience;
            EXPECT_EQ(save.Store().Experience(), 7) << c.level << " " << c.experience;
            // The field checked for 0 is the one the message is about. An empty level stays empty
            // while it is being edited and turns into 0 when SetLevel is pressed.
            const std::string& refused =
                c.message == "Invalid level text" ? Field("Level").GetText() : Field("Experience").GetText();
            EXPECT_EQ(refused, "0") << c.level << " " << c.experience;
        }
    }
}

// Sets levels on both sides of the palette's opening level. With an opening level of 10, level 9
// must drop the pick to Original and level 10 must keep it.
TEST_F(DeveloperPanelTest, SetLevelFallsBackToTheOriginalPaletteWhenThePickedOneCloses) {
    Open();
    auto& data = *runner.GetScene().FindAll<Colors::ColorPalleteData>().front();
    auto& picker = *runner.GetScene().FindAll<Colors::ColorPalletePicker>().front();
    ASSERT_FALSE(data.GetAllRewards().empty());
    const auto& reward = data.GetAllRewards().back();
    // The last level comes first so that the reward's palette is open and can be picked.
    SetLevel(std::to_string(LastLevel()), "0");
    // Pick must return the type asked for. Had the pick been refused, the Original found below
    // would prove no fallback.
    ASSERT_EQ(picker.Pick(reward.Type()), reward.Type());

    SetLevel(std::to_string(reward.OpeningLevel() - 1), "0");
    EXPECT_EQ(picker.GetPicked().Type(), Colors::ColorPalletes::Original);
    // A palette still open stays picked.
    SetLevel(std::to_string(LastLevel()), "0");
    // The fallback replaced the pick, so it has to be made again before the second half.
    picker.Pick(reward.Type());
    SetLevel(std::to_string(reward.OpeningLevel()), "0");
    EXPECT_EQ(picker.GetPicked().Type(), reward.Type());
}

TEST_F(DeveloperPanelTest, TheResetsClearTheBestScoreAndReplaceEveryMission) {
    Open();
    // A record other than 0 is stored first, so the 0 read after the press comes from the reset.
    save.Store().SetRecordPoints(42);
    Press("ResetHighScore");
    EXPECT_EQ(save.Store().RecordPoints(), 0);

    const auto& container = *runner.GetScene().FindAll<DailyMissions::Core::ActiveDailyMissionsContainer>().front();
    // The ids are copied out before the reset, since the missions they came from are then
    // replaced.
    std::vector<DailyMissions::Core::MissionId> before;
    for (const auto& mission : container.DailyMissions()) before.push_back(mission->Id());
    // With no missions at the start, the loop at the end would have nothing to compare and would
    // pass.
    ASSERT_FALSE(before.empty());
    Press("ResetDailyMissions");
    ASSERT_EQ(container.DailyMissions().size(), before.size());
    for (const auto& mission : container.DailyMissions())
        EXPECT_EQ(std::find(before.begin(), before.end(), mission->Id()), before.end());
}

// The switch and the tester's object go together: on means active, off means inactive. The row
// turns it on, the box turns it off and on again, and the panel is left with it on.
TEST_F(DeveloperPanelTest, TheAutoGameSwitchShowsAndHidesTheTesterWhichThenPlaysTheNextRun) {
    Open();
    // The tester is still inactive here, so the test relies on FindAll returning components of
    // inactive objects too.
    auto& tester = runner.GetScene().FindAll<Tests::AutoGameTester>().front()->GetGameObject();
    auto& toggle = *Control("AutoGame").FindChild("Toggle")->GetComponent<Engine::Ui::Toggle>();
    ASSERT_FALSE(tester.ActiveSelf());
    EXPECT_FALSE(toggle.IsOn());
    Press("AutoGame");  // the row flips the switch as the box does
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(tester.ActiveSelf());
    toggle.Press();
    EXPECT_FALSE(tester.ActiveSelf());
    toggle.Press();
    EXPECT_TRUE(tester.ActiveSelf());

    // Back rebuilds the menu's run; the tester then plays the next run on its own.
    Press("Back");
    runner.Tick();
    EXPECT_EQ(runner.CurrentScreen(), UIScreens::Menu);
    EXPECT_EQ(runner.GetScene().FindAll<Session::SessionStateProvider>().front()->State(),
              Session::SessionStates::Initialized);
    runner.StartRun();
    // Runs 1200 ticks without pushing any input, so the points checked below come from the
    // tester's play.
    for (int frame = 0; frame < 60 * 20; ++frame) runner.Tick();
    // Left alone, the figure would break on the first wall whose hole is not its form.
    EXPECT_EQ(runner.CurrentScreen(), UIScreens::GamePlay);
    EXPECT_GE(runner.CurrentSummary(false).points, 5);
}

// The skin fallback on a scene of its own, whose open skins the test decides.
TEST(DeveloperPanelSkinTest, SetLevelFallsBackToTheDefaultSkinOnlyWhenThePickedOneIsClosed) {
    using Walls::Textures::WallSkins;
    TestSaveStore save;
    // Both skins are handed out by address, so they are declared before the scene and outlive the
    // components that point to them.
    const Walls::Textures::WallSkin defaultSkin(WallSkins::Default, {});
    const Walls::Textures::WallSkin bricks(WallSkins::Bricks, {});
    bool bricksOpen = true;
    Engine::Scene scene;
    // The pointers are filled in while the scene loads, and hold only as long as the scene keeps
    // those objects.
    Walls::Textures::WallSkinTexturePicker* picker = nullptr;
    Settings::Settings* panel = nullptr;
    InputField* level = nullptr;
    InputField* experience = nullptr;
    scene.Load([&](Engine::Scene& s) {
        auto& levels = s.CreateObject("Levels").AddComponent<Levels::LevelData>();
        // Two levels are enough: level 1 is the last, so experience 5 meets no upper bound and
        // SetLevel gets as far as the skin.
        levels.SetLevelInfos({Levels::LevelInfo(0, 0), Levels::LevelInfo(1, 40)});
        levels.SetSaveDataRepository(&save.Store());
        picker = &s.CreateObject("Skins").AddComponent<Walls::Textures::WallSkinTexturePicker>();
        picker->SetPickedSkin(&bricks);
        level = &s.CreateObject("Level").AddComponent<InputField>();
        experience = &s.CreateObject("Experience").AddComponent<InputField>();
        // Members not set here keep their defaults, and SetLevel has to work with those.
        Settings::Settings::Fields fields;
        fields.levelData = &levels;
        fields.wallSkinTexturePicker = picker;
        // The flag is captured by reference, so the test can close Bricks later without building a
        // new panel. Default counts as open whatever the flag says.
        fields.isWallSkinOpen = [&bricksOpen](WallSkins skin) { return skin == WallSkins::Default || bricksOpen; };
        fields.defaultWallSkin = &defaultSkin;
        fields.saveData = &save.Store();
        fields.levelValue = level;
        fields.expValue = experience;
        panel = &s.CreateObject("Panel").AddComponent<Settings::Settings>(fields);
    });
    level->SetText("1");
    experience->SetText("5");
    // Called directly, because this scene has no button for it.
    panel->SetLevel();
    EXPECT_EQ(save.Store().Level(), 1);
    ASSERT_NE(picker->GetPicked(), nullptr);
    EXPECT_EQ(picker->GetPicked()->Skin(), WallSkins::Bricks);
    // The test changes nothing but this flag between the two calls, so a different skin afterwards
    // comes from Bricks being closed.
    bricksOpen = false;
    panel->SetLevel();
    ASSERT_NE(picker->GetPicked(), nullptr);
    EXPECT_EQ(picker->GetPicked()->Skin(), WallSkins::Default);
}

}  // namespace
