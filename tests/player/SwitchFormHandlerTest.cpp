// The switch-form handler: on arrival at a switch-form wall a new form set is drawn and a figure of it flies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Rigidbody.h"
#include "engine/Scene.h"
#include "forms/InternalFormData.h"
#include "forms/InternalFormsChanger.h"
#include "forms/InternalFormsPicker.h"
#include "forms/SessionFormsSettings.h"
#include "player/PlayerFigureSpawner.h"
#include "player/figures/Figure.h"
#include "player/figures/FigurePosition.h"
#include "player/figures/core/FigureTemplatesContainer.h"
#include "player/move/PlayerMover.h"
#include "player/move/core/PhysicMovingComponent.h"
#include "player/switchform/SwitchFormHandler.h"
#include "progression/ColorPalletePicker.h"
#include "progression/LevelData.h"
#include "progression/RewardData.h"
#include "progression/TestSaveStore.h"
#include "scene/FigureTemplates.h"
#include "ui/UIScreenSwitcher.h"
#include "ui/common/BarTimerItem.h"
#include "ui/switchform/SwitchFormItem.h"
#include "ui/switchform/SwitchFormScreen.h"

namespace {

using namespace Quillo;
using Forms::InternalForms;
using FormList = std::vector<InternalForms>;

// Every form in this list gets both a figure template and a start form below, so whatever set is
// drawn from it can also be spawned. A form added here needs no other change in the fixture, but
// the choice test taps items by fixed index up to 5, so the list must not get shorter.
const FormList Picked{InternalForms::Cube,  InternalForms::Cone, InternalForms::Sphere,
                      InternalForms::Torus, InternalForms::A,    InternalForms::Z};

// Wires the real changer, spawner, mover and handler into one scene. A test raises the mover's
// wall event and then reads the outcome from three places: the form set in forms, the figure held
// by spawner and the moving state of mover.
struct SwitchFormHandlerTest : ::testing::Test {
    TestSaveStore saveStore;
    Engine::Scene scene{7};
    // The lambda is called on the spot, so the container already holds its six templates when the
    // constructor body passes its address to the spawner.
    Figures::Core::FigureTemplatesContainer templates{[] {
        std::vector<Figures::FigureTemplate> list;
        for (const InternalForms form : Picked) list.push_back(SceneSetup::MakeFigureTemplate(form));
        return list;
    }()};
    // These point at components that live in the scene. They stay null until the load callback has
    // run, so nothing may use them before that.
    Configurations::SessionFormsSettings* forms = nullptr;
    Forms::InternalFormsChanger* changer = nullptr;
    Player::PlayerFigureSpawner* spawner = nullptr;
    Move::PlayerMover* mover = nullptr;
    SwitchForm::SwitchFormHandler* handler = nullptr;
    // Counts how often the set as a whole is reported changed, not how many forms in it differ.
    int setChanges = 0;

    SwitchFormHandlerTest() {
        // Components are created in order of dependency: each settings struct takes plain
        // addresses, so whatever it names has to exist by then. Moving a block up would hand over
        // a null or undeclared pointer.
        scene.Load([this](Engine::Scene& s) {
            auto& progression = s.CreateObject("Progression");
            auto& levels = progression.AddComponent<Levels::LevelData>();
            levels.SetSaveDataRepository(&saveStore.Store());
            levels.SetLevelInfos({{0, 10}, {1, 10}});
            auto& formData = progression.AddComponent<Forms::InternalFormData>();
            std::vector<Forms::InternalFormModel> start;
            // As start forms, all six are open without any reward, which is why the choice screen
            // later offers six items.
            for (const InternalForms form : Picked) start.emplace_back(form, std::string(Forms::ToString(form)));
            formData.SetStartForms(start);
            formData.SetLevelData(&levels);
            auto& rewards = progression.AddComponent<Rewards::RewardData>();
            rewards.SetFormData(&formData);
            rewards.SetLevelData(&levels);
            Forms::InternalFormsPicker::Settings pickerSettings;
            pickerSettings.internalFormData = &formData;
            pickerSettings.levelData = &levels;
            pickerSettings.rewardData = &rewards;
            auto& picker = s.CreateObject("Picker").AddComponent<Forms::InternalFormsPicker>(pickerSettings);
            picker.SetSaveDataRepository(&saveStore.Store());

            forms = &s.CreateObject("Forms").AddComponent<Configurations::SessionFormsSettings>();
            Forms::InternalFormsChanger::Settings changerSettings;
            changerSettings.sessionFormsSettings = forms;
            changerSettings.internalFormsPicker = &picker;
            changer = &s.CreateObject("Changer").AddComponent<Forms::InternalFormsChanger>(changerSettings);

            auto& palette = s.CreateObject("Palette").AddComponent<Colors::ColorPalletePicker>();
            // One object serves two parts: the spawner gets its position marker, while the mover
            // gets its moving component as an additional one to drive beside the spawned figure.
            auto& markerObject = s.CreateObject("FigurePosition");
            markerObject.AddComponent<Engine::Rigidbody>();
            auto& markerBody = markerObject.AddComponent<Move::Core::PhysicMovingComponent>();
            Player::PlayerFigureSpawner::Settings spawnerSettings;
            spawnerSettings.figureContainer = &templates;
            spawnerSettings.sessionFormsSettings = forms;
            spawnerSettings.figurePosition = &markerObject.AddComponent<Figures::FigurePosition>();
            spawnerSettings.colorPalletePicker = &palette;
            spawner = &s.CreateObject("Spawner").AddComponent<Player::PlayerFigureSpawner>(spawnerSettings);
            Move::PlayerMover::Settings moverSettings;
            moverSettings.playerFigureSpawner = spawner;
            moverSettings.additionalMovingComponents = {&markerBody};
            mover = &s.CreateObject("Mover").AddComponent<Move::PlayerMover>(moverSettings);

            SwitchForm::SwitchFormHandler::Settings settings;
            settings.playerMover = mover;
            settings.playerFigureSpawner = spawner;
            settings.internalFormsChanger = changer;
            settings.sessionFormsSettings = forms;
            handler = &s.CreateObject("SwitchFormHandler").AddComponent<SwitchForm::SwitchFormHandler>(settings);
        });
        // Subscribing has to wait until the scene is loaded, because forms is assigned inside the
        // callback.
        forms->OnChangeForms.Subscribe([this] { ++setChanges; });
        // A started run, halted on a switch-form wall with its bodies at rest.
        changer->InitializeAll();
        // The mover and the handler are both started before the halt, so the handler is already
        // listening when a test raises the first arrival.
        mover->HandleStart();
        handler->HandleStart();
        // With the bodies halted here, a later IsMoving() of true can only come from what the test
        // itself set off.
        mover->Stop();
        // Drops whatever the setup counted, so that a test may expect exact numbers from its first
        // arrival on.
        setChanges = 0;
    }

    // Reads through the spawned figure without a check, so a figure must already have been
    // spawned.
    InternalForms FigureForm() const { return spawner->SpawnedFigure()->InternalForm(); }
    // The two ends of the search come from separate calls, which works only as long as FormTypes()
    // refers to the same list each time.
    bool InSet(InternalForms form) const {
        return std::find(forms->FormTypes().begin(), forms->FormTypes().end(), form) != forms->FormTypes().end();
    }
    // Raises the event directly, so no wall or physics step is needed. The tests check results
    // right after this call, which relies on listeners having finished by the time it returns.
    void Arrive() { mover->OnReachSwitchFormWall.Raise(); }
};

TEST_F(SwitchFormHandlerTest, TheRandomModeDrawsANewSetAndTheRunFliesOnWithOneOfItsForms) {
    handler->SetRandomAllFigures(true);
    // A set holds four of the six forms, so each draw leaves two out and InSet can really fail.
    ASSERT_EQ(forms->FormsCount(), 4);
    for (int wall = 0; wall < 5; ++wall) {
        // Both resets belong inside the loop: without the stop, the movement left from the
        // previous wall would satisfy the last check, and without the zero the count would read 2
        // at the second wall.
        mover->Stop();
        setChanges = 0;
        Arrive();
        // Four forms may change at once, yet listeners hear of it a single time.
        EXPECT_EQ(setChanges, 1);
        EXPECT_EQ(forms->FormsCount(), 4);
        EXPECT_TRUE(InSet(FigureForm()));
        EXPECT_TRUE(mover->IsMoving()) << "the new figure set the bodies going again";
    }
}

TEST_F(SwitchFormHandlerTest, WithoutAChoiceScreenTheRunTakesTheRandomPathRatherThanHalting) {
    // Rules out the flag as the cause: random mode is off, and this fixture never gives the
    // handler a choice screen, so the missing screen alone leads to the random path.
    ASSERT_FALSE(handler->RandomAllFigures());
    Arrive();
    EXPECT_EQ(setChanges, 1);
    EXPECT_TRUE(InSet(FigureForm()));
    EXPECT_TRUE(mover->IsMoving());
}

TEST_F(SwitchFormHandlerTest, ArrivalsAreHeardOnlyWhileTheRunIsStarted) {
    handler->SetRandomAllFigures(true);
    // The end of the run takes the handler off the mover's event, so the arrival that follows
    // leaves the set untouched.
    handler->HandleEnd();
    Arrive();
    EXPECT_EQ(setChanges, 0);
    handler->HandleStart();
    // If this call subscribed again, the single arrival below would change the set twice and the
    // count would be 2.
    handler->HandleStart();
    Arrive();
    EXPECT_EQ(setChanges, 1) << "a second start does not listen twice";
}

TEST_F(SwitchFormHandlerTest, ThePlayersChoiceBecomesTheSetAndOneFormReplacesTheFigures) {
    const FormList chosen{InternalForms::A, InternalForms::Z, InternalForms::Cube, InternalForms::Cone};
    handler->SwitchForms(chosen);
    // Compares whole lists, so the order of the player's choice must be kept too.
    EXPECT_EQ(forms->FormTypes(), chosen);
    EXPECT_TRUE(InSet(FigureForm()));
    EXPECT_TRUE(mover->IsMoving());

    const InternalForms before = FigureForm();
    // The replacement must differ from the current figure and lie outside the set, or the checks
    // below prove nothing. Torus is not among the four chosen forms, so if the figure is a Cube,
    // Torus takes its place; Sphere steps in only should the figure already be a Torus.
    const InternalForms replacement = before == InternalForms::Torus ? InternalForms::Sphere : InternalForms::Torus;
    handler->SwitchForm(replacement);
    EXPECT_EQ(FigureForm(), replacement);
    EXPECT_TRUE(InSet(replacement));
    EXPECT_FALSE(InSet(before));
    // The new form takes the old one's place rather than joining the set, so the size stays at
    // four.
    EXPECT_EQ(forms->FormsCount(), 4);
}

// The same run with the form choice screen and the panels authored.
struct SwitchFormChoiceTest : SwitchFormHandlerTest {
    // The factory builds a bare object with just the item component, from which the screen makes
    // one item for each form it offers.
    Engine::TemplateOf<UI::SwitchForm::SwitchFormItem> itemTemplate{
        "Item", [] {
            auto root = std::make_unique<Engine::GameObject>("Item");
            root->AddComponent<UI::SwitchForm::SwitchFormItem>();
            return root;
        }};
    UI::UIScreenSwitcher* switcher = nullptr;
    UI::SwitchForm::SwitchFormScreen* screen = nullptr;

    SwitchFormChoiceTest() {
        UI::UIScreenSwitcher::Settings panels;
        // Holding the addresses of the panel fields lets one loop give each its own object. All
        // seven must be filled before the switcher receives the struct.
        Engine::Ref<Engine::GameObject>* roots[] = {&panels.menu,      &panels.gameOver, &panels.progress,
                                                    &panels.gamePlay,  &panels.pause,    &panels.collection,
                                                    &panels.switchForm};
        for (auto* root : roots) *root = &scene.CreateObject("Panel");
        switcher = &scene.CreateObject("Switcher").AddComponent<UI::UIScreenSwitcher>(panels);
        // Puts the switcher on the gameplay screen first, so that the tests can tell a move to the
        // choice screen and back from no move at all.
        switcher->ChangeOnGameplay();
        UI::SwitchForm::SwitchFormScreen::Settings settings;
        settings.chooseArea = &panels.switchForm->CreateChild("Grid");
        settings.switchFormItemTemplate = &itemTemplate;
        settings.barTimerItem = &panels.switchForm->CreateChild("Timer").AddComponent<UI::Common::BarTimerItem>();
        screen = &panels.switchForm->AddComponent<UI::SwitchForm::SwitchFormScreen>(settings);
        // The base fixture keeps no pointers to the form data and the palette picker, so they are
        // looked up in the scene. It made exactly one of each, hence front() is unambiguous. The
        // handler is already started by now and takes the screen afterwards.
        handler->SetChoiceScreen(scene.FindAll<Forms::InternalFormData>().front(),
                                 scene.FindAll<Colors::ColorPalletePicker>().front(), switcher, screen);
    }
};

TEST_F(SwitchFormChoiceTest, ArrivalWaitsOnTheChoiceScreenAndItsPickBecomesTheSet) {
    Arrive();
    EXPECT_EQ(switcher->CurrentScreen(), UI::UIScreenSwitcher::UIScreens::SwitchForm);
    // An assertion rather than an expectation, since the loop below indexes up to item 5.
    ASSERT_EQ(screen->FormsInstances().size(), Picked.size()) << "all six open forms, fewer than nine";
    // Showing the screen alone changes nothing: the old set stays and the run stands still until
    // the choice is complete.
    EXPECT_EQ(setChanges, 0);
    EXPECT_FALSE(mover->IsMoving());

    FormList tapped;
    // The taps jump about on purpose of the comparison below: the resulting set must follow the
    // order of tapping (5, 1, 3, 0), not the order on screen. Each form is read before its click,
    // as the last click completes the choice.
    for (std::size_t i : {5u, 1u, 3u, 0u}) {
        tapped.push_back(screen->FormsInstances()[i]->InternalForm());
        screen->FormsInstances()[i]->Click();
    }
    EXPECT_EQ(forms->FormTypes(), tapped);
    EXPECT_TRUE(InSet(FigureForm()));
    EXPECT_TRUE(mover->IsMoving());
    EXPECT_EQ(switcher->CurrentScreen(), UI::UIScreenSwitcher::UIScreens::GamePlay);
    // The handler no longer hears this screen: a later choice at another wall counts once.
    screen->OnPickForms.Raise(FormList{InternalForms::Cube});
    // Had the handler still been subscribed, the set would now be a lone Cube instead of the four
    // tapped forms.
    EXPECT_EQ(forms->FormTypes(), tapped);
}

TEST_F(SwitchFormChoiceTest, TheRandomModeNeverShowsTheChoiceScreen) {
    // A choice screen is available here, so this shows that the flag takes precedence over it.
    handler->SetRandomAllFigures(true);
    Arrive();
    EXPECT_EQ(switcher->CurrentScreen(), UI::UIScreenSwitcher::UIScreens::GamePlay);
    // No items exist because the screen was never filled, which is stronger than its merely being
    // hidden again by now.
    EXPECT_TRUE(screen->FormsInstances().empty());
    EXPECT_EQ(setChanges, 1);
    EXPECT_TRUE(mover->IsMoving());
}

}  // namespace
