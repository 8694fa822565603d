// The real scene dresses its walls in the stored skin once the player's level opens it, the reward list holds
// the skins, and a new pick dresses only the walls built after it.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/ContentLoader.h"
#include "engine/Material.h"
#include "engine/MeshRenderer.h"
#include "engine/RenderContract.h"
#include "progression/RewardData.h"
#include "progression/TestSaveStore.h"
#include "repository/PickedRepository.h"
#include "scene/GameRunner.h"
#include "scene/SkinIcons.h"
#include "walls/Wall.h"
#include "walls/core/SpawnedWallContainer.h"
#include "walls/textures/WallSkinReward.h"
#include "walls/textures/WallSkinTexturePicker.h"

namespace {

using namespace Quillo;
using Walls::Textures::WallSkins;

// Checks which skin the standing walls wear by reading the names of the textures on their
// renderers. Start writes a level and a picked skin into the save and then loads a new runner on
// it, so the scene meets them as stored data. The tests then compare the worn skins with the
// stored one, look through the reward list, or pick another skin and fly on. The last test needs
// no scene: it paints the skin pictures directly and compares their pixels. At this level every
// skin is open.
constexpr std::int32_t LastLevel = 48;

// The skin names every panel and frame of the standing walls wear ("Bricks" of "skin/Bricks/panel").
std::set<std::string> WornSkins(Engine::Scene& scene) {
    // A set, so many walls in one skin give a single name and a mixture shows up as several.
    std::set<std::string> skins;
    for (Walls::Wall* wall : scene.FindAll<Walls::Core::SpawnedWallContainer>().front()->Container())
        for (auto* renderer : wall->GetGameObject().GetComponentsInChildren<Engine::MeshRenderer>(false)) {
            const auto* material = renderer->DrawnMaterial();
            const auto skin = material ? material->GetTexture(Engine::RenderContract::Skin) : nullptr;
            // Renderers without a material or without a skin texture are passed over, so parts
            // that wear no skin do not count.
            if (!skin) continue;
            // Cuts off the prefix and then everything from the next slash: "skin/Bricks/panel"
            // becomes "Bricks/panel" and then "Bricks". This relies on every skin texture's name
            // beginning with the prefix.
            std::string name = skin->name.substr(Engine::RenderContract::SkinTexturePrefix.size());
            skins.insert(name.substr(0, name.find('/')));
        }
    return skins;
}

class WallSkinSceneTest : public ::testing::Test {
protected:
    void Start(std::int32_t level, WallSkins stored) {
        // Level and skin must be in the save before the runner loads, since the tests are about
        // what a launch makes of them.
        save.Store().SetLevel(level);
        save.Preferences().SetInt(Repository::PickedRepository::PickedWallSkinKey, static_cast<std::int32_t>(stored));
        auto options = save.Options();
        options.autoPlay = true;  // so a started run passes its walls
        // Replaces any runner from an earlier call; the new one uses the same save and assets.
        runner.emplace(assets, options, 5);
        runner->Load();
        runner->Tick();
    }

    TestSaveStore save;
    SceneSetup::SceneAssets assets{Content::LoadContent(QUILLO_CONTENT_DIR)};
    // Declared last and so destroyed first, while the save and assets it was built from still
    // exist. It stays empty until Start is called.
    std::optional<SceneSetup::GameRunner> runner;
};

TEST_F(WallSkinSceneTest, AtTheLastLevelEveryStoredSkinDressesEveryStandingWall) {
    for (std::int32_t value = 0; value < Walls::Textures::WallSkinsCount; ++value) {
        const auto skin = static_cast<WallSkins>(value);
        SCOPED_TRACE(std::string(Walls::Textures::ToString(skin)));
        Start(LastLevel, skin);
        EXPECT_EQ(WornSkins(runner->GetScene()), std::set<std::string>{std::string(Walls::Textures::ToString(skin))});
        // Ends this runner before the next Start writes to the shared save; emplace alone would
        // destroy it only after those writes.
        runner.reset();
    }
}

TEST_F(WallSkinSceneTest, AClosedStoredSkinGivesDefaultWallsAndIsStoredOver) {
    Start(36, WallSkins::Bricks);  // Bricks opens at 37
    EXPECT_EQ(WornSkins(runner->GetScene()), std::set<std::string>{"Default"});
    // The fallback of -1 differs from the expected 0, so a missing key fails as well: the default
    // has to be actually written.
    EXPECT_EQ(save.Preferences().GetInt(Repository::PickedRepository::PickedWallSkinKey, -1), 0);
}

TEST_F(WallSkinSceneTest, TheRewardListHoldsEverySkinAtItsOwnLevel) {
    Start(0, WallSkins::Default);
    const auto* rewards = runner->GetScene().FindAll<Rewards::RewardData>().front();
    std::set<std::int32_t> levels;
    int skins = 0;
    for (const auto* reward : rewards->Rewards()) {
        // insert reports false for a level already in the set, so this fails as soon as two
        // rewards share one.
        EXPECT_TRUE(levels.insert(reward->OpeningLevel()).second) << "two rewards at " << reward->OpeningLevel();
        if (reward->RewardType() == Rewards::RewardType::Skin) {
            ++skins;
            // Compares addresses: the lookup by level must return the very object in the list,
            // which works only while levels are unique.
            EXPECT_EQ(rewards->GetByLevel(reward->OpeningLevel()), reward);
        }
    }
    // One less than the number of skins, because the default skin is worn from the start and is no
    // reward.
    EXPECT_EQ(skins, Walls::Textures::WallSkinsCount - 1);
    // At level 0 there must still be a skin reward ahead.
    EXPECT_NE(rewards->GetNext<Walls::Textures::WallSkinReward>(), nullptr);
}

TEST_F(WallSkinSceneTest, APickMidRunDressesOnlyTheWallsBuiltAfterIt) {
    Start(LastLevel, WallSkins::Wood);
    auto& scene = runner->GetScene();
    auto* container = scene.FindAll<Walls::Core::SpawnedWallContainer>().front();
    const std::size_t standing = container->Container().size();
    // With no walls standing, the check after the pick would say nothing about existing walls
    // keeping their skin.
    ASSERT_GT(standing, 0U);
    scene.FindAll<Walls::Textures::WallSkinTexturePicker>().front()->Pick(WallSkins::Metal);
    // The pick alone must leave the standing walls as they were; no frame has passed since.
    EXPECT_EQ(WornSkins(scene), std::set<std::string>{"Wood"});
    runner->StartRun();
    // Fly on until the first walls are passed and new ones stand ahead.
    for (int frame = 0; frame < 600 && WornSkins(scene).size() < 2; ++frame) runner->Tick();
    EXPECT_EQ(WornSkins(scene), (std::set<std::string>{"Metal", "Wood"}));
}

// Each skin's swatch and wall picture are its own; the wall picture is see-through round the wall and in its hole.
TEST(SkinIconsTest, EverySkinHasPicturesOfItsOwn) {
    const SceneSetup::SkinIcons::Colors colors{{0.9f, 0.9f, 0.95f, 1.0f}, {0.3f, 0.3f, 0.6f, 1.0f}};
    // Equal pictures collapse into one entry, so a full count at the end means no two skins look
    // alike.
    std::set<std::vector<std::uint8_t>> flats;
    std::set<std::vector<std::uint8_t>> walls;
    for (std::int32_t value = 0; value < Walls::Textures::WallSkinsCount; ++value) {
        const auto skin = static_cast<WallSkins>(value);
        flats.insert(SceneSetup::SkinIcons::PaintFlat(skin, colors)->rgba);
        const auto wall = SceneSetup::SkinIcons::PaintWall(skin, colors);
        // Reads the fourth byte of a pixel, its alpha, from rows stored one after another: in a
        // picture 10 wide, x = 2 and y = 1 give (1 * 10 + 2) * 4 + 3 = 51.
        const auto alpha = [&wall](int x, int y) {
            return wall->rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(wall->width) +
                               static_cast<std::size_t>(x)) *
                                  4 +
                              3];
        };
        const int size = SceneSetup::SkinIcons::WallSize;
        EXPECT_EQ(alpha(0, 0), 0);                             // round the wall
        EXPECT_EQ(alpha(size / 2, size / 2), 0);               // the hole
        // A quarter of the size up from the centre: for a size of 64 that is x = 32, y = 16.
        EXPECT_EQ(alpha(size / 2, size / 2 - size / 4), 255);  // the panel above the hole
        walls.insert(wall->rgba);
    }
    EXPECT_EQ(flats.size(), static_cast<std::size_t>(Walls::Textures::WallSkinsCount));
    EXPECT_EQ(walls.size(), static_cast<std::size_t>(Walls::Textures::WallSkinsCount));
}

}  // namespace
