// The picked skin and palette and the sound switch, over the preference store they are given.
#include <gtest/gtest.h>

#include <vector>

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

// Both repositories work on one store through a pointer, so a value set straight on the store is
// seen by their next read. The member order matters: the store's path comes from the directory and
// the repositories take the store's address, so each must be declared after what it uses.
class PreferenceRepositories : public ::testing::Test {
protected:
    TemporaryDirectory dir;
    PreferenceStore store{dir / "preferences.json"};
    const PickedRepository picked{&store};
    const SettingsRepository settings{&store};
};

TEST_F(PreferenceRepositories, AFreshInstallHasSoundOnAndTheFirstSkinAndPalette) {
    EXPECT_TRUE(settings.GetSoundOn());
    EXPECT_EQ(picked.GetPickedWallSkin(), WallSkins::Default);
    EXPECT_EQ(picked.GetPickedColorPallete(), ColorPalletes::Destiny);
    // Reading defaults must not write them: the file appears only once something is saved.
    EXPECT_FALSE(dir.Exists("preferences.json"));
}

// A null store is allowed: saves are dropped and reads give the defaults. Each value saved here
// differs from its default, so one that was kept would show.
TEST_F(PreferenceRepositories, WithoutAStoreTheyReadAsAFreshInstallAndKeepNothing) {
    const PickedRepository unwiredPicks(nullptr);
    const SettingsRepository unwiredSettings(nullptr);
    unwiredSettings.SaveSoundOn(false);
    unwiredPicks.SavePickedWallSkin(WallSkins::Camo);
    unwiredPicks.SavePickedColorPallete(ColorPalletes::Original);
    EXPECT_TRUE(unwiredSettings.GetSoundOn());
    EXPECT_EQ(unwiredPicks.GetPickedWallSkin(), WallSkins::Default);
    EXPECT_EQ(unwiredPicks.GetPickedColorPallete(), ColorPalletes::Destiny);
    EXPECT_FALSE(dir.Exists("preferences.json"));
}

TEST_F(PreferenceRepositories, SoundIsOffOnlyForAStoredZero) {
    const struct {
        int stored;
        bool soundOn;
    } cases[] = {{0, false}, {1, true}, {5, true}, {-1, true}, {-7, true}};
    for (const auto& c : cases) {
        store.SetInt("SOUND_ON", c.stored);
        EXPECT_EQ(settings.GetSoundOn(), c.soundOn) << c.stored;
    }
    settings.SaveSoundOn(false);
    // The fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(store.GetInt("SOUND_ON", -1), 0);
    settings.SaveSoundOn(true);
    // A second store opened on the same file sees the value, so the save has reached the disk by
    // the time it returns.
    EXPECT_EQ(PreferenceStore(dir / "preferences.json").GetInt("SOUND_ON", -1), 1);
}

TEST_F(PreferenceRepositories, PicksAreStoredAsTheirNumbersAndReadBackUnvalidated) {
    picked.SavePickedWallSkin(WallSkins::Camo);
    picked.SavePickedColorPallete(ColorPalletes::Original);
    const PreferenceStore reopened(dir / "preferences.json");
    // The numbers are written out because they are the stored format: renumbering an enumerator
    // would change what existing files mean.
    EXPECT_EQ(reopened.GetInt("PICKED_WALL_SKIN"), 5);
    EXPECT_EQ(reopened.GetInt("PICKED_COLOR_PALLETE"), 13);
    EXPECT_EQ(picked.GetPickedWallSkin(), WallSkins::Camo);

    // A number such as 99 comes back as an enum value without a check, so callers can't rely on a
    // pick being a known palette.
    store.SetInt("PICKED_COLOR_PALLETE", 99);
    EXPECT_EQ(static_cast<int>(picked.GetPickedColorPallete()), 99);
}

TEST_F(PreferenceRepositories, PlayerSettingsFallBackToTheirDefaultsOnDamage) {
    EXPECT_EQ(settings.GetMasterVolume(), 100);
    EXPECT_TRUE(settings.GetScreenShake());
    EXPECT_FALSE(settings.GetReducedMotion());
    EXPECT_FALSE(settings.GetColorBlindHoles());

    const struct {
        int stored;
        int volume;
    } volumes[] = {{0, 0}, {37, 37}, {100, 100}, {101, 100}, {-1, 100}, {1 << 30, 100}};
    // Reading doesn't clamp: a stored -1 or 101 counts as damage and gives the default of 100, not
    // the nearest limit. Saving does clamp, so below 250 is stored as 100 and -4 as 0.
    for (const auto& c : volumes) {
        store.SetInt("MASTER_VOLUME", c.stored);
        EXPECT_EQ(settings.GetMasterVolume(), c.volume) << c.stored;
    }
    store.SetString("MASTER_VOLUME", "loud");
    EXPECT_EQ(settings.GetMasterVolume(), 100);
    settings.SaveMasterVolume(250);
    EXPECT_EQ(store.GetInt("MASTER_VOLUME", -1), 100);
    settings.SaveMasterVolume(-4);
    EXPECT_EQ(store.GetInt("MASTER_VOLUME", -1), 0);

    // A switch counts only a stored 0 or 1.
    store.SetInt("SCREEN_SHAKE", 7);
    // With a default of off, a plain non-zero test would turn this on for 7. The sound switch
    // differs: it takes any non-zero number as on.
    store.SetInt("REDUCED_MOTION", 7);
    store.SetString("COLOR_BLIND_HOLES", "yes");
    EXPECT_TRUE(settings.GetScreenShake());
    EXPECT_FALSE(settings.GetReducedMotion());
    EXPECT_FALSE(settings.GetColorBlindHoles());

    // Each switch is saved as the opposite of its default, so a lost write can't pass.
    settings.SaveScreenShake(false);
    settings.SaveReducedMotion(true);
    settings.SaveColorBlindHoles(true);
    const PreferenceStore reread(dir / "preferences.json");
    EXPECT_EQ(reread.GetInt("SCREEN_SHAKE", -1), 0);
    EXPECT_EQ(reread.GetInt("REDUCED_MOTION", -1), 1);
    EXPECT_EQ(reread.GetInt("COLOR_BLIND_HOLES", -1), 1);
}

// Automatic unless one of the fixed choices is stored; the choices go round in the settings' order.
TEST_F(PreferenceRepositories, TheRenderScaleIsAutomaticUnlessAChoiceIsStored) {
    EXPECT_EQ(settings.GetRenderScale(), SettingsRepository::AutoRenderScale);
    const struct {
        int stored;
        int read;
    } cases[] = {{100, 100}, {75, 75}, {50, 50}, {0, 0}, {60, 0}, {-75, 0}, {1 << 30, 0}};
    // A number that is no fixed choice is not rounded to a near one: 60 reads as 0, the automatic
    // choice, not as 50 or 75.
    for (const auto& c : cases) {
        store.SetInt("RENDER_SCALE", c.stored);
        EXPECT_EQ(settings.GetRenderScale(), c.read) << c.stored;
    }
    store.SetString("RENDER_SCALE", "fast");
    EXPECT_EQ(settings.GetRenderScale(), SettingsRepository::AutoRenderScale);

    // Saving applies the same rule as reading, so 33 is stored as automatic.
    settings.SaveRenderScale(33);
    EXPECT_EQ(store.GetInt("RENDER_SCALE", -1), SettingsRepository::AutoRenderScale);
    settings.SaveRenderScale(75);
    EXPECT_EQ(PreferenceStore(dir / "preferences.json").GetInt("RENDER_SCALE", -1), 75);

    std::vector<int> round;
    int choice = SettingsRepository::AutoRenderScale;
    // Each result is the next input. Five steps go once through the four choices and one further,
    // which shows that 0 leads back to 100.
    for (int i = 0; i < 5; ++i) round.push_back(choice = SettingsRepository::NextRenderScale(choice));
    EXPECT_EQ(round, (std::vector<int>{100, 75, 50, 0, 100}));
    // A value outside the cycle enters it at automatic.
    EXPECT_EQ(SettingsRepository::NextRenderScale(33), SettingsRepository::AutoRenderScale);
}

}  // namespace
}  // namespace Quillo::Tests
