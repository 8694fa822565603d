// The mission list and the completion pop-up over a container of test missions, on a clock the test sets.
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "content/ContentLoader.h"
#include "engine/Scene.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "missions/ActiveDailyMissionsContainer.h"
#include "progression/ColorPalletePicker.h"
#include "ui/dailymissions/CompleteDailyMissionContainer.h"
#include "ui/dailymissions/DailyMissionContainerView.h"
#include "ui/dailymissions/DailyMissionItem.h"
#include "ui/dailymissions/MissionsPanel.h"

namespace Quillo::Tests {
namespace {

using namespace std::chrono_literals;
using ::Quillo::DailyMissions::Core::ActiveDailyMissionsContainer;
using ::Quillo::DailyMissions::Core::DailyMission;
using ::Quillo::DailyMissions::Core::DailyMissionModel;
using ::Quillo::DailyMissions::Core::DateTime;
using ::Quillo::DailyMissions::Core::DateTimeTicks;
using UI::DailyMissions::DailyMissionItem;

constexpr float Frame = 1.0f / 60.0f;

// The clock reads the time through the pointer on every call, so a test moves the scene's time by
// changing its own variable. That variable has to outlive the clock.
class SetClock : public Engine::Clock {
public:
    explicit SetClock(const DateTime* now) : _now(now) {}
    Engine::ClockTime Now() const override { return *_now; }

private:
    const DateTime* _now;
};

// A mission the test advances by hand.
class TestMission : public DailyMission {
public:
    // The base class gets null for its first two arguments, because a test mission is advanced
    // through Step and by nothing in a running game.
    explicit TestMission(std::shared_ptr<DailyMissionModel> model) : DailyMission(nullptr, nullptr, std::move(model)) {}
    void Step() { Increase(); }
};

// The counts are stored as given, with no check of one against the other, so a test can start a
// mission partly done, finished or with impossible numbers.
std::shared_ptr<DailyMissionModel> Model(std::string description, int done, int total, int reward) {
    auto model = std::make_shared<DailyMissionModel>();
    model->SetDescription(std::move(description));
    model->SetCompleteCount(done);
    model->SetTotalCount(total);
    model->SetRewardExperienceValue(reward);
    return model;
}

// Only the figure colour is set, since it is the one part of a palette that shows up in the
// mission texts.
Colors::ColorPallete PaletteOf(glm::vec4 figure) {
    Colors::ColorPallete::Values values;
    values.figureColor = figure;
    return Colors::ColorPallete(values);
}

struct MissionViewsTest : ::testing::Test {
    // A fixed moment, 56 years of 365 days after the clock's zero, makes the countdowns
    // independent of the day the test runs. It is declared before the scene and so outlives the
    // clock that points to it.
    DateTime now = DateTime{} + std::chrono::duration_cast<DateTimeTicks>(std::chrono::hours(24 * 365 * 56));
    Engine::Scene scene{3};
    ActiveDailyMissionsContainer* container = nullptr;
    Colors::ColorPalletePicker* picker = nullptr;
    UI::DailyMissions::DailyMissionContainerView* list = nullptr;
    UI::DailyMissions::CompleteDailyMissionContainer* popup = nullptr;
    Engine::GameObject* listObject = nullptr;
    Engine::GameObject* popupObject = nullptr;

    // The scene is built first and the missions are added after it, so the list and the pop-up
    // meet them as changes to a container they already watch. The rows appear with the next tick,
    // which is why the tests tick once before reading them.
    void Load(std::vector<std::shared_ptr<DailyMissionModel>> models) {
        // The clock is replaced before anything is created, so no component can read another time
        // while it wakes.
        scene.SetClock(std::make_unique<SetClock>(&now));
        // The content is loaded once for all tests of the run. Being static, it also outlives each
        // scene, and with it the pop-up that is given one of its animations.
        static const auto content = Content::LoadContent(QUILLO_CONTENT_DIR);
        scene.Load([&](Engine::Scene& s) {
            // The 600 is the wait in seconds after a completion: a mission finished now shows a
            // countdown from 00:10:00.
            container =
                &s.CreateObject("Missions")
                     .AddComponent<ActiveDailyMissionsContainer>(ActiveDailyMissionsContainer::Settings{{600}, 3});
            picker = &s.CreateObject("Palette").AddComponent<Colors::ColorPalletePicker>();
            // Pure red makes the expected markup easy to read: the form names start out as
            // #FF0000FF.
            picker->SetPickedPallete(PaletteOf({1.0f, 0.0f, 0.0f, 1.0f}));
            auto& canvas = s.CreateObject("Canvas");
            canvas.AddComponent<Engine::Ui::RectTransform>().SetSizeDelta({1080.0f, 1920.0f});
            // The list and the pop-up share one container and one picker, so a single completion
            // reaches both.
            const UI::DailyMissions::MissionsInputs inputs{container, picker};
            auto& panel = s.CreateObject("MissionsPanel", &canvas);
            panel.AddComponent<Engine::Ui::RectTransform>();
            list = UI::DailyMissions::BuildMissionsPanel(panel, inputs, {}).list;
            listObject = &list->GetGameObject();
            auto& hud = s.CreateObject("Hud", &canvas);
            hud.AddComponent<Engine::Ui::RectTransform>();
            popup = &UI::DailyMissions::BuildCompleteDailyMissionPopup(
                hud, inputs, content.Animations.Find("CompleteDailyMission"), {});
            popupObject = &popup->GetGameObject();
        });
        for (auto& model : models) container->AddDailyMission(std::make_unique<TestMission>(model));
    }
    // The cast is unchecked. It holds because the tests put nothing but TestMission objects into
    // the container; a mission of another class would be undefined behaviour here.
    TestMission& Mission(std::size_t i) { return static_cast<TestMission&>(*container->DailyMissions()[i]); }
    // Steps the mission until its model reports completion. One that is already complete gets no
    // step, so this cannot announce it again. The total must be within reach of single steps, or
    // the loop does not end.
    void Complete(std::size_t i) {
        while (!Mission(i).Model()->IsCompleted()) Mission(i).Step();
    }
    // Rows are looked up afresh on each call, since they are rebuilt when the number of missions
    // changes. An index past the end throws instead of reading beyond the list.
    DailyMissionItem& Row(std::size_t i) { return *list->Items().at(i).Get(); }
    // Searches the direct children only. A missing name is recorded as a failure, and the row
    // itself is returned so that there is still an object to refer to.
    static Engine::GameObject& Part(DailyMissionItem& row, const char* name) {
        for (const auto& child : row.GetGameObject().Children())
            if (child->Name() == name) return *child;
        ADD_FAILURE() << "no " << name;
        return row.GetGameObject();
    }
    static std::string TextOf(DailyMissionItem& row, const char* name) {
        return Part(row, name).GetComponent<Engine::Ui::Text>()->GetText();
    }
    // Reads the part's own flag, so a part can count as shown while its row or the whole panel is
    // hidden.
    static bool Shown(DailyMissionItem& row, const char* name) { return Part(row, name).ActiveSelf(); }
    // The search includes inactive objects, because the pop-up's row is hidden until a mission is
    // completed and the tests look at it then too.
    DailyMissionItem& PopupRow() { return *popupObject->GetComponentsInChildren<DailyMissionItem>(true).front(); }
    std::string PopupState() { return popupObject->GetComponent<Engine::Anim::Animator>()->CurrentStateName(); }
};

TEST_F(MissionViewsTest, ARowShowsItsTextProgressAndRewardWithTheFormInTheFigureColourAtTheLabelsAlpha) {
    Load({Model("Pass 18 walls of <form>Cube</form>", 5, 18, 180)});
    scene.Tick(Frame);
    ASSERT_EQ(list->Items().size(), 1u);
    auto& row = Row(0);
    // The form tag becomes a colour tag with the figure colour in hex, and the progress is
    // appended after the text.
    EXPECT_EQ(TextOf(row, "Description"), "Pass 18 walls of <color=#FF0000FF>Cube</color> - 5/18");
    EXPECT_EQ(TextOf(row, "Experience"), "180 XP");
    EXPECT_TRUE(Shown(row, "Description"));
    EXPECT_FALSE(Shown(row, "Lock"));
    EXPECT_FALSE(Shown(row, "Remaining"));

    // Fading the label fades the form name with it; a new palette recolours it from the next frame.
    Part(row, "Description").GetComponent<Engine::Ui::Text>()->SetAlpha(0.5f);
    picker->SetPickedPallete(PaletteOf({0.0f, 1.0f, 0.2f, 1.0f}));
    scene.Tick(Frame);
    // The green 1.0 becomes FF and the blue 0.2 x 255 = 51 becomes 33. The last pair is the
    // label's alpha and not the palette's: 0.5 x 255 = 127.5, rounded to 128, is 80.
    EXPECT_EQ(TextOf(row, "Description"), "Pass 18 walls of <color=#00FF3380>Cube</color> - 5/18");
    EXPECT_EQ(&Row(0), &row) << "the same count refills the row in place";
}

TEST_F(MissionViewsTest, ACompletedRowIsLockedWithACountdownUntilItsReplacementTakesItsPlaceOpen) {
    // The second mission starts at 1 of 2, so a single step completes it while its neighbours stay
    // open.
    Load({Model("First", 0, 2, 10), Model("Second <form>Star</form>", 1, 2, 20), Model("Third", 0, 2, 30)});
    scene.Tick(Frame);
    auto* second = &Row(1);
    Complete(1);
    scene.Tick(Frame);
    EXPECT_TRUE(Shown(*second, "Lock"));
    // A locked row hides its text and its reward and shows the lock and the countdown instead.
    EXPECT_FALSE(Shown(*second, "Description"));
    EXPECT_FALSE(Shown(*second, "Experience"));
    EXPECT_EQ(TextOf(*second, "Remaining"), "New mission in 00:10:00");
    now += 599s + 400ms;
    scene.Tick(Frame);
    EXPECT_EQ(TextOf(*second, "Remaining"), "New mission in 00:00:00") << "0.6 s left is cut to whole seconds";
    EXPECT_TRUE(Shown(Row(0), "Description")) << "the other rows stay open";

    // The id is read while the old mission is still in the container, since the replacement is
    // addressed by it.
    const auto id = Mission(1).Id();
    container->ReplaceDailyMission(id, std::make_unique<TestMission>(Model("Fresh", 0, 4, 40)));
    scene.Tick(Frame);
    EXPECT_EQ(&Row(1), second) << "a replacement keeps the row";
    EXPECT_FALSE(Shown(*second, "Lock"));
    EXPECT_TRUE(Shown(*second, "Description"));
    EXPECT_EQ(TextOf(*second, "Description"), "Fresh - 0/4");
    EXPECT_EQ(TextOf(*second, "Experience"), "40 XP");

    // A fourth mission changes the number of rows, so they are created anew. The pointer to the
    // second row is not used after this.
    container->AddDailyMission(std::make_unique<TestMission>(Model("Fourth", 0, 1, 1)));
    scene.Tick(Frame);
    ASSERT_EQ(list->Items().size(), 4u) << "a new count rebuilds the rows";
    EXPECT_EQ(TextOf(Row(3), "Description"), "Fourth - 0/1");
}

// Only the time within the day is shown: 25 hours lose one whole day and read 01:00:00, and 48
// hours and 5 seconds lose two. Fractions are cut and not rounded, so 59.9 seconds read 59 and a
// single tick reads 00:00:00.
TEST(DailyMissionItemCountdown, ShowsHoursMinutesAndSecondsLeftWithWholeDaysLeftOut) {
    const struct {
        DateTimeTicks left;
        const char* text;
    } cases[] = {
        {std::chrono::duration_cast<DateTimeTicks>(25h), "New mission in 01:00:00"},
        {std::chrono::duration_cast<DateTimeTicks>(48h + 5s), "New mission in 00:00:05"},
        {std::chrono::duration_cast<DateTimeTicks>(23h + 59min + 59s + 999ms), "New mission in 23:59:59"},
        {std::chrono::duration_cast<DateTimeTicks>(59s + 900ms), "New mission in 00:00:59"},
        {DateTimeTicks{1}, "New mission in 00:00:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(DailyMissionItem::CountdownText(c.left), c.text);
}

TEST_F(MissionViewsTest, ALockAcrossADayShowsTheHoursWithinTheDayAndOpensWhenTheMomentPasses) {
    Load({Model("Long wait", 1, 1, 5)});
    // The mission is loaded as already complete, 1 of 1, so no step is needed to lock it. Its
    // reload date is set by hand to a moment more than a day ahead, beyond the container's usual
    // wait.
    container->DailyMissions()[0]->Model()->SetReloadDate(now + std::chrono::duration_cast<DateTimeTicks>(25h + 30s));
    scene.Tick(Frame);
    EXPECT_EQ(TextOf(Row(0), "Remaining"), "New mission in 01:00:30");
    // The clock lands exactly on the reload date. The row is expected to open with nothing left,
    // not one moment later.
    now += 25h + 30s;
    scene.Tick(Frame);
    EXPECT_FALSE(Shown(Row(0), "Lock")) << "at the moment itself the row is open";
    EXPECT_TRUE(Shown(Row(0), "Description"));
}

TEST_F(MissionViewsTest, OddTextsAndHugeCountsFromAnEditedSaveAreShownCutToTheCell) {
    // A word of 4000 letters has no place to break, so it tests the cut within a word as well as
    // between lines.
    const std::string longWord(4000, 'W');
    // The counts are the extremes of int, a negative number and zero, so a row may not rely on
    // done being below total or on the total being positive.
    Load({Model("<form>unclosed <form></form></form></color><b", INT_MAX, INT_MIN, INT_MIN),
          Model(longWord + " " + longWord, -5, 0, INT_MAX), Model("", 0, 0, 0)});
    // A missing description is shown like an empty one, which leaves only the appended progress.
    container->DailyMissions()[2]->Model()->SetDescription(std::nullopt);
    for (int frame = 0; frame < 3; ++frame) scene.Tick(Frame);
    ASSERT_EQ(list->Items().size(), 3u);
    // Each form tag is replaced on its own, without looking for its partner, and any other markup
    // passes through unchanged: the stray closing tag and the unfinished one at the end stay as
    // they were.
    EXPECT_EQ(TextOf(Row(0), "Description"),
              "<color=#FF0000FF>unclosed <color=#FF0000FF></color></color></color><b - 2147483647/-2147483648");
    EXPECT_EQ(TextOf(Row(0), "Experience"), "-2147483648 XP");
    EXPECT_EQ(TextOf(Row(1), "Experience"), "2147483647 XP");
    EXPECT_EQ(TextOf(Row(2), "Description"), " - 0/0");
    for (std::size_t i = 0; i < 3; ++i) {
        auto& cell = Part(Row(i), "Description");
        const auto* text = cell.GetComponent<Engine::Ui::Text>();
        const glm::vec2 size = cell.GetComponent<Engine::Ui::RectTransform>()->Size();
        const auto& layout = text->LayoutFor(size);
        // The visible lines together must fit into the height of the cell, with one unit of slack
        // for rounding. Counting at least one line means that a cell too low for a single line
        // fails as well.
        EXPECT_LE(static_cast<float>(std::max(layout.visibleLines, 1)) * layout.lineHeight, size.y + 1.0f);
    }
}

TEST_F(MissionViewsTest, ThePopupAnnouncesOneCompletionWithTheAppearanceAndNeverALock) {
    Load({Model("Pass <form>Cone</form>", 2, 3, 90)});
    scene.Tick(Frame);
    EXPECT_FALSE(PopupRow().GetGameObject().ActiveSelf()) << "hidden until a mission is done";
    // The mission stood at 2 of 3, so this one step completes it.
    Mission(0).Step();
    // The first tick takes the waiting completion; the animator's state is read after a second
    // one.
    scene.Tick(Frame);
    scene.Tick(Frame);
    EXPECT_EQ(PopupState(), "CompleteDailyMissionAppearance");
    EXPECT_TRUE(PopupRow().GetGameObject().ActiveSelf());
    EXPECT_EQ(TextOf(PopupRow(), "Description"), "Pass <color=#FF0000FF>Cone</color> - 3/3");
    EXPECT_EQ(TextOf(PopupRow(), "Experience"), "90 XP");
    EXPECT_FALSE(Shown(PopupRow(), "Lock"));
    EXPECT_TRUE(Shown(PopupRow(), "Description"));
}

TEST_F(MissionViewsTest, CompletionsTogetherShowTheLastAndOneDuringTheAppearanceWaitsForItsEnd) {
    Load({Model("One", 0, 1, 1), Model("Two", 0, 1, 2), Model("Three", 0, 1, 3)});
    scene.Tick(Frame);
    // The two missions are completed with no tick between them, so both are waiting when the
    // pop-up next updates.
    Complete(0);
    Complete(1);
    EXPECT_EQ(popup->Waiting(), 2u);
    scene.Tick(Frame);
    EXPECT_EQ(popup->Waiting(), 0u) << "both taken in one frame";
    scene.Tick(Frame);
    EXPECT_EQ(PopupState(), "CompleteDailyMissionAppearance");
    // Only the later of the two is shown. The first was taken from the queue in the same frame and
    // gets no appearance of its own.
    EXPECT_EQ(TextOf(PopupRow(), "Description"), "Two - 1/1");

    Complete(2);
    // Sixty frames are one second, which is shorter than the appearance, so the third completion
    // must still be waiting and the text unchanged.
    for (int frame = 0; frame < 60; ++frame) scene.Tick(Frame);
    EXPECT_EQ(popup->Waiting(), 1u) << "waits while the appearance plays";
    EXPECT_EQ(TextOf(PopupRow(), "Description"), "Two - 1/1");
    // Runs until the appearance ends and the waiting completion is taken. The limit of 120 frames
    // keeps a pop-up that never finishes from hanging the test.
    for (int frame = 0; frame < 120 && popup->Waiting() > 0; ++frame) scene.Tick(Frame);
    EXPECT_EQ(popup->Waiting(), 0u);
    scene.Tick(Frame);
    EXPECT_EQ(TextOf(PopupRow(), "Description"), "Three - 1/1");
    EXPECT_EQ(PopupState(), "CompleteDailyMissionAppearance");
}

TEST_F(MissionViewsTest, ThePopupTellsNothingCompletedWhileHiddenAndHidingDropsWhatWaits) {
    Load({Model("One", 0, 1, 1), Model("Two", 0, 1, 2), Model("Three", 0, 1, 3)});
    scene.Tick(Frame);
    popupObject->SetActive(false);
    // A completion while the pop-up is hidden is not queued, so nothing is waiting when it is
    // shown again.
    Complete(0);
    popupObject->SetActive(true);
    EXPECT_EQ(popup->Waiting(), 0u);
    scene.Tick(Frame);
    // After being shown again the pop-up takes new completions as before. This one starts the
    // appearance, which makes the next one wait.
    Complete(1);
    scene.Tick(Frame);  // the appearance starts
    Complete(2);
    EXPECT_EQ(popup->Waiting(), 1u);
    // Hiding the pop-up clears the queue at once, with no tick needed, so an old completion cannot
    // come up when it is next shown.
    popupObject->SetActive(false);
    EXPECT_EQ(popup->Waiting(), 0u);
}

}  // namespace
}  // namespace Quillo::Tests
