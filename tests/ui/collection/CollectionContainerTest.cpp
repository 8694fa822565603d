// The collection grid: what each tab lists and marks, where picked forms go, the minimum the picker holds, the
// single mark of the skin and the palette, and the container's height.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "forms/FormsFixture.h"
#include "progression/ColorPalleteData.h"
#include "progression/ColorPalletePicker.h"
#include "progression/TestSaveStore.h"
#include "ui/collection/CollectionContainer.h"
#include "ui/collection/CollectionPanel.h"
#include "ui/collection/TabItem.h"
#include "ui/collection/TabSwitcher.h"
#include "walls/textures/WallSkin.h"
#include "walls/textures/WallSkinData.h"
#include "walls/textures/WallSkinTexturePicker.h"

namespace {

using namespace Quillo;
using namespace Quillo::UI::Collection;
using Forms::InternalForms;
using QuilloTest::FormsSetup;
using FormList = std::vector<InternalForms>;
using Walls::Textures::WallSkins;

constexpr InternalForms Cube = InternalForms::Cube, Cone = InternalForms::Cone, Sphere = InternalForms::Sphere,
                        Torus = InternalForms::Torus, Star = InternalForms::Star, X = InternalForms::X,
                        H = InternalForms::H, W = InternalForms::W;

// Only the type and the figure colour are set. Every type other than Original gets the name Venom,
// so a test that needs a third palette has to extend the choice of name.
Colors::ColorPallete Pallete(Colors::ColorPalletes type, glm::vec4 figure) {
    Colors::ColorPallete::Values values;
    values.type = type;
    values.figureColor = figure;
    return Colors::ColorPallete(values, std::string(type == Colors::ColorPalletes::Original ? "Original" : "Venom"));
}

// The forms world with the palettes, the skins and the built collection panel on a canvas.
struct CollectionWorld {
    // Declared before the forms scene, the preferences are destroyed after it and outlive the two
    // pickers that were given a pointer to them.
    TestSaveStore prefs;
    QuilloTest::FormsScene forms;
    std::vector<Walls::Textures::WallSkin> skins;
    Walls::Textures::WallSkinData* skinData = nullptr;
    Walls::Textures::WallSkinTexturePicker* skinPicker = nullptr;
    Colors::ColorPalletePicker* palletePicker = nullptr;
    CollectionPanel panel;

    // The forms scene is built first, because the palettes and the skins both need its level data.
    // The caller's saves are handed on by reference and must outlive the world; the fixture holds
    // them as a member, while each test makes its world as a local.
    CollectionWorld(const FormsSetup& setup, QuilloTest::FormsSaves& saves,
                    const std::vector<Colors::ColorPallete>& palletes, std::vector<WallSkins> skinKinds)
        : forms(setup, saves) {
        // A default texture container is enough here, since the tests tell skins apart by their
        // kind.
        for (const WallSkins kind : skinKinds) skins.emplace_back(kind, Walls::Textures::DetailsTextureContainer{});
        Engine::Scene& scene = forms.scene;
        // The palette catalogue and picker are authored before they wake.
        auto& palleteObject = scene.CreateObject("Palettes");
        palleteObject.SetActive(false);
        auto& data = palleteObject.AddComponent<Colors::ColorPalleteData>();
        data.SetStartColorPalletes(palletes);
        data.SetLevelData(forms.levelData);
        palletePicker = &palleteObject.AddComponent<Colors::ColorPalletePicker>();
        palletePicker->SetColorPalleteData(&data);
        palletePicker->SetPreferenceStore(&prefs.Preferences());
        // Both components wake at this point, when the picker already has its catalogue and its
        // store. Activating the object any earlier would wake a picker with nothing to pick from.
        palleteObject.SetActive(true);
        auto& skinObject = scene.CreateObject("Skins");
        // The skins follow the same pattern as the palettes: the object stays inactive until the
        // catalogue and the picker both hold their settings.
        skinObject.SetActive(false);
        Walls::Textures::WallSkinData::Settings skinSettings;
        skinSettings.startWallSkins = skins;
        skinSettings.levelData = forms.levelData;
        skinData = &skinObject.AddComponent<Walls::Textures::WallSkinData>(std::move(skinSettings));
        skinPicker = &skinObject.AddComponent<Walls::Textures::WallSkinTexturePicker>(
            Walls::Textures::WallSkinTexturePicker::Settings{skinData, &prefs.Preferences()});
        skinObject.SetActive(true);

        auto& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<Engine::Ui::RectTransform>();
        auto& canvasComponent = canvas.AddComponent<Engine::Ui::Canvas>();
        auto& root = UI::Build::Stretch(canvas, "CollectionPanel", glm::vec2(0.0f), glm::vec2(1.0f)).GetGameObject();
        // The panel opens on a canvas laid out at least once, as every drawn or tapped frame lays it out.
        canvasComponent.Layout();
        // The panel receives the very data and pickers that the tests query afterwards, so a tap
        // in the grid can be checked in the picker and not only by its mark.
        CollectionPanelInputs inputs;
        inputs.formData = forms.formData;
        inputs.formsPicker = forms.picker;
        inputs.wallSkinData = skinData;
        inputs.wallSkinPicker = skinPicker;
        inputs.palleteData = &data;
        inputs.palletePicker = palletePicker;
        panel = BuildCollectionPanel(root, inputs, UI::Build::Theme{});
        // One frame passes before the constructor returns, so a test starts from a panel that has
        // already been updated.
        scene.Tick(1.0f / 60.0f);
    }

    // The order of the container's children is the order of the grid, so the list can be compared
    // directly with an expected order. Inactive children and children without an item are left
    // out. The result is a snapshot: it does not follow a later reorder or a change of tab.
    std::vector<CollectionItem*> Grid() const {
        std::vector<CollectionItem*> items;
        for (const auto& child : panel.container->GetGameObject().Children())
            if (auto* item = child->GetComponent<CollectionItem>(); item && child->ActiveSelf()) items.push_back(item);
        return items;
    }
    // Valid on the forms tab alone. The cast is to a reference, so an item of another kind throws
    // std::bad_cast instead of being skipped.
    FormList GridForms() const {
        FormList order;
        for (auto* item : Grid()) order.push_back(dynamic_cast<FigureItem&>(*item).InternalForm());
        return order;
    }
    // Keeps the grid's order, so a test can check the order of the picked group as well as its
    // members.
    FormList PickedInGrid() const {
        FormList picked;
        for (auto* item : Grid())
            if (item->IsPicked()) picked.push_back(dynamic_cast<FigureItem&>(*item).InternalForm());
        return picked;
    }
    // The press goes through the item's own button, as a player's tap would, and one frame then
    // passes before the caller reads the grid again.
    void Tap(CollectionItem& item) {
        item.GetComponent<Engine::Ui::Button>()->Press();
        forms.scene.Tick(1.0f / 60.0f);
    }
    // The loop runs over a snapshot and returns right after the tap, so the reordering caused by
    // the tap cannot disturb it. A form that is not in the grid fails the test instead of passing
    // as a tap without effect.
    void TapForm(InternalForms form) {
        for (auto* item : Grid())
            if (dynamic_cast<FigureItem&>(*item).InternalForm() == form) return Tap(*item);
        FAIL() << "no item for " << Forms::ToString(form);
    }
    // The tab is found by its type and not by its position. Items fetched from the grid before the
    // call belong to the tab shown until then, so callers fetch the grid again.
    void ShowTab(ItemType type) {
        for (auto* tab : panel.tabs)
            if (tab->TabType() == type) tab->GetComponent<Engine::Ui::Button>()->Press();
        forms.scene.Tick(1.0f / 60.0f);
    }
};

struct CollectionContainerTest : ::testing::Test {
    QuilloTest::FormsSaves saves;
    const Colors::ColorPallete original = Pallete(Colors::ColorPalletes::Original, {0.2f, 0.4f, 0.6f, 1.0f});
    // The figure colour differs from the original's in every channel but alpha, so a recoloured
    // form picture cannot be mistaken for an old one.
    const Colors::ColorPallete venom = Pallete(Colors::ColorPalletes::Venom, {0.9f, 0.1f, 0.3f, 1.0f});

    // Eight open forms, in opening order Cube Cone Sphere Torus Star X H W; six of them picked.
    FormsSetup EightForms(int minPicked) {
        // H and W are listed with levels 2 and 3, so a saved level of 3 opens both on top of the
        // six that are open from the start.
        saves.SetSavedLevel(3);
        // The picks are saved in an order that differs from the opening order, which lets a test
        // tell which of the two the grid follows.
        saves.SetSavedPicks(FormList{Cone, Torus, X, H, W, Cube});
        // The last number is the minimum of picked forms. With six saved picks, a minimum of 4
        // leaves room to unpick two, while a minimum of 6 leaves none.
        return {{Cube, Cone, Sphere, Torus, Star, X}, {{H, 2}, {W, 3}}, 10, minPicked};
    }
};

TEST_F(CollectionContainerTest, OpensOnFormsWithThePickedFirstAndTheOtherTabsDimmed) {
    CollectionWorld world(EightForms(4), saves, {original}, {WallSkins::Default});
    // Each picked form met goes in front: the picked in reverse opening order, then the others in order.
    EXPECT_EQ(world.GridForms(), (FormList{W, H, X, Torus, Cone, Cube, Sphere, Star}));
    // The six picked forms are exactly the first six of the grid, in the same order.
    EXPECT_EQ(world.PickedInGrid(), (FormList{W, H, X, Torus, Cone, Cube}));
    EXPECT_EQ(world.Grid().front()->Name(), "W");

    // A tab left and opened again starts on the forms tab again.
    world.ShowTab(ItemType::ColorPallete);
    // The parent of the tab switcher is hidden and shown again while the palette tab is open,
    // which stands for leaving the panel and coming back.
    world.panel.tabSwitcher->GetGameObject().Parent()->SetActive(false);
    world.panel.tabSwitcher->GetGameObject().Parent()->SetActive(true);
    world.forms.scene.Tick(1.0f / 60.0f);
    // Eight items mean the forms are listed again, since the palette tab of this world has only
    // one.
    EXPECT_EQ(world.Grid().size(), 8U);
    for (auto* tab : world.panel.tabs) {
        // Only the forms tab may be at full alpha. A palette tab still lit from before the
        // reopening would fail here.
        const float alpha = tab->TabType() == ItemType::Figure ? 1.0f : TabItem::DimmedAlpha;
        for (const auto* graphic : tab->GetGameObject().GetComponentsInChildren<Engine::Ui::Graphic>(true)) {
            if (&graphic->GetGameObject() == &tab->GetGameObject()) continue;  // the tab's face
            EXPECT_FLOAT_EQ(graphic->Color().w, alpha) << graphic->GetGameObject().Name();
        }
    }
}

TEST_F(CollectionContainerTest, PickedFormsStayInFront) {
    CollectionWorld world(EightForms(4), saves, {original}, {WallSkins::Default});
    struct Step {
        const char* what;
        InternalForms tap;
        FormList order;
    };
    // Each step starts from the grid the previous one left, so the steps cannot be reordered or
    // run alone. The number of picked forms goes 6, 7, 8, 7, 6, 5 and never gets down to the
    // minimum of 4, so no tap is refused.
    const Step steps[] = {
        {"picking the last form moves it to the very front", Star, {Star, W, H, X, Torus, Cone, Cube, Sphere}},
        {"picking the form right after the picked group leaves it", Sphere, {Star, W, H, X, Torus, Cone, Cube, Sphere}},
        {"unpicking in the middle of the group moves it to the very end",
         X,
         {Star, W, H, Torus, Cone, Cube, Sphere, X}},
        {"unpicking the last of the group leaves it heading the others",
         Sphere,
         {Star, W, H, Torus, Cone, Cube, Sphere, X}},
        {"unpicking the first of the group moves it to the end", Star, {W, H, Torus, Cone, Cube, Sphere, X, Star}},
    };
    for (const auto& step : steps) {
        world.TapForm(step.tap);
        EXPECT_EQ(world.GridForms(), step.order) << step.what;
        // The picked group always leads, and the picker holds exactly the marked forms.
        FormList marked = world.PickedInGrid();
        FormList held = world.forms.picker->GetPicked();
        // Both lists are sorted because only their members are compared here; the order of the
        // grid has its own check above.
        std::sort(marked.begin(), marked.end());
        std::sort(held.begin(), held.end());
        EXPECT_EQ(marked, held) << step.what;
        const auto grid = world.Grid();
        // The partition check holds when no picked item comes after an unpicked one, whatever the
        // order inside the two groups.
        EXPECT_TRUE(std::is_partitioned(grid.begin(), grid.end(), [](const CollectionItem* item) {
            return item->IsPicked();
        })) << step.what;
    }
    // Star and Sphere were picked and unpicked again and X was unpicked, so five of the six saved
    // picks remain, and the save has followed the taps.
    EXPECT_EQ(saves.SavedPicks()->size(), 5U);
}

TEST_F(CollectionContainerTest, AtTheMinimumATappedPickedFormStaysPickedAndNothingMoves) {
    // Six forms are picked and six is the minimum, so unpicking any one of them would go below it.
    CollectionWorld world(EightForms(6), saves, {original}, {WallSkins::Default});
    const FormList before = world.GridForms();
    // The three taps hit the group in the middle, at its front and at its end, the places where an
    // unpicked form would move differently.
    for (const InternalForms form : {Cone, W, Cube}) world.TapForm(form);
    EXPECT_EQ(world.GridForms(), before);
    EXPECT_EQ(world.PickedInGrid(), (FormList{W, H, X, Torus, Cone, Cube}));
    // The saved picks keep their original order too, so a refused tap does not rewrite them in the
    // order of the grid.
    EXPECT_EQ(saves.SavedPicks(), (FormList{Cone, Torus, X, H, W, Cube}));
}

TEST_F(CollectionContainerTest, OneMarkForTheSkinAndThePalette) {
    CollectionWorld world(EightForms(4), saves, {original, venom}, {WallSkins::Default, WallSkins::Bricks});

    world.ShowTab(ItemType::Skin);
    // The same item pointers are read before and after the taps: picking a skin changes the marks
    // in place and does not rebuild the grid.
    auto skins = world.Grid();
    ASSERT_EQ(skins.size(), 2U);
    EXPECT_TRUE(skins[0]->IsPicked());
    world.Tap(*skins[0]);  // the picked skin again: nothing
    EXPECT_EQ(world.skinPicker->GetPicked()->Skin(), WallSkins::Default);
    // Picking the second skin must also clear the mark of the first, since one skin is picked at a
    // time and there is no minimum to hold as with forms.
    world.Tap(*skins[1]);
    EXPECT_EQ(world.skinPicker->GetPicked()->Skin(), WallSkins::Bricks);
    EXPECT_FALSE(skins[0]->IsPicked());
    EXPECT_TRUE(skins[1]->IsPicked());

    world.ShowTab(ItemType::ColorPallete);
    auto palletes = world.Grid();
    ASSERT_EQ(palletes.size(), 2U);
    // Palette pictures show their own colours; form pictures wear the figure colour.
    for (auto* item : palletes) EXPECT_EQ(item->ColorSprite3D(), glm::vec4(1.0f));
    EXPECT_TRUE(palletes[0]->IsPicked());
    world.Tap(*palletes[0]);
    EXPECT_EQ(world.palletePicker->GetPicked().Type(), Colors::ColorPalletes::Original);
    world.Tap(*palletes[1]);
    EXPECT_EQ(world.palletePicker->GetPicked().Type(), Colors::ColorPalletes::Venom);
    EXPECT_FALSE(palletes[0]->IsPicked());
    EXPECT_TRUE(palletes[1]->IsPicked());
    // The palette was changed while the forms tab was not showing, so this checks that the form
    // pictures take the new figure colour when their tab opens again.
    world.ShowTab(ItemType::Figure);
    for (auto* item : world.Grid()) EXPECT_EQ(item->ColorSprite3D(), venom.FigureColor());
}

TEST_F(CollectionContainerTest, ASingleSkinOrPaletteIsPickedAndATapChangesNothing) {
    CollectionWorld world(EightForms(4), saves, {original}, {WallSkins::Default});
    // With one entry there is nothing to switch to, so a tap on it must neither clear its mark nor
    // change what the picker holds.
    for (const ItemType tab : {ItemType::Skin, ItemType::ColorPallete}) {
        world.ShowTab(tab);
        auto items = world.Grid();
        ASSERT_EQ(items.size(), 1U);
        EXPECT_TRUE(items[0]->IsPicked());
        world.Tap(*items[0]);
        EXPECT_TRUE(items[0]->IsPicked());
    }
    EXPECT_EQ(world.palletePicker->GetPicked().Type(), Colors::ColorPalletes::Original);
    EXPECT_EQ(world.skinPicker->GetPicked()->Skin(), WallSkins::Default);
}

TEST_F(CollectionContainerTest, FitContainerSizeCountsRowsAndNeverGoesBelowTheView) {
    // Twelve open forms, all picked.
    const FormList twelve{Cube,
                          Cone,
                          Sphere,
                          Torus,
                          Star,
                          X,
                          H,
                          W,
                          InternalForms::A,
                          InternalForms::Z,
                          InternalForms::Hourglass,
                          InternalForms::Clover};
    // No form is tied to a level here, so all twelve are open whatever level is saved.
    CollectionWorld world({twelve, {}, 10, 6}, saves, {original}, {WallSkins::Default});
    auto* grid = world.panel.container->GetComponent<Engine::Ui::GridLayoutGroup>();
    // Four columns put the twelve items into exactly three rows. Cell size and spacing are fixed
    // as well, so the expected height does not depend on the panel's own theme.
    grid->SetColumnCount(4);
    grid->SetCellSize({100.0f, 100.0f});
    grid->SetSpacing({10.0f, 20.0f});
    auto* view = world.panel.container->GetGameObject().Parent()->GetComponent<Engine::Ui::RectTransform>();
    // With both anchors at one point the size delta is the view's size itself. With stretched
    // anchors it would be added to the parent's size, and the heights in the table below would not
    // hold.
    view->SetAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
    struct Case {
        float view;
        float height;
    };
    // Three rows of 100 plus three spacings of 20 make 360.
    for (const Case c : {Case{1000.0f, 1000.0f}, Case{300.0f, 360.0f}, Case{360.0f, 360.0f}}) {
        view->SetSizeDelta({800.0f, c.view});
        // The container is fitted when the collection is shown, so it has to be shown again after
        // each change of the view. A view of 1000 is larger than the 360 of content and wins; a
        // view of 300 is smaller, and the content wins.
        world.panel.container->ShowFiguresCollection();
        // The count stays at twelve on each pass, so showing the collection again does not pile
        // new items onto the old ones.
        ASSERT_EQ(world.panel.container->CreatedItems().size(), 12U);
        EXPECT_FLOAT_EQ(world.panel.container->GetComponent<Engine::Ui::RectTransform>()->SizeDelta().y, c.height)
            << "view " << c.view;
    }
}

TEST_F(CollectionContainerTest, NoOpenFormsLeaveAnEmptyGridOfTheViewsHeight) {
    // With no forms to pick, the minimum has to be 0 as well. The list of skins is also empty, so
    // two tabs are checked without items.
    CollectionWorld world({{}, {}, 10, 0}, saves, {original}, {});
    EXPECT_TRUE(world.Grid().empty());
    world.ShowTab(ItemType::Skin);
    EXPECT_TRUE(world.Grid().empty());
    const auto* view = world.panel.container->GetGameObject().Parent()->GetComponent<Engine::Ui::RectTransform>();
    // No rows need no height, so the view's height is the one that counts.
    EXPECT_FLOAT_EQ(world.panel.container->GetComponent<Engine::Ui::RectTransform>()->SizeDelta().y, view->Size().y);
}

}  // namespace
