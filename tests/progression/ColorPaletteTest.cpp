// The palette catalogue, the picker's fallbacks and what the changer tints.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ContentError.h"
#include "content/ContentFile.h"
#include "content/ContentLoader.h"
#include "content/PaletteContentReader.h"
#include "engine/ParticleSystem.h"
#include "engine/PreferenceStore.h"
#include "engine/RenderSettings.h"
#include "engine/Scene.h"
#include "progression/ColorPalleteChanger.h"
#include "progression/ColorPalleteData.h"
#include "progression/ColorPalletePicker.h"
#include "progression/LevelData.h"
#include "progression/TestSaveStore.h"
#include "repository/PickedRepository.h"
#include "repository/TemporaryDirectory.h"
#include "scene/SceneAssets.h"

namespace Quillo::Tests {
namespace {

using Colors::ColorPallete;
using Colors::ColorPalleteReward;
using Colors::ColorPalletes;
using Engine::PreferenceStore;

// Puts the shade into different channels for each field: 0.2 gives (0.2, 0, 0) for the first sky
// colour but (0, 0, 0.2) for the fog. A colour taken from the wrong field or the wrong palette
// therefore fails the comparison.
ColorPallete MakePallete(ColorPalletes type, float shade) {
    ColorPallete::Values values;
    values.type = type;
    values.skyboxFirst = {shade, 0.0f, 0.0f, 1.0f};
    values.skyboxSecond = {0.0f, shade, 0.0f, 1.0f};
    values.fogColor = {0.0f, 0.0f, shade, 1.0f};
    values.figureColor = {shade, shade, 0.0f, 1.0f};
    values.particleColor = {0.0f, shade, shade, 1.0f};
    return ColorPallete(values, "palette");
}

// Holds a small catalogue, a picker and a changer around one preference store. Tests call Load
// with the player's level first, since every pointer below is null until then.
class PaletteScene : public ::testing::Test {
protected:
    // Original and Venom open from the start; Destiny at level 2, Thorn and Midnight at level 1 (in that order).
    void Load(int level) {
        // Stored before the scene loads, so that the level is already in place when the components
        // come to read it.
        save.Store().SetLevel(level);
        scene.Load([this](Engine::Scene& s) {
            auto& object = s.CreateObject("Palettes");
            levels = &object.AddComponent<Levels::LevelData>();
            levels->SetLevelInfos({{0, 0}, {1, 10}, {2, 20}, {3, 30}});
            levels->SetSaveDataRepository(&save.Store());
            data = &object.AddComponent<Colors::ColorPalleteData>();
            data->SetStartColorPalletes(
                {MakePallete(ColorPalletes::Original, 0.1f), MakePallete(ColorPalletes::Venom, 0.2f)});
            // Destiny is listed first although it opens last, and Thorn and Midnight share a
            // level. This makes the authored order differ from the sorted one and gives the sort a
            // tie to keep.
            data->SetColorPalletesRewards({ColorPalleteReward(MakePallete(ColorPalletes::Destiny, 0.3f), 2),
                                           ColorPalleteReward(MakePallete(ColorPalletes::Thorn, 0.4f), 1),
                                           ColorPalleteReward(MakePallete(ColorPalletes::Midnight, 0.5f), 1)});
            data->SetLevelData(levels);
            settings = &s.CreateObject("RenderSettings").AddComponent<Engine::RenderSettings>();
            auto& effects = s.CreateObject("Effects");
            // Two systems cover both cases of the changer: this one has a trail material, the
            // child below has none.
            withTrail = &effects.AddComponent<Engine::ParticleSystem>();
            withTrail->SetRendererMaterial(std::make_shared<Engine::Material>());
            withTrail->SetTrailMaterial(std::make_shared<Engine::Material>());
            withoutTrail = &effects.CreateChild("Plain").AddComponent<Engine::ParticleSystem>();
            withoutTrail->SetRendererMaterial(std::make_shared<Engine::Material>());
            auto& pickerObject = s.CreateObject("Picker");
            changer = &pickerObject.AddComponent<Colors::ColorPalleteChanger>();
            changer->SetRenderSettings(settings);
            changer->SetParticleSystems({withTrail, withoutTrail});
            picker = &pickerObject.AddComponent<Colors::ColorPalletePicker>();
            picker->SetColorPalleteData(data);
            picker->SetColorPalleteChanger(changer);
            picker->SetPreferenceStore(&preferences);
        });
    }

    // Reduces palettes to their types, so an order can be compared as a plain list.
    std::vector<ColorPalletes> Types(const std::vector<ColorPallete>& palletes) const {
        std::vector<ColorPalletes> types;
        for (const auto& pallete : palletes) types.push_back(pallete.Type());
        return types;
    }

    // Must stay above the reference that follows: members are initialized in order of declaration,
    // and that reference is taken from this store.
    TestSaveStore save;
    PreferenceStore& preferences = save.Preferences();
    Engine::Scene scene;
    Levels::LevelData* levels = nullptr;
    Colors::ColorPalleteData* data = nullptr;
    Engine::RenderSettings* settings = nullptr;
    Engine::ParticleSystem* withTrail = nullptr;
    Engine::ParticleSystem* withoutTrail = nullptr;
    Colors::ColorPalleteChanger* changer = nullptr;
    Colors::ColorPalletePicker* picker = nullptr;
};

TEST_F(PaletteScene, AFreshInstallReadsDestinyAndFallsBackToOriginalWhenItIsClosed) {
    // At level 0 Destiny, which opens at level 2, is still closed.
    Load(0);
    EXPECT_EQ(picker->GetPicked().Type(), ColorPalletes::Original);
    // The fallback is written back as well. The default of -1 matches no expected value, so a key
    // that was never stored cannot pass for a stored palette.
    EXPECT_EQ(preferences.GetInt(Repository::PickedRepository::PickedColorPalleteKey, -1), 13);
}

TEST_F(PaletteScene, AFreshInstallKeepsDestinyOnceItIsOpen) {
    // Exactly the opening level of Destiny, so a palette counts as open on reaching its level, not
    // only beyond it.
    Load(2);
    EXPECT_EQ(picker->GetPicked().Type(), ColorPalletes::Destiny);
    EXPECT_EQ(preferences.GetInt(Repository::PickedRepository::PickedColorPalleteKey, -1), 0);
}

TEST_F(PaletteScene, PickingAClosedOrUnknownPaletteGivesOriginalAndStoresIt) {
    Load(1);
    // Pick returns the palette really taken, which may differ from the one asked for: at level 1
    // Destiny is closed, while Thorn is open and comes back as itself.
    EXPECT_EQ(picker->Pick(ColorPalletes::Destiny), ColorPalletes::Original);
    EXPECT_EQ(picker->Pick(ColorPalletes::Thorn), ColorPalletes::Thorn);
    // Two further ways to miss: a type that this catalogue does not hold, and a number that
    // belongs to none of its palettes.
    EXPECT_EQ(picker->Pick(ColorPalletes::Freeze), ColorPalletes::Original);
    EXPECT_EQ(picker->Pick(static_cast<ColorPalletes>(77)), ColorPalletes::Original);
    // Thorn was picked in between, so finding Original here shows that a fallback replaces an
    // earlier valid pick in the store.
    EXPECT_EQ(preferences.GetInt(Repository::PickedRepository::PickedColorPalleteKey, -1), 13);
}

TEST_F(PaletteScene, GetAllOpenedPutsStartPalettesFirstAndSortsRewardsOnlyWhenAsked) {
    Load(2);
    // Unsorted, the rewards keep the order in which they were authored, with Destiny ahead
    // although it opens later.
    EXPECT_EQ(Types(data->GetAllOpened(false)),
              (std::vector{ColorPalletes::Original, ColorPalletes::Venom, ColorPalletes::Destiny, ColorPalletes::Thorn,
                           ColorPalletes::Midnight}));
    // Sorting moves Destiny (level 2) behind Thorn and Midnight (both level 1), and those two keep
    // their authored order. The start palettes remain in front untouched.
    EXPECT_EQ(Types(data->GetAllOpened(true)),
              (std::vector{ColorPalletes::Original, ColorPalletes::Venom, ColorPalletes::Thorn, ColorPalletes::Midnight,
                           ColorPalletes::Destiny}));
}

TEST_F(PaletteScene, ChangingThePaletteTintsSkyFogAndParticlesAndATrailOnlyWhereThereIsOne) {
    Load(1);
    // Venom is a start palette with shade 0.2, so none of its tinted colours equals that of
    // another palette in the catalogue.
    picker->Pick(ColorPalletes::Venom);
    const auto& venom = picker->GetPicked();
    EXPECT_EQ(settings->Skybox()->GetColor("Color_0"), venom.SkyboxFirst());
    EXPECT_EQ(settings->Skybox()->GetColor("Color_1"), venom.SkyboxSecond());
    EXPECT_EQ(settings->FogColor(), venom.FogColor());
    EXPECT_EQ(withTrail->RendererMaterial()->GetColor("COLOR_PARTICLE"), venom.ParticleColor());
    EXPECT_EQ(withTrail->TrailMaterial()->GetColor("COLOR_PARTICLE"), venom.ParticleColor());
    EXPECT_EQ(withoutTrail->RendererMaterial()->GetColor("COLOR_PARTICLE"), venom.ParticleColor());
    // The missing trail material must be skipped, not created.
    EXPECT_EQ(withoutTrail->TrailMaterial(), nullptr);
}

TEST_F(PaletteScene, PickingWithNoFigureOrWallsTintsOnlyTheScene) {
    Load(1);
    // The changer has no spawner and no wall container here: picking must not reach for them.
    EXPECT_EQ(picker->Pick(ColorPalletes::Thorn), ColorPalletes::Thorn);
    // The fog shows that the tint was applied, not just that the pick was stored.
    EXPECT_EQ(settings->FogColor(), picker->GetPicked().FogColor());
}

TEST(PaletteContent, TheShippedPalettesHoldAllFourteenWithOriginalOpenFromTheStart) {
    const auto content = Content::LoadContent(Content::DefaultContentDirectory());
    // Also guards the front() call below together with the rule that Original is a start palette;
    // the count spans start and reward palettes.
    ASSERT_EQ(content.Palettes.StartPalettes.size() + content.Palettes.RewardPalettes.size(), 14u);
    EXPECT_EQ(content.Palettes.StartPalettes.front().Type(), ColorPalletes::Original);
    // Gathers the levels at which forms open, to check that no palette shares one of them and a
    // level opens a form or a palette, not both.
    std::vector<int> formLevels;
    for (const auto& reward : content.Forms.RewardForms) formLevels.push_back(reward.OpeningLevel());
    for (const auto& reward : content.Palettes.RewardPalettes) {
        EXPECT_EQ(std::count(formLevels.begin(), formLevels.end(), reward.OpeningLevel()), 0)
            << reward.Name() << " opens at a level that already opens a form";
        // With an alpha of 0 the figure would be fully transparent.
        EXPECT_GT(reward.FigureColor().w, 0.0f) << reward.Name();
    }
}

TEST(PaletteContent, EveryShippedPaletteGetsAPictureInItsOwnColours) {
    SceneSetup::SceneAssets assets(Content::LoadContent(Content::DefaultContentDirectory()));
    const auto& palettes = assets.GameContent().Palettes;
    for (const auto& pallete : palettes.RewardPalettes) {
        const auto& icon = pallete.Icon();
        ASSERT_NE(icon, nullptr) << pallete.Name();
        // Four bytes per pixel; checked before any pixel is read, because the lookup below does no
        // bounds check of its own.
        ASSERT_EQ(icon->rgba.size(), static_cast<std::size_t>(icon->width * icon->height * 4));
        // The centre shows the figure's colour, the top row the sky's first colour.
        const auto at = [&](int x, int y) { return &icon->rgba[(static_cast<std::size_t>(y) * icon->width + x) * 4]; };
        // Slightly above the middle, in whole pixels: a height of 100 gives row 45.
        const auto* centre = at(icon->width / 2, icon->height * 45 / 100);
        // Colours are floats from 0 to 1 and pixels are bytes, hence the factor 255. The tolerance
        // of 2 leaves room for rounding.
        EXPECT_NEAR(centre[0], pallete.FigureColor().x * 255.0f, 2.0f) << pallete.Name();
        // Index 2 is the blue byte of the top left pixel, compared with the blue part of the sky
        // colour.
        EXPECT_NEAR(at(0, 0)[2], pallete.SkyboxFirst().z * 255.0f, 2.0f) << pallete.Name();
    }
}

TEST(PaletteContent, BrokenPaletteFilesAreOneLineErrors) {
    // One palette entry of this type with extra members appended.
    const auto entry = [](const std::string& type, const std::string& extra = "") {
        // The extra text lands just before the closing brace, so it has to begin with a comma, as
        // in ", \"openingLevel\": 1".
        return R"({"type": ")" + type + R"(", "name": "P", "skyTop": "#102030", "skyBottom": "#000000",
            "fog": "#000000", "figure": "#000000", "wallSkinFirst": "#000000", "wallSkinSecond": "#000000",
            "particle": "#000000", "wallSkinFirstSpecial": "#000000", "wallSkinSecondSpecial": "#000000")" +
               extra + "}";
    };
    // Valid on its own, so in the cases that use it the fault comes from what is added beside it.
    const std::string original = entry("Original");
    const struct {
        const char* name;
        std::string text;
        std::string fault;
    } cases[] = {
        {"no Original", R"({"startPalettes": [], "rewardPalettes": []})", "must hold Original"},
        {"twice",
         "{\"startPalettes\": [" + original + "], \"rewardPalettes\": [" + entry("Original", ", \"openingLevel\": 1") +
             "]}",
         "Original is authored twice"},
        {"bad colour",
         "{\"startPalettes\": [" + entry("Original", ", \"figurePanel\": \"#12345G\"") + "], \"rewardPalettes\": []}",
         "not a hexadecimal colour"},
        {"short colour",
         "{\"startPalettes\": [" + entry("Original", ", \"figurePanel\": \"#123\"") + "], \"rewardPalettes\": []}",
         "must be a colour"},
        {"level not in the table",
         "{\"startPalettes\": [" + original + "], \"rewardPalettes\": [" + entry("Venom", ", \"openingLevel\": 9") +
             "]}",
         "level 9 is not in levels.json"},
    };
    for (const auto& broken : cases) {
        // A new directory for each case, so no file from an earlier one can be read.
        TemporaryDirectory dir;
        dir.Write("palettes.json", broken.text);
        try {
            // The level table holds only 0 and 1. An opening level of 1 is thus valid and leaves
            // the repeated Original as the fault, while level 9 is a fault by itself.
            Content::PaletteContentReader::Load(dir.Path(), {{0, 0}, {1, 10}});
            // Reached only if loading did not throw, which is a failure for every case.
            ADD_FAILURE() << broken.name << ": loaded";
        } catch (const Content::ContentError& error) {
            const std::string message = error.what();
            // Looks for a fragment, so the rest of the message may change freely as long as the
            // fault is named.
            EXPECT_NE(message.find(broken.fault), std::string::npos) << broken.name << ": " << message;
            EXPECT_EQ(message.find('\n'), std::string::npos) << message;
        }
    }
}

TEST(PaletteContent, ColoursReadAsHexWithOptionalAlpha) {
    TemporaryDirectory dir;
    dir.Write("c.json", R"({"a": "#FF8000", "b": "#00000080"})");
    const Content::ContentFile file(dir / "c.json");
    const auto a = Content::PaletteContentReader::ReadColor(file.Root().Member("a"));
    const auto b = Content::PaletteContentReader::ReadColor(file.Root().Member("b"));
    // Each pair of digits is one channel out of 255: FF gives 1, 80 is 128 and gives 128/255,
    // about 0.502. Six digits carry no alpha, so it becomes 1.
    EXPECT_EQ(a, glm::vec4(1.0f, 128.0f / 255.0f, 0.0f, 1.0f));
    // With eight digits the last pair is the alpha, here 80 and so again 128/255.
    EXPECT_FLOAT_EQ(b.w, 128.0f / 255.0f);
}

}  // namespace
}  // namespace Quillo::Tests
