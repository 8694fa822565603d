// The form choice: taps and the countdown's random fill make the set, and the grid never hangs when it runs out.
#include <gtest/gtest.h>

#include <utility>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/ui/Text.h"
#include "forms/InternalFormData.h"
#include "progression/LevelData.h"
#include "progression/TestSaveStore.h"
#include "ui/BarItem.h"
#include "ui/common/BarTimerItem.h"
#include "ui/common/PointerDownButton.h"
#include "ui/common/TimerSecondsItem.h"
#include "ui/gameplay/SessionFormButtonContainer.h"
#include "ui/switchform/SwitchFormItem.h"
#include "ui/switchform/SwitchFormScreen.h"

namespace {

using namespace Quillo;
using Forms::InternalForms;
using FormList = std::vector<InternalForms>;
// Plays the form choice from a rendered grid to the reported set, with item templates, countdown
// bar and picked row wired as real components. Render fills the grid, taps or the countdown
// complete the choice, and the screen reports it once through OnPickForms, which the fixture
// collects in a list. The screen then clears grid, row and countdown, so items may be fetched only
// between Render and the end of the choice. Two further tests take the countdown alone, with the
// bar it drains and the seconds text that reads it.
constexpr float Frame = 1.0f / 60.0f;

// The order matters: Render(n) shows the first n entries, so Item(i) is the form at Grid[i] and
// the expected sets are written from these positions.
const FormList Grid{InternalForms::Cube,  InternalForms::Cone,      InternalForms::Sphere,
                    InternalForms::Torus, InternalForms::A,         InternalForms::Z,
                    InternalForms::Star,  InternalForms::Hourglass, InternalForms::Clover};

struct SwitchFormScreenTest : ::testing::Test {
    TestSaveStore save;
    Engine::Scene scene{11};
    // Each call builds a new item with its own hidden mark. The settings' pointer to the mark
    // stays valid when root is returned, because only the owning pointer moves, not the object.
    Engine::TemplateOf<UI::SwitchForm::SwitchFormItem> itemTemplate{
        "Item", [] {
            auto root = std::make_unique<Engine::GameObject>("Item");
            auto& mark = root->CreateChild("Chosen");
            mark.SetActive(false);
            UI::SwitchForm::SwitchFormItem::Settings settings;
            settings.choosenSprite = &mark;
            root->AddComponent<UI::SwitchForm::SwitchFormItem>(std::move(settings));
            return root;
        }};
    Engine::TemplateOf<UI::Common::PointerDownButton> buttonTemplate{
        "Button", [] {
            auto root = std::make_unique<Engine::GameObject>("Button");
            root->AddComponent<UI::Common::PointerDownButton>();
            return root;
        }};
    Forms::InternalFormData* formData = nullptr;
    Engine::GameObject* area = nullptr;
    UI::BarItem* bar = nullptr;
    UI::Common::BarTimerItem* timer = nullptr;
    UI::Gameplay::SessionFormButtonContainer* row = nullptr;
    UI::SwitchForm::SwitchFormScreen* screen = nullptr;
    // One entry per raised choice, so the size tells how often a choice ended as well as what it
    // held.
    std::vector<FormList> reported;

    SwitchFormScreenTest() {
        scene.Load([this](Engine::Scene& s) {
            auto& levels = s.CreateObject("Levels").AddComponent<Levels::LevelData>();
            levels.SetSaveDataRepository(&save.Store());
            levels.SetLevelInfos({{0, 0}, {1, 10}});
            formData = &s.CreateObject("Forms").AddComponent<Forms::InternalFormData>();
            std::vector<Forms::InternalFormModel> models;
            // Each grid form needs a model here, because Render looks the forms up in this data
            // and passes pointers to them.
            for (const InternalForms form : Grid) models.emplace_back(form, std::string(Forms::ToString(form)));
            formData->SetStartForms(models);
            formData->SetLevelData(&levels);

            auto& panel = s.CreateObject("SwitchFormPanel");
            area = &panel.CreateChild("Grid");
            bar = &panel.CreateChild("Bar").AddComponent<UI::BarItem>();
            // The parts are made in the order they depend on each other: the bar for the timer,
            // then the timer and the row for the screen.
            timer = &panel.CreateChild("Timer").AddComponent<UI::Common::BarTimerItem>(bar);
            UI::Gameplay::SessionFormButtonContainer::Settings rowSettings;
            rowSettings.buttonTemplate = &buttonTemplate;
            rowSettings.formData = formData;
            rowSettings.updateOnChangeForms = false;
            row = &panel.CreateChild("Picked").AddComponent<UI::Gameplay::SessionFormButtonContainer>(rowSettings);
            UI::SwitchForm::SwitchFormScreen::Settings settings;
            settings.chooseArea = area;
            settings.switchFormItemTemplate = &itemTemplate;
            settings.barTimerItem = timer;
            settings.sessionFormButtonContainer = row;
            settings.timerSeconds = 3.0f;
            screen = &panel.AddComponent<UI::SwitchForm::SwitchFormScreen>(settings);
        });
        screen->OnPickForms.Subscribe([this](FormList forms) { reported.push_back(std::move(forms)); });
    }

    void Render(std::size_t count) {
        std::vector<const Forms::InternalFormModel*> models;
        for (std::size_t i = 0; i < count; ++i) models.push_back(&formData->Get(Grid[i]));
        screen->Render(models, glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
    }
    // An index past the grid throws from at() and fails the test, which also covers a call after
    // the choice has ended and emptied the list.
    UI::SwitchForm::SwitchFormItem& Item(std::size_t index) { return *screen->FormsInstances().at(index).Get(); }
    void Play(float seconds) {
        // Adding 0.5 rounds to the nearest frame count, so 1.5 s gives 90 frames even if the
        // division comes out just below 90.
        for (int frame = 0; frame < static_cast<int>(seconds / Frame + 0.5f); ++frame) scene.Tick(Frame);
    }
    // The run-out choice holds distinct forms, each from the grid's first gridSize forms.
    static void ExpectDistinctFromGrid(const FormList& forms, std::size_t gridSize) {
        // A set drops duplicates, so equal sizes mean that no form appears twice.
        EXPECT_EQ(std::set<InternalForms>(forms.begin(), forms.end()).size(), forms.size());
        for (const InternalForms form : forms)
            EXPECT_NE(std::find(Grid.begin(), Grid.begin() + static_cast<long>(gridSize), form),
                      Grid.begin() + static_cast<long>(gridSize));
    }
};

TEST_F(SwitchFormScreenTest, FourTapsEndTheChoiceInTapOrderAndATwiceTappedItemCountsOnce) {
    Render(9);
    ASSERT_EQ(screen->FormsInstances().size(), 9u);
    Item(6).Click();
    // The second tap neither adds the form again nor takes it back.
    Item(6).Click();
    EXPECT_EQ(screen->PickedForms(), FormList{InternalForms::Star});
    EXPECT_TRUE(Item(6).GetGameObject().FindChild("Chosen")->ActiveSelf());
    Item(2).Click();
    EXPECT_EQ(row->ElementForms(), (FormList{InternalForms::Star, InternalForms::Sphere}));
    Item(0).Click();
    EXPECT_TRUE(reported.empty());
    // The fourth distinct pick ends the choice inside the click, without a frame. Taps on 6, 2, 0
    // and 8 give Star, Sphere, Cube and Clover.
    Item(8).Click();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0],
              (FormList{InternalForms::Star, InternalForms::Sphere, InternalForms::Cube, InternalForms::Clover}));
    // The grid, the row and the countdown are all back to rest.
    EXPECT_TRUE(screen->FormsInstances().empty());
    EXPECT_TRUE(row->ElementForms().empty());
    EXPECT_FALSE(timer->IsWorked());
    EXPECT_EQ(bar->FillPercent(), 100.0f);
    // The instance list is already empty after the last tap; the grid's child objects are checked
    // after one more frame.
    scene.Tick(Frame);
    EXPECT_TRUE(area->Children().empty());
}

TEST_F(SwitchFormScreenTest, TheCountdownFillsWithDistinctRandomFormsAfterTheTappedOne) {
    Render(9);  // without a show animation the countdown starts at once
    Item(4).Click();
    // Half of the 3 s leaves the bar at 50. One frame is worth about 0.56, so the tolerance of 1
    // allows a frame of difference.
    Play(1.5f);
    EXPECT_NEAR(bar->FillPercent(), 50.0f, 1.0f);
    EXPECT_TRUE(reported.empty());
    // Together 3.1 s, a few frames past the end, so summed rounding cannot leave the countdown
    // unfinished.
    Play(1.6f);
    ASSERT_EQ(reported.size(), 1u);
    ASSERT_EQ(reported[0].size(), 4u);
    EXPECT_EQ(reported[0][0], InternalForms::A);
    ExpectDistinctFromGrid(reported[0], 9);
    EXPECT_EQ(bar->FillPercent(), 100.0f);
}

TEST_F(SwitchFormScreenTest, AGridWithFewerThanFourFormsEndsWithWhatItHas) {
    // Three forms can never make four picks, so only the countdown can end this choice: the tapped
    // Cone first, then the other two in either order.
    Render(3);
    Item(1).Click();
    Play(3.2f);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].size(), 3u);
    EXPECT_EQ(reported[0][0], InternalForms::Cone);
    ExpectDistinctFromGrid(reported[0], 3);
    // The timer reports its end each frame until stopped, so a screen that left it running would
    // add more entries during this second.
    Play(1.0f);
    EXPECT_EQ(reported.size(), 1u);
}

TEST(BarTimerItemTest, EmptiesOverItsSecondsThenReportsTheEndEveryFrameUntilStopped) {
    Engine::Scene scene;
    UI::BarItem* bar = nullptr;
    UI::Common::BarTimerItem* timer = nullptr;
    scene.Load([&](Engine::Scene& s) {
        bar = &s.CreateObject("Bar").AddComponent<UI::BarItem>();
        timer = &s.CreateObject("Timer").AddComponent<UI::Common::BarTimerItem>(bar);
    });
    int ends = 0;
    timer->OnTimerEnd.Subscribe([&] { ++ends; });
    // 70 differs from both a full bar and the 50 expected later, so a change made by StartTimer
    // itself would show.
    bar->SetFillZone(70.0f);
    timer->StartTimer(3.0f);
    EXPECT_EQ(bar->FillPercent(), 70.0f);  // untouched until the next frame
    for (int frame = 0; frame < 90; ++frame) scene.Tick(Frame);
    EXPECT_NEAR(bar->FillPercent(), 50.0f, 0.01f);
    scene.GetTime().SetTimeScale(0.0f);
    // 200 frames are over 3 s of real time, more than the 1.5 s left, so a timer that ignored the
    // time scale would end here.
    for (int frame = 0; frame < 200; ++frame) scene.Tick(Frame);
    EXPECT_NEAR(bar->FillPercent(), 50.0f, 0.01f);
    scene.GetTime().SetTimeScale(1.0f);
    // Stops at the first end rather than after a fixed count, since rounding may shift the last
    // frame; about 90 are needed and 100 are allowed.
    for (int frame = 0; frame < 100 && ends == 0; ++frame) scene.Tick(Frame);
    EXPECT_EQ(ends, 1);
    // The bar is full again at the end, not left at 0.
    EXPECT_EQ(bar->FillPercent(), 100.0f);
    // The timer was not stopped, so each of these two frames reports the end once more: 1 + 2 = 3.
    scene.Tick(Frame);
    scene.Tick(Frame);
    EXPECT_EQ(ends, 3);
    timer->StopTimer();
    scene.Tick(Frame);
    EXPECT_EQ(ends, 3);
}

TEST(TimerSecondsItemTest, ShowsTheWholeSecondsLeftRoundedUpAndNothingWhileStopped) {
    Engine::Scene scene;
    UI::Common::BarTimerItem* timer = nullptr;
    Engine::Ui::Text* text = nullptr;
    scene.Load([&](Engine::Scene& s) {
        auto* bar = &s.CreateObject("Bar").AddComponent<UI::BarItem>();
        timer = &s.CreateObject("Timer").AddComponent<UI::Common::BarTimerItem>(bar);
        auto& label = s.CreateObject("Seconds");
        text = &label.AddComponent<Engine::Ui::Text>();
        label.AddComponent<UI::Common::TimerSecondsItem>(UI::Common::TimerSecondsItem::Settings{timer, text});
    });
    scene.Tick(Frame);
    EXPECT_EQ(text->GetText(), "");
    timer->StartTimer(6.0f);
    // The text follows on a frame, not in StartTimer. Just under 6 s are left by then, which
    // rounds up to 6.
    scene.Tick(Frame);
    EXPECT_EQ(text->GetText(), "6");
    for (int frame = 0; frame < 59; ++frame) scene.Tick(Frame);  // 1.0 s in: 5 s left
    EXPECT_EQ(text->GetText(), "5");
    // Frame 61 leaves about 4.98 s, still 5 when rounded up.
    scene.Tick(Frame);
    EXPECT_EQ(text->GetText(), "5");
    // 270 more frames make 331, about 5.52 s, and the 0.48 s left rounds up to 1.
    for (int frame = 0; frame < 60 * 4 + 30; ++frame) scene.Tick(Frame);  // 5.5 s in
    EXPECT_EQ(text->GetText(), "1");
    timer->StopTimer();
    scene.Tick(Frame);
    EXPECT_EQ(text->GetText(), "");
}

}  // namespace
