// The HUD's and the game-over panel's moments on a small canvas: level texts that follow the experience, the pass
// punch, the screen flash and the new-best badge.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progression/LevelData.h"
#include "progression/TestSaveStore.h"
#include "session/SessionPointsCounter.h"
#include "ui/LevelItem.h"
#include "ui/common/ScreenFlashItem.h"
#include "ui/common/UiBuild.h"
#include "ui/gameover/NewBestItem.h"
#include "ui/gameplay/PassReactionItem.h"
#include "ui/gameplay/RemainingPointsItem.h"

namespace {

using namespace Quillo;
// Checks small widgets on a bare canvas, fed by a real level table and points counter over a test
// save store. Each test calls Build first with a callback that adds the widgets it needs, then
// changes the level, the points or the flash and reads back text, scale, colour or active state.
// Effects due at once are read before any tick; fades and settling are read after stepping fixed
// frames. The pointers set inside Build belong to the latest scene load, so they are used only
// after it returns.
constexpr float Frame = 1.0f / 60.0f;

struct MomentWidgetsTest : ::testing::Test {
    TestSaveStore save;
    Engine::Scene scene;
    Levels::LevelData* levels = nullptr;
    Session::SessionPointsCounter* counter = nullptr;

    // The table has levels 0 to 4, each 20 experience after the one before.
    void Build(int level, int experience, const std::function<void(Engine::GameObject&)>& widgets) {
        // The store is filled before the scene loads, so that components reading it on creation
        // find the starting values.
        save.Store().SetLevel(level);
        save.Store().SetExperience(experience);
        scene.Load([&](Engine::Scene& s) {
            levels = &s.CreateObject("Levels").AddComponent<Levels::LevelData>();
            levels->SetSaveDataRepository(&save.Store());
            levels->SetLevelInfos({{0, 0}, {1, 20}, {2, 20}, {3, 20}, {4, 20}});
            counter = &s.CreateObject("Points").AddComponent<Session::SessionPointsCounter>();
            counter->SetSaveDataRepository(&save.Store());
            auto& canvas = s.CreateObject("Canvas");
            canvas.AddComponent<Engine::Ui::RectTransform>();
            // The callback comes last because the widgets take the levels and counter pointers,
            // which are null until the lines above have run.
            widgets(canvas);
        });
        scene.Tick(Frame);
    }
    // Steps whole frames until at least the given time has passed. For 0.3 s that is about 18
    // frames; rounding in the summed float may add one.
    void Ticks(float seconds) {
        for (float t = 0.0f; t < seconds; t += Frame) scene.Tick(Frame);
    }
    static Engine::Ui::Text& TextOn(Engine::GameObject& parent, const std::string& name) {
        auto& object = UI::Build::Place(parent, name, {0.5f, 0.5f}, {0.0f, 0.0f}, {400.0f, 100.0f}).GetGameObject();
        return UI::Build::Label(object, "", 40.0f, glm::vec4(1.0f));
    }
};

TEST_F(MomentWidgetsTest, TheLevelTextsFollowALevelGainedWhileTheyAreShown) {
    Engine::Ui::Text *current = nullptr, *next = nullptr, *remaining = nullptr;
    // Level 2 with 15 of the 20 experience needed leaves 5 to level 3. The two payments below, 2
    // and then 3, use up exactly that.
    Build(2, 15, [&](Engine::GameObject& root) {
        current = &TextOn(root, "Level");
        current->GetGameObject().AddComponent<UI::LevelItem>(levels, false);
        next = &TextOn(root, "NextLevel");
        next->GetGameObject().AddComponent<UI::LevelItem>(levels, true);
        remaining = &TextOn(root, "Remaining");
        remaining->GetGameObject().AddComponent<UI::Gameplay::RemainingPointsItem>(levels);
    });
    ASSERT_EQ(current->GetText() + " " + next->GetText(), "2 3");
    levels->AddExperience(2);
    EXPECT_EQ(remaining->GetText(), "3 XP to next level") << "every payment counts down";
    // 17 + 3 reaches 20, so the level rises to 3 and the count starts again from a full 20.
    levels->AddExperience(3);
    EXPECT_EQ(current->GetText() + " " + next->GetText(), "3 4");
    EXPECT_EQ(remaining->GetText(), "20 XP to next level");
    levels->AddExperience(20);
    EXPECT_EQ(current->GetText(), "4");
    EXPECT_FALSE(next->GetGameObject().ActiveSelf()) << "the last level has no next number";
    EXPECT_EQ(remaining->GetText(), "");

    // Hidden, the texts stop listening; shown again, they read the level as it stands.
    remaining->GetGameObject().SetActive(false);
    // The store is written directly, without AddExperience and while the text is hidden, so the
    // new text can only come from a fresh read on activation: level 1 with 0 experience has 20 to
    // go.
    save.Store().SetLevel(1);
    save.Store().SetExperience(0);
    remaining->GetGameObject().SetActive(true);
    EXPECT_EQ(remaining->GetText(), "20 XP to next level");
}

TEST_F(MomentWidgetsTest, APassPunchesThePointsUpAndTheySettleBackButTheTeardownToZeroDoesNot) {
    UI::Gameplay::PassReactionItem* reaction = nullptr;
    Engine::Ui::Text* text = nullptr;
    Build(0, 0, [&](Engine::GameObject& root) {
        text = &TextOn(root, "Points");
        reaction = &text->GetGameObject().AddComponent<UI::Gameplay::PassReactionItem>(
            UI::Gameplay::PassReactionItem::Settings{counter});
    });
    // The resting colour is sampled before the pass, as the punch changes it at once.
    const glm::vec4 rest = text->Color();
    counter->AddPoints();
    // No frame has run yet: the punch starts at its peak inside AddPoints and only falls from
    // there.
    EXPECT_FLOAT_EQ(text->GetTransform().LocalScale().x, 1.3f);
    EXPECT_NE(text->Color(), rest);
    scene.Tick(Frame);
    const float falling = text->GetTransform().LocalScale().x;
    EXPECT_LT(falling, 1.3f);
    EXPECT_GT(falling, 1.0f);
    Ticks(0.3f);
    EXPECT_FLOAT_EQ(text->GetTransform().LocalScale().x, 1.0f);
    EXPECT_EQ(text->Color(), rest);

    // The teardown changes the points as well, but downwards, and only a gain may punch. Punch and
    // scale are read before a tick, when a new punch would be at its peak.
    counter->HandleDestroy();
    EXPECT_FLOAT_EQ(reaction->Punch(), 0.0f);
    EXPECT_FLOAT_EQ(text->GetTransform().LocalScale().x, 1.0f);
}

TEST_F(MomentWidgetsTest, TheScreenFlashLightsAtOnceAndFadesToNothing) {
    UI::Common::ScreenFlashItem* flash = nullptr;
    Engine::Ui::Image* image = nullptr;
    Build(0, 0, [&](Engine::GameObject& root) {
        auto& object = UI::Build::Stretch(root, "Flash", glm::vec2(0.0f), glm::vec2(1.0f)).GetGameObject();
        // The image starts white with alpha 0, so the 0.8 read after Flash comes from the item's
        // settings.
        image = &UI::Build::Fill(object, glm::vec4(1.0f, 1.0f, 1.0f, 0.0f));
        flash = &object.AddComponent<UI::Common::ScreenFlashItem>(
            UI::Common::ScreenFlashItem::Settings{glm::vec4(1.0f, 1.0f, 1.0f, 0.8f), 0.4f});
    });
    EXPECT_FALSE(image->Enabled()) << "nothing drawn before a flash";
    // The image covers the whole canvas, so as a raycast target it would catch presses meant for
    // controls beneath it.
    EXPECT_FALSE(image->RaycastTarget());
    flash->Flash();
    EXPECT_TRUE(image->Enabled());
    EXPECT_FLOAT_EQ(image->Color().w, 0.8f);
    float previous = image->Color().w;
    // 30 frames are 0.5 s, longer than the 0.4 s fade. The last few frames stay at 0, which is why
    // the check allows equal values.
    for (int frame = 0; frame < 30; ++frame) {
        scene.Tick(Frame);
        EXPECT_LE(image->Color().w, previous) << frame;
        previous = image->Color().w;
    }
    EXPECT_EQ(image->Color().w, 0.0f);
    EXPECT_FALSE(image->Enabled());
    EXPECT_FALSE(flash->IsFlashing());
}

TEST_F(MomentWidgetsTest, NewBestShowsOnlyWhenTheRunBeatTheStoredRecord) {
    struct Case {
        int record;
        int points;
        bool newBest;
    };
    // A first run (record 0) with points is a new best; a run of 0 points never is; equalling the record is not.
    const Case cases[] = {{0, 0, false}, {0, 3, true}, {10, 4, false}, {10, 10, false}, {10, 11, true}};
    for (const auto& [record, points, newBest] : cases) {
        UI::GameOver::NewBestItem* item = nullptr;
        Engine::GameObject *panel = nullptr, *badge = nullptr;
        // Every case builds again, which points counter at a newly created component; points of an
        // earlier case do not carry over.
        Build(0, 0, [&](Engine::GameObject& root) {
            panel = &root.CreateChild("GameOver");
            auto& holder = UI::Build::Place(*panel, "NewBest", {0.5f, 0.5f}, {0.0f, 0.0f}, {400.0f, 100.0f});
            badge = &TextOn(holder.GetGameObject(), "Badge").GetGameObject();
            item = &holder.GetGameObject().AddComponent<UI::GameOver::NewBestItem>(
                UI::GameOver::NewBestItem::Settings{counter, badge});
            // The panel stays hidden while the run is played, as the item decides on the badge
            // when it becomes active.
            panel->SetActive(false);
        });
        // Build writes only level and experience, so the record is set separately, before the
        // run's points are counted.
        save.Store().SetRecordPoints(record);
        for (int i = 0; i < points; ++i) counter->AddPoints();
        // The run has to end before the panel is shown, so that the item judges a finished run.
        counter->HandleEnd();
        panel->SetActive(true);
        EXPECT_EQ(item->IsShown(), newBest) << record << " " << points;
        if (!newBest) continue;
        // Read before any tick: the pop starts large as soon as the panel is shown, and half a
        // second later it is within 0.05 of normal size.
        EXPECT_GT(badge->GetTransform().LocalScale().x, 1.5f) << "it pops in from large";
        Ticks(0.5f);
        EXPECT_NEAR(badge->GetTransform().LocalScale().x, 1.0f, 0.05f);
    }
}

}  // namespace
