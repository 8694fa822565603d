// Kept start pictures: the set read back is the painted one, and a damaged, stale or mismatched item is painted
// again and stored anew; the assets' palette pictures follow their colours.
#include <gtest/gtest.h>

#include <fstream>

#include "repository/TemporaryDirectory.h"
#include "scene/PaletteIcons.h"
#include "scene/SceneAssets.h"
#include "scene/StartPictureCache.h"

namespace Quillo::SceneSetup {
namespace {

// Checks that pictures painted once can be read back from disk unchanged, and that they are
// painted again whenever the stored item does not fit. The first test hands StartPictureCache
// painters that count their calls, so the count tells a read from a repaint. The second goes
// through SceneAssets and compares its pictures with freshly painted ones. Both keep the cache in
// a temporary directory, and the steps build on what earlier ones stored, so their order matters.
// Solid fills all four channels, alpha included, with one shade: 3 by 2 pixels give 24 bytes.
std::shared_ptr<const Engine::Texture> Solid(int width, int height, std::uint8_t shade) {
    auto texture = std::make_shared<Engine::Texture>();
    texture->width = width;
    texture->height = height;
    texture->rgba.assign(static_cast<std::size_t>(width) * height * 4, shade);
    return texture;
}

// The paint functions capture this object, so it must outlive every list it returns. The pictures
// differ in size and shade, so a mix-up between them would show.
struct Painters {
    int painted = 0;
    std::vector<StartPictureCache::Picture> Pictures() {
        // The comma expression counts the call first and then yields the texture.
        return {{"wide", 0, [this] { return ++painted, Solid(3, 2, 10); }},
                {"tall", 1, [this] { return ++painted, Solid(2, 5, 200); }}};
    }
};

TEST(StartPictureCache, AKeptSetIsThePaintedOneAndAnythingElseIsPaintedAgain) {
    Quillo::Tests::TemporaryDirectory dir;
    const Engine::StartupCache cache(dir / "cache");
    Painters painters;
    // The directory is still empty, so both pictures are painted, and the set is stored under key
    // 7.
    const auto painted = StartPictureCache::Get(&cache, "pictures", 7, painters.Pictures());
    ASSERT_EQ(painters.painted, 2);
    const auto kept = StartPictureCache::Get(&cache, "pictures", 7, painters.Pictures());
    EXPECT_EQ(painters.painted, 2) << "read from the cache, not painted";
    ASSERT_EQ(kept.size(), 2u);
    for (std::size_t i = 0; i < kept.size(); ++i) {
        EXPECT_EQ(kept[i]->width, painted[i]->width);
        EXPECT_EQ(kept[i]->height, painted[i]->height);
        EXPECT_TRUE(kept[i]->rgba == painted[i]->rgba);
    }
    EXPECT_EQ(kept[0]->name, "wide");
    // The version comes from the picture's second value, 1 for "tall", and must survive the round
    // trip.
    EXPECT_EQ(kept[1]->version, 1u);

    // Another key (changed inputs), one picture fewer under the same key, and a damaged file: painted again,
    // and the item stored again so the next start reads it.
    const auto repainted = [&](const auto& step) {
        const int before = painters.painted;
        step();
        return painters.painted - before;
    };
    // Key 8 does not match the stored 7, so both are painted and the item now holds key 8.
    EXPECT_EQ(repainted([&] { StartPictureCache::Get(&cache, "pictures", 8, painters.Pictures()); }), 2);
    EXPECT_EQ(repainted([&] {
                  auto one = painters.Pictures();
                  one.pop_back();
                  EXPECT_EQ(StartPictureCache::Get(&cache, "pictures", 8, one).size(), 1u);
              }),
              1);
    // The item holds one picture after the last step. Both are painted, not just the absent one,
    // so a set is used whole or not at all.
    EXPECT_EQ(repainted([&] { StartPictureCache::Get(&cache, "pictures", 8, painters.Pictures()); }), 2);
    {
        // Opened for reading and writing so the file keeps its content; one byte, the third from
        // the end, is overwritten and the length stays the same. The enclosing block closes the
        // file, which flushes the byte before the next Get reads it.
        std::fstream file(cache.FileOf("pictures"), std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(-3, std::ios::end);
        file.put('\x55');
    }
    EXPECT_EQ(repainted([&] { StartPictureCache::Get(&cache, "pictures", 8, painters.Pictures()); }), 2);
    // Nothing is painted, which shows that the repaint just before also replaced the damaged item.
    EXPECT_EQ(repainted([&] { StartPictureCache::Get(&cache, "pictures", 8, painters.Pictures()); }), 0);
    // Without a cache everything is painted.
    EXPECT_EQ(repainted([&] { StartPictureCache::Get(nullptr, "pictures", 8, painters.Pictures()); }), 2);
}

// Everything but the figure colour is fixed, so two contents built here differ in that colour
// alone.
Content::GameContent OnePallete(const glm::vec4& figure) {
    Colors::ColorPallete::Values values;
    values.type = Colors::ColorPalletes::Original;
    values.skyboxFirst = {0.1f, 0.2f, 0.4f, 1.0f};
    values.skyboxSecond = {0.5f, 0.3f, 0.6f, 1.0f};
    values.figureColor = figure;
    values.wallSkinFirst = {0.9f, 0.9f, 0.9f, 1.0f};
    values.wallSkinSecond = {0.7f, 0.7f, 0.8f, 1.0f};
    Content::GameContent content;
    content.Palettes.StartPalettes.emplace_back(values, "Original");
    return content;
}

TEST(StartPictureCache, TheAssetsPicturesFromTheCacheArePaintedOnesAndFollowThePalettesColours) {
    Quillo::Tests::TemporaryDirectory dir;
    const Engine::StartupCache cache(dir / "cache");
    const glm::vec4 yellow{1.0f, 0.85f, 0.25f, 1.0f};
    const glm::vec4 green{0.2f, 0.9f, 0.3f, 1.0f};
    // Made without a cache, as the reference for the sound pictures; the temporary built next
    // fills the cache that the one after it finds.
    const SceneAssets plain(OnePallete(yellow));
    (void)SceneAssets(OnePallete(yellow), &cache);
    const SceneAssets kept(OnePallete(yellow), &cache);
    const auto& pallete = kept.GameContent().Palettes.StartPalettes.front();
    EXPECT_TRUE(pallete.Icon()->rgba == PaletteIcons::Paint(pallete)->rgba);
    EXPECT_EQ(pallete.Icon()->name, "palette-Original");
    for (const bool on : {true, false}) EXPECT_TRUE(kept.SoundSprite(on)->rgba == plain.SoundSprite(on)->rgba);
    // The on and off pictures must differ, otherwise the loop above could not notice them being
    // swapped.
    EXPECT_FALSE(kept.SoundSprite(true)->rgba == kept.SoundSprite(false)->rgba);

    // A new figure colour is a new key: its own picture, not the kept one.
    const SceneAssets changed(OnePallete(green), &cache);
    const auto& greenPallete = changed.GameContent().Palettes.StartPalettes.front();
    EXPECT_TRUE(greenPallete.Icon()->rgba == PaletteIcons::Paint(greenPallete)->rgba);
    // Yellow and green give different pixels, so the match above cannot come from the kept yellow
    // picture.
    EXPECT_FALSE(greenPallete.Icon()->rgba == pallete.Icon()->rgba);
}

}  // namespace
}  // namespace Quillo::SceneSetup
