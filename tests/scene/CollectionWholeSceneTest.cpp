// The collection on the real scene: a palette picked there by pointer colours the next run's figure, in this
// launch and in the next one.
#include <gtest/gtest.h>

#include <string>

#include "content/ContentLoader.h"
#include "engine/GameObject.h"
#include "engine/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "player/PlayerFigureSpawner.h"
#include "player/figures/Figure.h"
#include "player/figures/FigureShard.h"
#include "progression/ColorPalletePicker.h"
#include "progression/TestSaveStore.h"
#include "scene/GameRunner.h"
#include "ui/UIScreenSwitcher.h"
#include "ui/collection/CollectionContainer.h"

namespace {

using namespace Quillo;
using UIScreens = UI::UIScreenSwitcher::UIScreens;

// Plays the collection through pointer input alone and checks that the chosen palette's colour
// reaches the figure's materials. The Click overloads turn a UI object into a press and release at
// its centre, the one taking a name first looking the object up in the scene. The test picks a
// palette with one GameRunner, goes back to the menu and checks the figure of the run that
// follows. It then builds a second runner from the same assets and save options and checks the
// colour again without touching the collection.
void Click(SceneSetup::GameRunner& runner, const Engine::GameObject& object) {
    auto* canvas = runner.GetScene().FindAll<Engine::Ui::Canvas>().front();
    canvas->Layout();
    const auto rect = object.GetComponent<Engine::Ui::RectTransform>()->CanvasRect();
    const glm::vec2 at = canvas->Map().Apply((rect.min + rect.max) * 0.5f);
    // Both events are queued before the single tick, so the press and the release are already
    // waiting when that frame runs.
    for (const auto phase : {Engine::PointerPhase::Down, Engine::PointerPhase::Up}) {
        Engine::PointerEvent event;
        event.phase = phase;
        event.position = at;
        runner.GetScene().Input().Push(event);
    }
    runner.Tick();
}

void Click(SceneSetup::GameRunner& runner, const std::string& name) {
    const auto* object = runner.GetScene().Find(name);
    // A failed ASSERT leaves only this helper; the calling test carries on with its next
    // statement.
    ASSERT_NE(object, nullptr) << name;
    Click(runner, *object);
}

// Every shard of the run's figure wears this colour.
void ExpectFigureColor(SceneSetup::GameRunner& runner, glm::vec4 color) {
    runner.StartRun();
    for (int frame = 0; frame < 30; ++frame) runner.Tick();
    const Figures::Figure* figure = runner.GetScene().FindAll<Player::PlayerFigureSpawner>().front()->SpawnedFigure();
    ASSERT_NE(figure, nullptr);
    // Without this check a figure with no shards would pass, because the loop below would compare
    // nothing.
    ASSERT_FALSE(figure->Shards().empty());
    for (const auto& shard : figure->Shards())
        EXPECT_EQ(shard.Get()->GetComponent<Engine::MeshRenderer>()->GetMaterial().GetColor("COLOR_SHAPE"), color);
}

TEST(CollectionWholeSceneTest, APalettePickedByPointerColoursTheNextRunsFigure) {
    TestSaveStore save;
    SceneSetup::SceneAssets assets{Content::LoadContent(QUILLO_CONTENT_DIR)};
    const Colors::ColorPallete& pallete = assets.GameContent().Palettes.RewardPalettes.front();
    // If the reward palette shared the default figure colour, the colour checks would hold even
    // when no pick was made.
    ASSERT_NE(pallete.FigureColor(), assets.DefaultColorPallete().FigureColor());
    save.Store().SetLevel(40);  // every palette open
    {
        // The inner scope destroys this runner before the next one is built, so the two launches
        // never overlap.
        SceneSetup::GameRunner runner{assets, save.Options(), 7};
        runner.Load();
        for (int frame = 0; frame < 5; ++frame) runner.Tick();
        Click(runner, "Collection");
        ASSERT_EQ(runner.CurrentScreen(), UIScreens::Collection);
        Click(runner, "PALETTES");
        const auto* container = runner.GetScene().FindAll<UI::Collection::CollectionContainer>().front();
        const UI::Collection::CollectionItem* target = nullptr;
        // The target is found by palette type, not by position. The cast is to a reference and
        // throws on an item of another kind, so the palettes tab must be the one on show by now.
        for (const auto* item : container->CreatedItems())
            if (dynamic_cast<const UI::Collection::ColorPalleteItem&>(*item).ColorPallete() == pallete.Type())
                target = item;
        ASSERT_NE(target, nullptr);
        Click(runner, target->GetGameObject());
        EXPECT_TRUE(target->IsPicked());
        EXPECT_EQ(runner.GetScene().FindAll<Colors::ColorPalletePicker>().front()->GetPicked().Type(), pallete.Type());
        // Looking for Back under the panel ties the click to this panel's control, whatever else
        // in the scene has that name.
        Click(runner, *runner.GetScene().Find("CollectionPanel")->FindChild("Back"));
        ASSERT_EQ(runner.CurrentScreen(), UIScreens::Menu);
        ExpectFigureColor(runner, pallete.FigureColor());
    }
    SceneSetup::GameRunner next{assets, save.Options(), 8};
    next.Load();
    // Nothing was clicked in this runner, so a matching colour can only be one carried over from
    // the first launch.
    ExpectFigureColor(next, pallete.FigureColor());
}

}  // namespace
