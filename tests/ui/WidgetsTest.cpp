// The HUD's and the menu's widgets on a real canvas: the fill bar, the level texts at the last level, the reward
// meter, the near-miss caption and the sound toggle.
#include <gtest/gtest.h>

#include "engine/AudioSource.h"
#include "engine/PreferenceStore.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progression/LevelData.h"
#include "progression/SessionRewardMeter.h"
#include "progression/TestSaveStore.h"
#include "repository/SettingsRepository.h"
#include "repository/TemporaryDirectory.h"
#include "session/SessionPointsCounter.h"
#include "ui/BarItem.h"
#include "ui/LevelExpItem.h"
#include "ui/LevelItem.h"
#include "ui/SessionPointsItem.h"
#include "ui/SoundSwitcherItem.h"
#include "ui/common/FlashingTextItem.h"
#include "ui/common/UiBuild.h"
#include "ui/gameplay/RemainingPointsItem.h"
#include "ui/gameplay/SessionRewardMeterItem.h"

namespace {

using namespace Quillo;
// Sixty of these ticks make one second, which the caption test uses to turn frames into a share of
// its fade.
constexpr float Frame = 1.0f / 60.0f;

// The save is declared before the scene and so destroyed after it, which keeps the store alive for
// the components that were given a pointer to it.
struct WidgetsTest : ::testing::Test {
    TestSaveStore save;
    Engine::Scene scene;
    Engine::GameObject* canvas = nullptr;
    Levels::LevelData* levels = nullptr;

    // level and experience of the save; the table has levels 0, 1 (need 10) and 2 (need 30).
    void Build(int level, int experience, const std::function<void(Engine::GameObject&)>& widgets) {
        // Level and experience go into the store before the scene loads, so the level data finds
        // them there however early it reads them.
        save.Store().SetLevel(level);
        save.Store().SetExperience(experience);
        scene.Load([&](Engine::Scene& s) {
            levels = &s.CreateObject("Levels").AddComponent<Levels::LevelData>();
            levels->SetSaveDataRepository(&save.Store());
            levels->SetLevelInfos({{0, 0}, {1, 10}, {2, 30}});
            canvas = &s.CreateObject("Canvas");
            canvas->AddComponent<Engine::Ui::RectTransform>();
            // The callback runs once the level data and the canvas exist. Test lambdas may
            // therefore pass on the fixture's levels pointer, which they read when called and not
            // when written.
            widgets(*canvas);
        });
        // One frame passes before a test reads anything, so the widgets have had their first
        // update.
        scene.Tick(Frame);
    }
    // The label starts with an empty text, so any words a test finds on it were written by the
    // widget under test.
    static Engine::Ui::Text& TextOn(Engine::GameObject& parent, const std::string& name) {
        auto& object = UI::Build::Place(parent, name, {0.5f, 0.5f}, {0.0f, 0.0f}, {400.0f, 100.0f}).GetGameObject();
        return UI::Build::Label(object, "", 40.0f, glm::vec4(1.0f));
    }
};

// A bar of width 600 with a container inset by 10: the fill's right edge moves over an inner width of 580.
struct Bar {
    UI::BarItem* item = nullptr;
    Engine::Ui::RectTransform* fill = nullptr;
};
// Both rectangles exist before the bar component, which takes pointers to them. The fill spans its
// container with no horizontal offset, so its right offset starts at 0, the value of a full bar.
// The top offset of -3 is there only to show that filling leaves it alone.
Bar MakeBar(Engine::GameObject& parent) {
    auto& rect = UI::Build::Place(parent, "Bar", {0.5f, 0.5f}, {0.0f, 0.0f}, {600.0f, 50.0f});
    auto& container = UI::Build::Stretch(rect.GetGameObject(), "Area", glm::vec2(0.0f), glm::vec2(1.0f),
                                         glm::vec2(10.0f), glm::vec2(-10.0f));
    auto& fill = UI::Build::Stretch(container.GetGameObject(), "Fill", glm::vec2(0.0f), glm::vec2(1.0f),
                                    glm::vec2(0.0f), {0.0f, -3.0f});
    return {&rect.GetGameObject().AddComponent<UI::BarItem>(&container, &fill), &fill};
}

TEST_F(WidgetsTest, TheFillBarPullsTheFillsRightEdgeInByTheUnfilledShare) {
    Bar bar;
    Build(0, 0, [&](Engine::GameObject& root) { bar = MakeBar(root); });
    // The right offset is -580 x (1 - percent / 100). For 25 that is -580 x 0.75 = -435, and for
    // 150 it is -580 x -0.5 = 290: a share above 100 is not clamped, and the fill runs past its
    // container.
    const std::pair<float, float> cases[] = {{100.0f, 0.0f}, {0.0f, -580.0f}, {25.0f, -435.0f}, {150.0f, 290.0f}};
    for (const auto& [percent, right] : cases) {
        bar.item->SetFillZone(percent);
        EXPECT_FLOAT_EQ(bar.fill->OffsetMax().x, right) << percent;
        EXPECT_FLOAT_EQ(bar.fill->OffsetMax().y, -3.0f) << "the height stays";
    }
}

TEST_F(WidgetsTest, LevelTextsBelowAndAtTheLastLevel) {
    Engine::Ui::Text *line = nullptr, *next = nullptr, *remaining = nullptr;
    // The lambda is used for two builds. Each run assigns the three pointers anew, so after the
    // second build they name the widgets of the new scene and not those of the first.
    const auto widgets = [&](Engine::GameObject& root) {
        line = &TextOn(root, "Line");
        line->GetGameObject().AddComponent<UI::LevelExpItem>(levels);
        next = &TextOn(root, "Next");
        next->GetGameObject().AddComponent<UI::LevelItem>(levels, true);
        remaining = &TextOn(root, "Remaining");
        remaining->GetGameObject().AddComponent<UI::Gameplay::RemainingPointsItem>(levels);
    };
    // Level 1 is followed by level 2, which needs 30, so 30 - 12 = 18 points remain.
    Build(1, 12, widgets);
    EXPECT_EQ(line->GetText(), "Level: 1 Exp: 12 ExpRem: 18");
    EXPECT_EQ(next->GetText(), "2");
    EXPECT_EQ(remaining->GetText(), "18 XP to next level");

    // The table ends at level 2, so there is nothing to count towards: the remaining part stays
    // empty in both texts, while the level and the experience are still shown.
    Build(2, 0, widgets);
    EXPECT_EQ(line->GetText(), "Level: 2 Exp: 0 ExpRem: ");
    EXPECT_FALSE(next->GetGameObject().ActiveSelf()) << "no next level: the number hides";
    EXPECT_EQ(remaining->GetText(), "");
}

TEST_F(WidgetsTest, TheRewardMeterBarFillsWithTheNextLevelsShareAndHidesAtTheLastLevel) {
    Bar bar;
    Rewards::SessionRewardMeter* meter = nullptr;
    // Level 1 needs 10, so 4 points of experience are a share of 40 percent.
    Build(0, 4, [&](Engine::GameObject& root) {
        meter = &root.AddComponent<Rewards::SessionRewardMeter>(nullptr, levels);
        bar = MakeBar(root);
        // The item is added last because it takes both the meter and the bar, and the lambda has
        // only just created them.
        root.CreateChild("Meter").AddComponent<UI::Gameplay::SessionRewardMeterItem>(meter, bar.item);
    });
    // The meter's start is called by hand, as no run begins in this scene; the bar is read only
    // after it.
    meter->HandleStart();
    EXPECT_FLOAT_EQ(bar.item->FillPercent(), 40.0f);
    // 4 + 6 reaches the 10 exactly, so the level rises with 0 left over and the bar starts again
    // at 0 of 30.
    levels->AddExperience(6);  // level 1, nothing carried
    EXPECT_FLOAT_EQ(bar.item->FillPercent(), 0.0f);
    // The 30 points are exactly what level 2 needs. With no level after it there is no share to
    // show, and the bar's whole object is switched off instead of standing full or empty.
    levels->AddExperience(30);  // level 2, the last
    EXPECT_FALSE(bar.item->GetGameObject().ActiveSelf());
}

TEST_F(WidgetsTest, RunPointsShowAPlainNumberFromTheStart) {
    Session::SessionPointsCounter* counter = nullptr;
    Engine::Ui::Text* text = nullptr;
    Build(0, 0, [&](Engine::GameObject& root) {
        // The counter is created before the text item that takes a pointer to it. The zero is read
        // before any point is added, so the item must write its text without waiting for a change.
        counter = &root.AddComponent<Session::SessionPointsCounter>();
        text = &TextOn(root, "Points");
        text->GetGameObject().AddComponent<UI::SessionPointsItem>(counter);
    });
    EXPECT_EQ(text->GetText(), "0");
    counter->AddPoints();
    EXPECT_EQ(text->GetText(), "1");
}

TEST_F(WidgetsTest, TwoNearMissesInARowFlashTheCaptionBackToFullAndItFadesFromThere) {
    UI::Gameplay::FlashingTextItem* caption = nullptr;
    Engine::Ui::Text* text = nullptr;
    Build(0, 0, [&](Engine::GameObject& root) {
        text = &TextOn(root, "Caption");
        caption = &text->GetGameObject().AddComponent<UI::Gameplay::FlashingTextItem>(
            UI::Gameplay::FlashingTextItem::Settings{1.0f, glm::vec4(1.0f, 0.5f, 0.0f, 1.0f)});
    });
    EXPECT_EQ(text->Color().w, 0.0f) << "invisible until the first flash";
    caption->Flash();
    // Thirty frames are half of the one-second fade, so alpha is near 0.5. The tolerance of 0.02
    // is a little more than one frame's step of 1/60, about 0.017, which leaves room for one frame
    // more or less.
    for (int frame = 0; frame < 30; ++frame) scene.Tick(Frame);
    EXPECT_NEAR(text->Color().w, 0.5f, 0.02f);
    // The second flash comes in the middle of the fade and is checked with no tick between, so the
    // return to full alpha has to happen inside the call.
    caption->Flash();
    EXPECT_EQ(text->Color().w, 1.0f);
    EXPECT_EQ(text->Color().x, 1.0f);
    // Seventy frames are ten more than a whole fade needs, so rounding in the summed frame times
    // cannot leave it unfinished. The exact comparison with 0 shows that the fade ends on its
    // bound.
    for (int frame = 0; frame < 70; ++frame) scene.Tick(Frame);
    EXPECT_EQ(text->Color().w, 0.0f);
    EXPECT_FALSE(caption->IsFlashing());
}

TEST_F(WidgetsTest, PressingTheSoundToggleTwiceRestoresTheFirstStateAndStoresEach) {
    // This second repository reads the same preferences that the toggle is given, so the checks
    // see what was stored and not what the toggle remembers.
    const Repository::SettingsRepository stored(&save.Preferences());
    Engine::AudioSource* music = nullptr;
    Engine::Ui::Button* button = nullptr;
    UI::SoundSwitcherItem* toggle = nullptr;
    Engine::Ui::Image* image = nullptr;
    const auto on = std::make_shared<Engine::Texture>();
    const auto off = std::make_shared<Engine::Texture>();
    Build(0, 0, [&](Engine::GameObject& root) {
        music = &root.CreateChild("Music").AddComponent<Engine::AudioSource>("music");
        auto& object = UI::Build::Place(root, "Sound", {0.5f, 0.5f}, {0.0f, 0.0f}, {160.0f, 160.0f}).GetGameObject();
        image = &UI::Build::Fill(object, glm::vec4(1.0f));
        button = &object.AddComponent<Engine::Ui::Button>();
        toggle = &object.AddComponent<UI::SoundSwitcherItem>(
            UI::SoundSwitcherItem::Settings{{music}, on, off, image, &save.Preferences()});
    });
    // Nothing has been written to the preferences by this point, so these three checks cover the
    // default: sound on, source not muted, the picture for on.
    EXPECT_TRUE(toggle->SoundOn());
    EXPECT_FALSE(music->Mute());
    EXPECT_EQ(image->Sprite(), on);

    // The music has to be playing before the press. Otherwise the later check that it is not
    // playing would pass without the toggle having done anything.
    music->Play();
    button->Press();
    EXPECT_FALSE(stored.GetSoundOn());
    EXPECT_TRUE(music->Mute());
    EXPECT_FALSE(music->IsPlaying()) << "a muted source is stopped";
    EXPECT_EQ(image->Sprite(), off);
    button->Press();
    EXPECT_TRUE(stored.GetSoundOn());
    EXPECT_FALSE(music->Mute());
    EXPECT_EQ(image->Sprite(), on);
    EXPECT_EQ(music->StopCount(), 2);
}

}  // namespace
