// Building walls from presets: what each wall gets, in which order, and what a build leaves behind.
#include <gtest/gtest.h>

#include <memory>

#include "walls/WallConstructionFixture.h"
#include "walls/constructor/details/WallExternalDetail.h"

namespace {

using namespace Quillo;
using Forms::ExternalForms;
using Forms::InternalForms;
using QuilloTest::CallLog;
using Walls::Wall;
using Walls::Constructor::WallTypes;
using Walls::Constructor::Presets::WallPreset;
using Walls::VFX::WallVFXs;

// world is declared before preset, so the preset and the handler it owns are destroyed while the
// walls and the log still exist.
struct WallConstructorTest : ::testing::Test {
    QuilloTest::WallConstructionScene world;
    WallPreset preset;
    // Both raw pointers look into objects owned by the preset, and are valid only until a test
    // gives the preset a different handler or definer.
    QuilloTest::RecordingHandler* handler = nullptr;
    QuilloTest::FixedDefiner* definer = nullptr;

    WallConstructorTest() {
        preset.SetWallType(WallTypes::SwitchFigure);
        preset.SetExternalForm(ExternalForms::Rhombus);
        // None leaves the hole form open, so the constructor asks the definer, which answers
        // Torus. Setting any fixed form here would leave the definer unused.
        preset.SetInternalForm(InternalForms::None);
        auto ownedDefiner = std::make_unique<QuilloTest::FixedDefiner>(InternalForms::Torus);
        // The address has to be taken before the move, after which ownedDefiner is empty.
        definer = ownedDefiner.get();
        preset.SetInternalFormDefiner(std::move(ownedDefiner));
        auto ownedHandler = std::make_unique<QuilloTest::RecordingHandler>(world.log);
        handler = ownedHandler.get();
        preset.SetWallEventsHandler(std::move(ownedHandler));
        preset.SetWallVFXs(std::vector<WallVFXs>{WallVFXs::FormBloom});
    }

    // Gives the material the renderer actually draws with, which may be the wall's own and not the
    // template's. The renderer must not be null.
    static const Engine::Material& MaterialOf(const Engine::MeshRenderer* renderer) {
        return *renderer->DrawnMaterial();
    }
};

// The log gives the order directly: the visualizer finds skins already set when it gets colours,
// and the handler finds colours already set when it is activated.
TEST_F(WallConstructorTest, TexturesThenColoursAndEffectsThenActivation) {
    Wall& wall = world.Build(preset);
    EXPECT_EQ(world.log, (CallLog{"colors(textured)", "effects(1)", "activate(coloured)"}));
    EXPECT_EQ(handler->LastWall(), &wall);

    auto* panel = wall.WallInternalDetail();
    auto* frame = wall.WallExternalDetail();
    ASSERT_TRUE(panel && frame);
    EXPECT_EQ(panel->InternalForm(), InternalForms::Torus);
    EXPECT_EQ(frame->ExternalForm(), ExternalForms::Rhombus);
    EXPECT_EQ(wall.WallType(), WallTypes::SwitchFigure);
    EXPECT_EQ(panel->GetGameObject().Parent(), &wall.GetGameObject());
    EXPECT_EQ(frame->GetGameObject().Parent(), &wall.GetGameObject());
    // The wall stands at z = 20, so equal positions mean that the panel was placed relative to the
    // wall and not at the scene's origin.
    EXPECT_EQ(panel->GetTransform().Position(), wall.GetTransform().Position()) << "template pose is local to the wall";

    // The skin: the frame's own texture, the panel's outline and internal texture.
    EXPECT_EQ(MaterialOf(frame->DetailRenderer()).GetTexture("SKIN")->name, "skin/Default/Rhombus");
    EXPECT_EQ(MaterialOf(panel->DetailRenderer()).GetTexture("SKIN")->name, "skin/Default/panel");
    // The outline follows the hole form the definer chose, Torus, whereas the skin texture above
    // comes from the picked skin.
    EXPECT_EQ(MaterialOf(panel->DetailRenderer()).GetTexture("BORDER_MASK")->name, "border/Torus");
    // Set by the FormBloom effect: with an empty effects list the same value is absent.
    EXPECT_EQ(MaterialOf(panel->DetailRenderer()).GetFloat("EMI_POWER"), 10.0f);

    const auto& renderers = wall.WallVFXVisualizer()->DetailRenderers();
    ASSERT_EQ(renderers.size(), 2u);
    EXPECT_EQ(renderers[0].Get(), panel->DetailRenderer()) << "panel first, frame second";
    EXPECT_EQ(renderers[1].Get(), frame->DetailRenderer());
}

// Colours must go to a material of each wall's own. If they went to a shared one, building the
// blue wall would recolour the red one that already stands.
TEST_F(WallConstructorTest, EachWallColoursItsOwnMaterials) {
    Colors::ColorPallete::Values red;
    red.figureColor = {1, 0, 0, 1};
    world.palettePicker->SetPickedPallete(Colors::ColorPallete(red));
    Wall& first = world.Build(preset);
    Colors::ColorPallete::Values blue;
    blue.figureColor = {0, 0, 1, 1};
    world.palettePicker->SetPickedPallete(Colors::ColorPallete(blue));
    Wall& second = world.Build(preset);

    EXPECT_EQ(MaterialOf(first.WallInternalDetail()->DetailRenderer()).GetColor("COLOR_BORDER"), red.figureColor);
    EXPECT_EQ(MaterialOf(second.WallInternalDetail()->DetailRenderer()).GetColor("COLOR_BORDER"), blue.figureColor);
    EXPECT_FALSE(first.WallInternalDetail()->DetailRenderer()->SharedMaterial()->GetColor("COLOR_BORDER"))
        << "the template's material stays untouched";
}

// External form None means no frame object at all, so the visualizer's list also shrinks to one
// renderer and has no empty slot for the frame.
TEST_F(WallConstructorTest, PresetWithoutFrameBuildsThePanelOnly) {
    preset.SetExternalForm(ExternalForms::None);
    Wall& wall = world.Build(preset);
    EXPECT_EQ(wall.WallExternalDetail(), nullptr);
    ASSERT_NE(wall.WallInternalDetail(), nullptr);
    const auto& renderers = wall.WallVFXVisualizer()->DetailRenderers();
    ASSERT_EQ(renderers.size(), 1u);
    EXPECT_EQ(renderers[0].Get(), wall.WallInternalDetail()->DetailRenderer());
    EXPECT_EQ(wall.GetGameObject().Children().size(), 5u) << "four volumes and the panel";
}

// An empty list and a missing list differ. With an empty one both visualizer calls are made, so
// the wall is coloured but gets no glow.
TEST_F(WallConstructorTest, EmptyEffectsListStillTakesThePalette) {
    preset.SetWallVFXs(std::vector<WallVFXs>{});
    Wall& wall = world.Build(preset);
    EXPECT_EQ(world.log, (CallLog{"colors(textured)", "effects(0)", "activate(coloured)"}));
    EXPECT_FALSE(MaterialOf(wall.WallInternalDetail()->DetailRenderer()).GetFloat("EMI_POWER"));
}

// Without a list the visualizer is not called at all, neither for colours nor for effects. The
// handler is still activated and finds an uncoloured panel.
TEST_F(WallConstructorTest, PresetWithoutEffectsListTakesNoColours) {
    preset.SetWallVFXs(std::nullopt);
    world.Build(preset);
    EXPECT_EQ(world.log, (CallLog{"activate(plain)"}));
}

TEST_F(WallConstructorTest, FixedHoleFormNeverAsksTheDefiner) {
    preset.SetInternalForm(InternalForms::SwitchSphere);
    Wall& wall = world.Build(preset);
    EXPECT_EQ(definer->defineCount, 0);
    EXPECT_EQ(wall.WallInternalDetail()->InternalForm(), InternalForms::SwitchSphere);
}

// The question is asked inside AddByPreset and not in Construct, so the definer can still compare
// the new wall with the one before it.
TEST_F(WallConstructorTest, DefinerIsAskedBeforeTheWallJoinsTheContainer) {
    Wall& first = world.Build(preset);
    Wall& second = world.NewWall(40.0f);
    world.constructor->BeginConstruct(second).AddByPreset(preset);
    EXPECT_EQ(definer->lastAsked, &second);
    EXPECT_EQ(world.container->Last(), &first) << "the predecessor is still the container's last wall";
    world.constructor->Construct();
    // One question for each of the two walls; Construct did not ask again.
    EXPECT_EQ(definer->defineCount, 2);
}

// The constructor holds one wall at a time. Starting another forgets the first wall together with
// its forms, effects and handler, and the abandoned wall stays in the scene without details.
TEST_F(WallConstructorTest, SecondBeginConstructDropsTheFirstWallsChoices) {
    Wall& abandoned = world.NewWall(20.0f);
    Wall& built = world.NewWall(40.0f);
    world.constructor->BeginConstruct(abandoned).AddByPreset(preset);
    // No preset is applied to this wall, so anything found on it would have leaked from the
    // abandoned one. What remains are the defaults: no details and type Common.
    Wall* result = world.constructor->BeginConstruct(built).Construct();

    EXPECT_EQ(result, &built);
    EXPECT_EQ(built.WallInternalDetail(), nullptr);
    EXPECT_EQ(built.WallExternalDetail(), nullptr);
    EXPECT_EQ(built.WallType(), WallTypes::Common);
    EXPECT_TRUE(world.log.empty()) << "no colours, effects or activation carried over";
    EXPECT_EQ(handler->LastWall(), nullptr);
    EXPECT_EQ(abandoned.WallInternalDetail(), nullptr);
    EXPECT_EQ(world.constructor->Construct(), nullptr) << "nothing is held after a build";
}

// The panel takes its skin and its outline together or not at all. Without an outline for Torus it
// gets neither, while the frame does not depend on outlines and keeps its skin.
TEST_F(WallConstructorTest, SkinWithoutOutlineLeavesThePanelTexturesAlone) {
    // Assigned in place, because the constructor holds a pointer to this very container.
    world.borders = Walls::Textures::BorderTexturesContainer();
    Wall& wall = world.Build(preset);
    const auto& panel = MaterialOf(wall.WallInternalDetail()->DetailRenderer());
    EXPECT_FALSE(panel.GetTexture("SKIN"));
    EXPECT_FALSE(panel.GetTexture("BORDER_MASK"));
    EXPECT_EQ(MaterialOf(wall.WallExternalDetail()->DetailRenderer()).GetTexture("SKIN")->name, "skin/Default/Rhombus");
}

// A missing skin does not stop the build: textures are skipped, and colours, effects and
// activation follow as usual.
TEST_F(WallConstructorTest, NoSkinPickedLeavesTemplateTextures) {
    world.skinPicker->SetPickedSkin(nullptr);
    Wall& wall = world.Build(preset);
    EXPECT_FALSE(MaterialOf(wall.WallExternalDetail()->DetailRenderer()).GetTexture("SKIN"));
    EXPECT_FALSE(MaterialOf(wall.WallInternalDetail()->DetailRenderer()).GetTexture("BORDER_MASK"));
    EXPECT_EQ(world.log, (CallLog{"colors(bare)", "effects(1)", "activate(coloured)"}));
}

TEST_F(WallConstructorTest, HandlerHearsTheVolumesOfEveryWallItServes) {
    // Only the pass is overridden, so the before volume triggered further down leaves no entry in
    // the list.
    struct CountingHandler : Walls::Handlers::Core::WallEventsHandler {
        std::vector<int> passed;
        void PassWallHandle(Wall& wall) override { passed.push_back(wall.Point()); }
    };
    auto owned = std::make_unique<CountingHandler>();
    auto* counting = owned.get();
    // The preset gives up the recording handler here, so the fixture's handler pointer must not be
    // used in the rest of this test.
    preset.SetWallEventsHandler(std::move(owned));
    Wall& first = world.Build(preset);
    // The number is set after the build, which works because the handler reads it when the volume
    // fires and not when the wall is activated.
    first.SetPoint(1);
    Wall& second = world.Build(preset);
    second.SetPoint(2);
    // Fired in reverse order of building, so the result 2, 1 shows that each trigger reports its
    // own wall and not the last one activated.
    second.PassWallTriggerCollider()->Trigger();
    first.PassWallTriggerCollider()->Trigger();
    first.BeforeWallTriggerCollider()->Trigger();
    EXPECT_EQ(counting->passed, (std::vector<int>{2, 1}));

    // The volumes outlive the handler, so its subscriptions have to end with it, or a later
    // trigger would call a destroyed object. The counting pointer is dead from here on too.
    preset.SetWallEventsHandler(nullptr);  // the handler goes while its walls still stand
    EXPECT_FALSE(first.PassWallTriggerCollider()->OnTriggered.HasSubscribers());
    EXPECT_FALSE(second.PassWallTriggerCollider()->OnTriggered.HasSubscribers());
}

}  // namespace
