/*
 * Turns the game content and the stores into the components for levels, rewards, colours and
 * experience, and returns plain pointers to them. The catalogues are built first, because the
 * palette step reads the palette catalogue, the statistics need the experience adder, and the
 * reward meter needs the reward and level tables. The handles own nothing; they point at
 * components that sit on the scene's objects.
 */
#include "scene/installers/ProgressionInstaller.h"

#include <utility>
#include <vector>

#include "engine/RenderSettings.h"
#include "forms/InternalFormData.h"
#include "progression/ColorPalleteChanger.h"
#include "progression/ColorPalleteData.h"
#include "progression/ColorPalletePicker.h"
#include "progression/ExperienceRewardSettings.h"
#include "progression/LevelData.h"
#include "progression/RewardData.h"
#include "progression/SessionExperienceAdder.h"
#include "progression/SessionRewardMeter.h"
#include "progression/SessionSummaryCollector.h"
#include "repository/SaveDataRepeater.h"
#include "walls/textures/WallSkinData.h"

namespace Quillo::SceneSetup {
namespace {

// The catalogues on one object, in the order they wake: the level table before the tables that read it.
void InstallCatalogues(Engine::GameObject& object, const SceneAssets& assets, const SceneStores& stores,
                       ProgressionHandles& handles) {
    const Content::GameContent& content = assets.GameContent();
    // The form, palette, wall skin and reward tables and the experience adder all keep a pointer
    // to this one table, so they work from the same levels.
    auto& levelData = object.AddComponent<Levels::LevelData>();
    levelData.SetLevelInfos(content.Levels);
    levelData.SetSaveDataRepository(stores.saveData);
    auto& formData = object.AddComponent<Forms::InternalFormData>();
    formData.SetStartForms(content.Forms.StartForms);
    formData.SetFormsRewards(content.Forms.RewardForms);
    // The form rewards aren't listed one by one as the skins and palettes are below; the reward
    // table receives the whole form catalogue instead.
    formData.SetLevelData(&levelData);
    auto& paletteData = object.AddComponent<Colors::ColorPalleteData>();
    paletteData.SetStartColorPalletes(content.Palettes.StartPalettes);
    paletteData.SetColorPalletesRewards(content.Palettes.RewardPalettes);
    paletteData.SetLevelData(&levelData);
    Walls::Textures::WallSkinData::Settings skinSettings;
    skinSettings.startWallSkins = assets.StartWallSkins();
    skinSettings.wallSkinsRewards = assets.RewardWallSkins();
    skinSettings.levelData = &levelData;
    auto& skinData = object.AddComponent<Walls::Textures::WallSkinData>(std::move(skinSettings));
    auto& rewardData = object.AddComponent<Rewards::RewardData>();
    rewardData.SetFormData(&formData);
    // The list holds addresses of rewards inside the skin catalogue, not copies, so those rewards
    // must stay in place for as long as the reward table uses them. A catalogue without rewards
    // simply gives an empty list.
    std::vector<const Rewards::IReward*> skinRewards;
    for (const auto& reward : skinData.GetAllRewards()) skinRewards.push_back(&reward);
    rewardData.SetWallSkinRewards(std::move(skinRewards));
    // The same rule holds for palettes, and their rewards have to be set before this loop, or it
    // would find nothing to collect.
    std::vector<const Rewards::IReward*> paletteRewards;
    for (const auto& reward : paletteData.GetAllRewards()) paletteRewards.push_back(&reward);
    rewardData.SetColorPalleteRewards(std::move(paletteRewards));
    rewardData.SetLevelData(&levelData);
    auto& experienceSettings = object.AddComponent<Levels::ExperienceRewardSettings>();
    experienceSettings.SetPointsExperienceWall(content.Experience.PerWall);
    experienceSettings.SetPointsExperienceSoClose(content.Experience.PerNearMiss);
    experienceSettings.SetPointsExperienceMaxCombo(content.Experience.PerBestCombo);
    // The adder comes last because it joins the level table to the experience settings, and both
    // must exist by then.
    auto& experienceAdder = object.AddComponent<Levels::SessionExperienceAdder>();
    experienceAdder.SetLevelData(&levelData);
    experienceAdder.SetExperienceRewardSettings(&experienceSettings);
    handles.levelData = &levelData;
    handles.formData = &formData;
    handles.paletteData = &paletteData;
    handles.rewardData = &rewardData;
    handles.wallSkinData = &skinData;
    handles.experienceAdder = &experienceAdder;
}

// The picker applies the stored palette when it wakes, after the catalogue has built its map; the sky and fog start
// in the picked palette's colours, and the changer repaints them.
void InstallPalette(const SceneLayout& layout, SceneAssets& assets, const SceneStores& stores,
                    ProgressionHandles& handles) {
    auto& palettePicker = layout.colorPalletePicker.AddComponent<Colors::ColorPalletePicker>();
    // The default has to be set before the GetPicked calls below, which read their sky and fog
    // colours from it.
    palettePicker.SetPickedPallete(assets.DefaultColorPallete());
    palettePicker.SetPreferenceStore(stores.preferences);
    auto& renderSettings = layout.renderSettings.AddComponent<Engine::RenderSettings>();
    renderSettings.Skybox()->SetColor(Engine::RenderSettings::SkyTopColorName, palettePicker.GetPicked().SkyboxFirst());
    renderSettings.Skybox()->SetColor(Engine::RenderSettings::SkyBottomColorName,
                                      palettePicker.GetPicked().SkyboxSecond());
    renderSettings.SetFogColor(palettePicker.GetPicked().FogColor());
    // The changer shares the picker's object and is added after it, so the picker wakes first.
    // Both are linked to each other's helpers below, before either wakes the palette.
    auto& paletteChanger = layout.colorPalletePicker.AddComponent<Colors::ColorPalleteChanger>();
    // When the content has no start palettes, the picker isn't given the catalogue and is left
    // with the default palette set above.
    if (!assets.GameContent().Palettes.StartPalettes.empty()) palettePicker.SetColorPalleteData(handles.paletteData);
    palettePicker.SetColorPalleteChanger(&paletteChanger);
    paletteChanger.SetRenderSettings(&renderSettings);
    handles.palettePicker = &palettePicker;
    handles.paletteChanger = &paletteChanger;
    handles.renderSettings = &renderSettings;
}

}  // namespace

ProgressionHandles InstallProgression(const SceneLayout& layout, SceneAssets& assets, const SceneStores& stores) {
    ProgressionHandles handles;
    InstallCatalogues(layout.progression, assets, stores, handles);
    // The repeater has its own object and works on the same save store as the level table.
    layout.saveDataRepeater.AddComponent<Helpers::SaveDataRepeater>().SetSaveDataRepository(stores.saveData);
    InstallPalette(layout, assets, stores, handles);

    // The collector gets only the experience adder here; the missions installer later gives it the
    // container of active missions.
    handles.statistics = &layout.summaryCollector.AddComponent<Statistics::SessionSummaryCollector>();
    handles.statistics->SetSessionExperienceAdder(handles.experienceAdder);
    // The constructor takes both tables at once, so InstallCatalogues must have filled these
    // handles, or the meter would start with null pointers.
    handles.rewardMeter =
        &layout.rewardMeter.AddComponent<Rewards::SessionRewardMeter>(handles.rewardData, handles.levelData);
    return handles;
}

}  // namespace Quillo::SceneSetup
