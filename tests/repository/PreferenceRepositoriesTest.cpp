// The picked skin and palette and the sound switch, over the process-wide preference store.
#include <gtest/gtest.h>

#include "engine/DataPaths.h"
#include "engine/PreferenceStore.h"
#include "repository/PickedRepository.h"
#include "repository/SettingsRepository.h"
#include "repository/TemporaryDirectory.h"

namespace Quillo::Tests {
namespace {

using Colors::ColorPalletes;
using Engine::PreferenceStore;
using Repository::PickedRepository;
using Repository::SettingsRepository;
using Walls::Textures::WallSkins;

class PreferenceRepositories : public ::testing::Test {
protected:
    PreferenceRepositories() : store(PreferenceStore::ResetInstance(dir / "preferences.json")) {}
    ~PreferenceRepositories() override {
        PreferenceStore::ResetInstance(Engine::DataPaths::Current().PreferencesFile());
    }

    TemporaryDirectory dir;
    PreferenceStore& store;
};

TEST_F(PreferenceRepositories, AFreshInstallHasSoundOnAndTheFirstSkinAndPalette) {
    EXPECT_TRUE(SettingsRepository::GetSoundOn());
    EXPECT_EQ(PickedRepository::GetPickedWallSkin(), WallSkins::Default);
    EXPECT_EQ(PickedRepository::GetPickedColorPallete(), ColorPalletes::Destiny);
    EXPECT_FALSE(dir.Exists("preferences.json"));
}

TEST_F(PreferenceRepositories, SoundIsOffOnlyForAStoredZero) {
    const struct {
        int stored;
        bool soundOn;
    } cases[] = {{0, false}, {1, true}, {5, true}, {-1, true}, {-7, true}};
    for (const auto& c : cases) {
        store.SetInt("SOUND_ON", c.stored);
        EXPECT_EQ(SettingsRepository::GetSoundOn(), c.soundOn) << c.stored;
    }
    SettingsRepository::SaveSoundOn(false);
    EXPECT_EQ(store.GetInt("SOUND_ON", -1), 0);
    SettingsRepository::SaveSoundOn(true);
    EXPECT_EQ(PreferenceStore(dir / "preferences.json").GetInt("SOUND_ON", -1), 1);
}

TEST_F(PreferenceRepositories, PicksAreStoredAsTheirNumbersAndReadBackUnvalidated) {
    PickedRepository::SavePickedWallSkin(WallSkins::Camo);
    PickedRepository::SavePickedColorPallete(ColorPalletes::Original);
    const PreferenceStore reopened(dir / "preferences.json");
    EXPECT_EQ(reopened.GetInt("PICKED_WALL_SKIN"), 5);
    EXPECT_EQ(reopened.GetInt("PICKED_COLOR_PALLETE"), 13);
    EXPECT_EQ(PickedRepository::GetPickedWallSkin(), WallSkins::Camo);

    store.SetInt("PICKED_COLOR_PALLETE", 99);
    EXPECT_EQ(static_cast<int>(PickedRepository::GetPickedColorPallete()), 99);
}

}  // namespace
}  // namespace Quillo::Tests
