// The wall skin catalogue, which skins are open at a level, and the picker's fallbacks to Default and what it stores.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/PreferenceStore.h"
#include "engine/Scene.h"
#include "progression/LevelData.h"
#include "progression/TestSaveStore.h"
#include "repository/PickedRepository.h"
#include "walls/textures/WallSkinData.h"
#include "walls/textures/WallSkinTexturePicker.h"

namespace Quillo::Tests {
namespace {

using Walls::Textures::WallSkin;
using Walls::Textures::WallSkinReward;
using Walls::Textures::WallSkins;

// Lets the tests read and write the stored number directly, without going through the picker they
// check.
constexpr const char* Key = Repository::PickedRepository::PickedWallSkinKey;

class SkinScene : public ::testing::Test {
protected:
    // Default and Cage open from the start; Wood at level 3, Bricks and Stars at level 2 (in that order).
    void Load(int level, std::optional<std::int32_t> stored = std::nullopt) {
        // Level and stored pick are written before the scene loads, so the components find them in
        // place. Without a stored argument, whatever an earlier Load left in the preferences stays
        // there.
        save.Store().SetLevel(level);
        if (stored) save.Preferences().SetInt(Key, *stored);
        scene.Load([this](Engine::Scene& s) {
            auto& object = s.CreateObject("Skins");
            levels = &object.AddComponent<Levels::LevelData>();
            levels->SetLevelInfos({{0, 0}, {1, 10}, {2, 20}, {3, 30}});
            levels->SetSaveDataRepository(&save.Store());
            Walls::Textures::WallSkinData::Settings settings;
            settings.startWallSkins = {WallSkin(WallSkins::Default, {}), WallSkin(WallSkins::Cage, {})};
            // Wood, at level 3, is listed ahead of the two level 2 skins, so the authored order
            // differs from the order by level and a test can tell them apart.
            settings.wallSkinsRewards = {WallSkinReward(WallSkin(WallSkins::Wood, {}), 3),
                                         WallSkinReward(WallSkin(WallSkins::Bricks, {}), 2),
                                         WallSkinReward(WallSkin(WallSkins::Stars, {}), 2)};
            settings.levelData = levels;
            // Made before the picker, whose settings take its address. Another Load sets these
            // pointers anew, so none from an earlier one should be kept.
            data = &object.AddComponent<Walls::Textures::WallSkinData>(std::move(settings));
            picker = &object.AddComponent<Walls::Textures::WallSkinTexturePicker>(
                Walls::Textures::WallSkinTexturePicker::Settings{data, &save.Preferences()});
        });
    }

    // Turns the records into their enum values, so lists can be compared by content and not by
    // address. The pointers must not be null.
    static std::vector<WallSkins> Skins(const std::vector<const WallSkin*>& skins) {
        std::vector<WallSkins> values;
        for (const auto* skin : skins) values.push_back(skin->Skin());
        return values;
    }
    // The -1 stands for a missing entry. It has to differ from 0, the number stored for Default,
    // or an unwritten pick would look like a stored one.
    std::int32_t Stored() { return save.Preferences().GetInt(Key, -1); }
    WallSkins Picked() const { return picker->GetPicked()->Skin(); }

    TestSaveStore save;
    Engine::Scene scene;
    Levels::LevelData* levels = nullptr;
    Walls::Textures::WallSkinData* data = nullptr;
    Walls::Textures::WallSkinTexturePicker* picker = nullptr;
};

TEST_F(SkinScene, WithNothingStoredDefaultIsPickedAndStored) {
    Load(0);
    EXPECT_EQ(Picked(), WallSkins::Default);
    // A result of 0 and not -1 shows that the fallback was written to the preferences, not just
    // held by the picker.
    EXPECT_EQ(Stored(), 0);
}

// A stored number the picker cannot wear (closed, unknown, out of range either way) gives Default, stored over it.
TEST_F(SkinScene, AStoredSkinItCannotWearFallsBackToDefaultAndIsOverwritten) {
    // Wood is in the catalogue but opens at level 3, one above the level loaded here; Metal has no
    // record in it. The two int32 limits check that extreme numbers end in the same fallback.
    for (const std::int32_t stored :
         {static_cast<std::int32_t>(WallSkins::Wood), static_cast<std::int32_t>(WallSkins::Metal), -1, 11,
          std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()}) {
        SCOPED_TRACE(stored);
        Load(2, stored);
        EXPECT_EQ(Picked(), WallSkins::Default);
        EXPECT_EQ(Stored(), 0);
    }
}

// The same stored Wood that falls back at level 2 is kept at level 3, so the outcome hangs on the
// level and not on the number.
TEST_F(SkinScene, AStoredOpenSkinIsKept) {
    Load(3, static_cast<std::int32_t>(WallSkins::Wood));
    EXPECT_EQ(Picked(), WallSkins::Wood);
    EXPECT_EQ(Stored(), static_cast<std::int32_t>(WallSkins::Wood));
}

// Pick returns the skin now worn, which need not be the one asked for, so callers should go by the
// result.
TEST_F(SkinScene, PickReturnsWhatItPickedAndStoresIt) {
    Load(2);
    EXPECT_EQ(picker->Pick(WallSkins::Stars), WallSkins::Stars);  // an open reward
    EXPECT_EQ(Picked(), WallSkins::Stars);
    EXPECT_EQ(Stored(), static_cast<std::int32_t>(WallSkins::Stars));
    EXPECT_EQ(picker->Pick(WallSkins::Cage), WallSkins::Cage);     // a start skin
    // A refused pick does not keep the skin worn before: Cage gives way to Default, and the stored
    // number follows.
    EXPECT_EQ(picker->Pick(WallSkins::Wood), WallSkins::Default);  // closed until level 3
    EXPECT_EQ(Stored(), 0);
    // Picks Stars again so that the next fall to Default is a visible change; the picker already
    // wears Default at this point.
    EXPECT_EQ(picker->Pick(WallSkins::Stars), WallSkins::Stars);
    EXPECT_EQ(picker->Pick(WallSkins::Glitch), WallSkins::Default);  // not in the catalogue
    EXPECT_EQ(Picked(), WallSkins::Default);
    EXPECT_EQ(Stored(), 0);
}

// The bound is inclusive: Bricks, set at level 2, is closed at 1 and open at 2, while Wood, set at
// 3, is still closed at 2.
TEST_F(SkinScene, ARewardSkinOpensAtExactlyItsLevel) {
    Load(1);
    EXPECT_TRUE(data->IsOpen(WallSkins::Cage));
    EXPECT_FALSE(data->IsOpen(WallSkins::Bricks));
    EXPECT_FALSE(data->IsOpen(WallSkins::Metal));  // no record at all
    // Loads a second scene, after which data points at the new component.
    Load(2);
    EXPECT_TRUE(data->IsOpen(WallSkins::Bricks));
    EXPECT_TRUE(data->IsOpen(WallSkins::Stars));
    EXPECT_FALSE(data->IsOpen(WallSkins::Wood));
}

// Start skins lead in both orders. Unsorted rewards keep their authored order; sorted ones go by
// level, and the tie at level 2 keeps Bricks ahead of Stars as authored.
TEST_F(SkinScene, GetAllOpenedPutsStartSkinsFirstAndSortsRewardsOnlyWhenAsked) {
    Load(0);
    EXPECT_EQ(Skins(data->GetAllOpened(false)), (std::vector<WallSkins>{WallSkins::Default, WallSkins::Cage}));
    EXPECT_EQ(Skins(data->GetAllOpened(true)), (std::vector<WallSkins>{WallSkins::Default, WallSkins::Cage}));
    Load(3);
    EXPECT_EQ(Skins(data->GetAllOpened(false)),
              (std::vector<WallSkins>{WallSkins::Default, WallSkins::Cage, WallSkins::Wood, WallSkins::Bricks,
                                      WallSkins::Stars}));
    EXPECT_EQ(Skins(data->GetAllOpened(true)),
              (std::vector<WallSkins>{WallSkins::Default, WallSkins::Cage, WallSkins::Bricks, WallSkins::Stars,
                                      WallSkins::Wood}));
    // A skin without a record gives null, so a caller has to check before using the result.
    EXPECT_EQ(data->GetWallSkin(WallSkins::Glitch), nullptr);
    ASSERT_NE(data->GetWallSkin(WallSkins::Wood), nullptr);
    EXPECT_EQ(data->GetWallSkin(WallSkins::Wood)->Skin(), WallSkins::Wood);
}

TEST(WallSkinRewardTest, IsASkinRewardWithTheSkinsOwnNameAndPictures) {
    auto icon = std::make_shared<Engine::Texture>();
    WallSkin skin(WallSkins::Plaid, {}, "Plaid");
    // Set before the reward is made from the skin, so the reward has the picture from the start.
    skin.SetIcon(icon);
    const WallSkinReward reward(skin, 7);
    // Read through the interface, so the test holds the reward to what code that knows only
    // IReward will see.
    const Rewards::IReward& asReward = reward;
    EXPECT_EQ(asReward.RewardType(), Rewards::RewardType::Skin);
    EXPECT_EQ(asReward.OpeningLevel(), 7);
    EXPECT_EQ(asReward.Name(), "Plaid");
    // Compares the shared pointers, so the reward must give out the same texture and not a copy of
    // it.
    EXPECT_EQ(asReward.Icon(), icon);
}

}  // namespace
}  // namespace Quillo::Tests
