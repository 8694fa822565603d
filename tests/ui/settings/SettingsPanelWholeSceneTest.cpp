// The settings panel on the real scene: opened by o and by the menu's button, its switches and volume stored at
// once and applied to the scene, its key list rebinding the live table for the next press and for the next game.
#include <gtest/gtest.h>

#include <string>

#include "cameras/ShakeCamera.h"
#include "content/ContentLoader.h"
#include "engine/AudioMixer.h"
#include "engine/GameObject.h"
#include "engine/InputEvent.h"
#include "engine/RenderSettings.h"
#include "engine/Scene.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "player/PlayerFigureSpawner.h"
#include "player/figures/Figure.h"
#include "progression/TestSaveStore.h"
#include "repository/SettingsRepository.h"
#include "scene/FormMeshRecipes.h"
#include "scene/GameRunner.h"
#include "ui/UIScreenSwitcher.h"
#include "ui/settings/KeyBindingsItem.h"
#include "ui/settings/PictureOutlineItem.h"

namespace {

using namespace Quillo;
using UIScreens = UI::UIScreenSwitcher::UIScreens;
using Engine::InputAction;
using Repository::SettingsRepository;

// Operates the settings panel in the real scene with keys and pointer events, then checks three
// places: the stored preferences, the live scene and a second game built over the same save.
// MakeRunner stands for starting the game; assigning its result to runner acts as a restart, with
// save and assets carried over. Input goes through Press, Click or Point, which tick the runner
// themselves. Stored reads the preferences directly, so a value that lives only in the panel does
// not pass.
struct SettingsPanelWholeSceneTest : ::testing::Test {
    TestSaveStore save;
    SceneSetup::SceneAssets assets{WithFormPictures(Content::LoadContent(QUILLO_CONTENT_DIR))};

    // The form records with their pictures, as the app hands them out (still without pixels).
    static Content::GameContent WithFormPictures(Content::GameContent content) {
        // The content was taken by value, so the pictures are added to this copy, which is then
        // returned to become the assets.
        SceneSetup::GameRunner::FormIcons(content, *SceneSetup::FormMeshRecipes::Catalogue());
        return content;
    }
    // MakeRunner reads save and assets, so this member has to stay declared below both of them.
    std::unique_ptr<SceneSetup::GameRunner> runner = MakeRunner();

    std::unique_ptr<SceneSetup::GameRunner> MakeRunner() {
        auto made = std::make_unique<SceneSetup::GameRunner>(assets, save.Options(), 4);
        // The key table is read from the preferences as soon as the runner exists, before Load,
        // which lets a test check stored keys without loading the scene.
        made->KeyBindings() = Engine::InputBindings::Load(save.Preferences());
        return made;
    }
    // Follows the current runner. Pointers into the scene that were taken before runner is
    // replaced must be looked up again afterwards.
    Engine::Scene& Scene() { return runner->GetScene(); }
    void LoadToMenu() {
        runner->Load();
        Scene().Input().SetScreenSize({540.0f, 960.0f});
        for (int frame = 0; frame < 120 && runner->CurrentScreen() != UIScreens::Menu; ++frame) runner->Tick();
        ASSERT_EQ(runner->CurrentScreen(), UIScreens::Menu);
    }
    void Press(const std::string& key) {
        runner->PressKey(key);
        runner->Tick();
    }
    // Returns null when either the panel or the control is missing, and searches only the panel's
    // direct children.
    Engine::GameObject* Control(const std::string& panelName, const std::string& controlName) {
        auto* panel = Scene().Find(panelName);
        if (!panel) return nullptr;
        for (const auto& child : panel->Children())
            if (child->Name() == controlName) return child.get();
        return nullptr;
    }
    // Pointer events at a share of the control's width along its middle, in window pixels.
    void Point(Engine::GameObject& object, std::initializer_list<std::pair<Engine::PointerPhase, float>> steps) {
        auto* canvas = Scene().FindAll<Engine::Ui::Canvas>().front();
        canvas->Layout();
        const auto rect = object.GetComponent<Engine::Ui::RectTransform>()->CanvasRect();
        // Each step gets its own tick, so a press, a drag and a release arrive in successive
        // frames. A share of 0.25 on a control that starts at 100 and is 200 wide points at 150,
        // before the canvas maps it to the window.
        for (const auto& [phase, share] : steps) {
            Engine::PointerEvent event;
            event.phase = phase;
            event.position = canvas->Map().Apply({rect.min.x + rect.Width() * share, (rect.min.y + rect.max.y) * 0.5f});
            Scene().Input().Push(event);
            runner->Tick();
        }
    }
    void Click(const std::string& panelName, const std::string& controlName) {
        auto* object = Control(panelName, controlName);
        ASSERT_NE(object, nullptr) << controlName;
        Point(*object, {{Engine::PointerPhase::Down, 0.5f}, {Engine::PointerPhase::Up, 0.5f}});
    }
    // A new repository over the same preferences for each call, so the answer is what has been
    // stored by now.
    SettingsRepository Stored() { return SettingsRepository(&save.Preferences()); }
};

TEST_F(SettingsPanelWholeSceneTest, OAndTheMenuButtonOpenThePanelAndEscapeAndBackReturn) {
    LoadToMenu();
    Press("o");
    ASSERT_EQ(runner->CurrentScreen(), UIScreens::Settings);
    Press("escape");
    EXPECT_EQ(runner->CurrentScreen(), UIScreens::Menu);
    Click("MenuPanel", "Settings");
    ASSERT_EQ(runner->CurrentScreen(), UIScreens::Settings);
    Click("SettingsPanel", "Back");
    EXPECT_EQ(runner->CurrentScreen(), UIScreens::Menu);
    runner->StartRun();
    Press("o");
    EXPECT_EQ(runner->CurrentScreen(), UIScreens::GamePlay) << "no settings mid-run";
}

TEST_F(SettingsPanelWholeSceneTest, EachSwitchIsStoredAtOnceAndReachesTheScene) {
    LoadToMenu();
    Press("o");
    auto* shaker = Scene().FindAll<Cameras::ShakeCamera>().front();
    auto* render = Scene().FindAll<Engine::RenderSettings>().front();
    auto* pictures = Scene().FindAll<UI::PlayerSettings::PictureOutlineItem>().front();
    auto* flyIn = Scene().Find("MainCamera")->GetComponent<Engine::Anim::Animator>();
    auto* views = Scene().Find("TrackingCamera")->GetComponent<Engine::Anim::Animator>();
    ASSERT_TRUE(flyIn && views) << "the shipped content animates both cameras";
    // Shaking has to be allowed at the start, or the check for it being off after the click would
    // prove nothing.
    ASSERT_TRUE(shaker->ShakeAllowed());

    Click("SettingsPanel", "ScreenShake");
    EXPECT_FALSE(Stored().GetScreenShake());
    EXPECT_FALSE(shaker->ShakeAllowed());
    Click("SettingsPanel", "ReducedMotion");
    EXPECT_TRUE(Stored().GetReducedMotion());
    // The state's length divided by the animator's speed is the time it really takes, so the check
    // holds whichever of the two makes it short.
    EXPECT_LE(*flyIn->StateLength("MoveToTrackingCamera") / flyIn->Speed(), 0.25f) << "a quick move";
    EXPECT_LE(0.8f / views->Speed(), 0.25f);
    Click("SettingsPanel", "ColorBlindHoles");
    EXPECT_TRUE(Stored().GetColorBlindHoles());
    EXPECT_TRUE(render->ColorBlindHoles());
    EXPECT_TRUE(pictures->On());
    Click("SettingsPanel", "Sound");
    EXPECT_FALSE(Stored().GetSoundOn());
    // The render scale goes from automatic through the fixed choices, its caption with it.
    EXPECT_FALSE(render->RenderScale().has_value());
    // Two clicks lead from automatic to 75, stored as a whole percentage while the scene holds it
    // as the share 0.75.
    Click("SettingsPanel", "RenderScale");
    Click("SettingsPanel", "RenderScale");
    EXPECT_EQ(Stored().GetRenderScale(), 75);
    EXPECT_EQ(render->RenderScale(), 0.75f);
    const auto* caption =
        Control("SettingsPanel", "RenderScale")->GetComponentsInChildren<Engine::Ui::Text>(true).front();
    EXPECT_EQ(caption->GetText(), "RENDER SCALE: 75%");

    // A second click turns the switch off again, and both animators must return to exactly their
    // normal speed.
    Click("SettingsPanel", "ReducedMotion");
    EXPECT_EQ(flyIn->Speed(), 1.0f);
    EXPECT_EQ(views->Speed(), 1.0f);
    // A fresh scene (a restart) starts with what is stored.
    runner = MakeRunner();
    LoadToMenu();
    // Looked up afresh, because the components found above went away with the old runner.
    EXPECT_FALSE(Scene().FindAll<Cameras::ShakeCamera>().front()->ShakeAllowed());
    EXPECT_TRUE(Scene().FindAll<Engine::RenderSettings>().front()->ColorBlindHoles());
    EXPECT_EQ(Scene().FindAll<Engine::RenderSettings>().front()->RenderScale(), 0.75f);
    // Each form button's picture gets its dark silhouette behind it.
    runner->StartRun();
    runner->Tick();
    int outlined = 0;
    for (auto* image : Scene().FindAll<Engine::Ui::Image>()) {
        auto& picture = image->GetGameObject();
        // Only pictures that are on screen and have a sprite can be outlined; the others are
        // passed over.
        if (picture.Name() != "Picture" || !picture.ActiveInHierarchy() || !image->Sprite()) continue;
        const Engine::GameObject* outline = nullptr;
        for (const auto& sibling : picture.Parent()->Children())
            if (sibling->Name() == "PictureOutline") outline = sibling.get();
        // A picture without a visible outline is not an error by itself; the total at the end
        // catches too few.
        if (!outline || !outline->ActiveSelf()) continue;
        const auto copies = outline->GetComponentsInChildren<Engine::Ui::Image>();
        ASSERT_FALSE(copies.empty());
        // The silhouette has to be the same sprite in opaque black, or its shape would not match
        // the picture in front.
        EXPECT_EQ(copies.front()->Sprite(), image->Sprite());
        EXPECT_EQ(copies.front()->Color(), glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
        ++outlined;
    }
    EXPECT_GE(outlined, 4) << "the run's four form buttons";
}

TEST_F(SettingsPanelWholeSceneTest, TheVolumeFollowsThePointerAndTheArrowsAndReachesTheMixer) {
    Engine::AudioMixer mixer;
    // Starts at half volume, so the full volume expected after loading can only have come from the
    // stored setting.
    mixer.SetMasterVolume(0.5f);
    Scene().SetAudio(&mixer);
    ASSERT_TRUE(save.Preferences().SetInt("MASTER_VOLUME", 400));  // out of range: reads as full volume
    LoadToMenu();
    EXPECT_FLOAT_EQ(mixer.MasterVolume(), 1.0f);
    Press("o");
    // The slider sits on the first child of the Volume control, so the pointer shares are measured
    // along that track and not along the whole row.
    auto* track = Control("SettingsPanel", "Volume")->Children().front().get();
    auto* slider = track->GetComponent<Engine::Ui::Slider>();
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->Value(), 100);

    // A drag from 0.9 through 0.5 to 0.25: only the place of release counts in the end, giving 25
    // of 100.
    Point(*track, {{Engine::PointerPhase::Down, 0.9f},
                   {Engine::PointerPhase::Move, 0.5f},
                   {Engine::PointerPhase::Move, 0.25f},
                   {Engine::PointerPhase::Up, 0.25f}});
    EXPECT_EQ(slider->Value(), 25);
    EXPECT_EQ(Stored().GetMasterVolume(), 25);
    // The preference is already written at this point; the mixer is read after one more tick.
    runner->Tick();
    EXPECT_FLOAT_EQ(mixer.MasterVolume(), 0.25f);

    // Tab onto the slider (the panel's first control), then the arrows move it by fives.
    Press("tab");
    Press("right");
    Press("right");
    // Two steps of five up from 25 make 35; the step back below leaves 30, which the mixer holds
    // as 0.30.
    EXPECT_EQ(Stored().GetMasterVolume(), 35);
    Press("left");
    runner->Tick();
    EXPECT_FLOAT_EQ(mixer.MasterVolume(), 0.30f);
    // The mixer is a local of this test while the scene lives on in the fixture, so the scene must
    // let go of it before the body ends.
    Scene().SetAudio(nullptr);
}

TEST_F(SettingsPanelWholeSceneTest, AReboundKeyWorksFromTheNextPressAndSurvivesARestart) {
    LoadToMenu();
    Press("o");
    auto* keys = Scene().FindAll<UI::PlayerSettings::KeyBindingsItem>().front();
    // From here the next key press is taken as the new binding and does not act as a command.
    keys->Listen(InputAction::FormButton1);
    Press("q");
    EXPECT_EQ(keys->Message(), "FORM BUTTON 1 is now Q");
    EXPECT_EQ(save.Preferences().GetString("KEY_FORM_BUTTON_1"), "q");
    EXPECT_EQ(runner->CurrentScreen(), UIScreens::Settings) << "the key went to the list only";

    // Escape while listening keeps the key and stays on the panel; a swap is told in one line.
    keys->Listen(InputAction::Pause);
    Press("escape");
    EXPECT_EQ(runner->CurrentScreen(), UIScreens::Settings);
    EXPECT_EQ(keys->Message(), "PAUSE keeps ESCAPE / P");
    keys->Listen(InputAction::FormButton2);
    Press("q");
    // Q already belonged to form button 1, which had no other key, so the two swap: button 2 gets
    // Q and button 1 takes button 2's old key, 2.
    EXPECT_EQ(keys->Message(), "FORM BUTTON 2 is now Q; FORM BUTTON 1 took 2");
    keys->Listen(InputAction::OpenSettings);
    Press("space");
    // No swap this time: CONFIRM loses SPACE but still has RETURN, so it is not left without a
    // key.
    EXPECT_EQ(keys->Message(), "OPEN SETTINGS is now SPACE; CONFIRM keeps RETURN");
    // Gives O back to the settings, because the press after the restart below relies on it to open
    // the panel.
    keys->Listen(InputAction::OpenSettings);
    Press("o");

    // Presses the key and tells whether the player's figure has a different form afterwards; the
    // spawner is looked up on each call.
    const auto formOfFirstButton = [this](const std::string& key) {
        auto* spawner = Scene().FindAll<Player::PlayerFigureSpawner>().front();
        const auto before = spawner->SpawnedFigure()->InternalForm();
        Press(key);
        runner->Tick();
        return spawner->SpawnedFigure()->InternalForm() != before;
    };
    Press("escape");
    runner->StartRun();
    // The second key is pressed only if the first left the form as it was.
    EXPECT_TRUE(formOfFirstButton("2") || formOfFirstButton("q")) << "one of the two buttons changes the form";
    EXPECT_TRUE(runner->KeyBindings().Triggers("2", InputAction::FormButton1));
    EXPECT_TRUE(runner->KeyBindings().Triggers("q", InputAction::FormButton2));

    // The new runner is complete before the assignment destroys the old one. Its key table comes
    // from the preferences alone, so these checks need no loaded scene.
    runner = MakeRunner();
    EXPECT_TRUE(runner->KeyBindings().Triggers("2", InputAction::FormButton1)) << "kept for the next game";
    EXPECT_TRUE(runner->KeyBindings().Triggers("q", InputAction::FormButton2));
    LoadToMenu();
    Press("o");
    keys = Scene().FindAll<UI::PlayerSettings::KeyBindingsItem>().front();
    keys->ResetToDefaults();
    // Resetting removes the stored key altogether instead of writing the default into it, and the
    // live table must equal the defaults at once.
    EXPECT_FALSE(save.Preferences().HasKey("KEY_FORM_BUTTON_1"));
    EXPECT_EQ(runner->KeyBindings().Entries(), Engine::InputBindings::Defaults().Entries());
}

}  // namespace
