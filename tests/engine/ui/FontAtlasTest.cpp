// The glyph atlases: pages within the size small GPUs take, every glyph on one, and kept bytes read back alike.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/ui/Font.h"
#include "engine/ui/FontAtlas.h"
#include "repository/TemporaryDirectory.h"

namespace Quillo::Tests {
namespace {

using Engine::Ui::Font;
using Engine::Ui::FontAtlas;

// Bakes the built-in font into glyph atlases and checks three things: how glyphs are spread over
// pages, the round trip through bytes, and reuse of the cache file. The raw font bytes go to
// FontAtlas::Bake directly in the first two tests, while the last goes through Font::Load and
// PrepareAtlases with a cache in a temporary directory. That last test depends on order: the first
// font writes the file, the second must leave it alone, and the third must replace it after it has
// been overwritten with junk.
std::vector<unsigned char> FontBytes() {
    std::ifstream in(Font::BuiltInDirectory() / Font::RegularFile, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The ASSERT checks return from this helper alone, so the calling test carries on after a failure
// here.
void ExpectEveryGlyphOnAPage(const FontAtlas& atlas, int maxSide) {
    for (const auto& page : atlas.Pages()) {
        EXPECT_LE(page->width, maxSide);
        EXPECT_LE(page->height, maxSide);
    }
    for (const int codepoint : Font::BakedCodepoints()) {
        const auto* glyph = atlas.Find(static_cast<char32_t>(codepoint));
        ASSERT_NE(glyph, nullptr) << codepoint;
        // The page index is checked before it is used as a subscript two lines below.
        ASSERT_LT(glyph->page, atlas.Pages().size());
        const auto& page = *atlas.Pages()[glyph->page];
        EXPECT_LE(glyph->x1, page.width);
        EXPECT_LE(glyph->y1, page.height);
    }
}

TEST(FontAtlas, GlyphsBeyondOnePageGoOnMorePagesNeverPastTheLimit) {
    const auto font = FontBytes();
    const auto codepoints = Font::BakedCodepoints();
    // The game's sizes fit one page.
    for (const float size : Font::BakedSizes) {
        const auto atlas = FontAtlas::Bake(font, size, codepoints, "sans");
        EXPECT_EQ(atlas.Pages().size(), 1u) << size;
        ExpectEveryGlyphOnAPage(atlas, FontAtlas::MaxSide);
    }
    // A small limit stands in for a huge size: the glyphs spread over pages, each within the limit.
    const auto paged = FontAtlas::Bake(font, 96.0f, codepoints, "sans", 256);
    EXPECT_GT(paged.Pages().size(), 2u);
    ExpectEveryGlyphOnAPage(paged, 256);
    // A glyph's ink is on its page: 'M' is not blank.
    const auto* m = paged.Find(U'M');
    const auto& page = *paged.Pages()[m->page];
    int ink = 0;
    // The subscript is y * width + x, so a page holds one byte per pixel in spite of the field's
    // name. Pixels above 128 count as ink, and more than 100 of them are wanted, which an empty
    // cell or a wrong page would not give.
    for (int y = m->y0; y < m->y1; ++y)
        for (int x = m->x0; x < m->x1; ++x) ink += page.rgba[static_cast<std::size_t>(y * page.width + x)] > 128;
    EXPECT_GT(ink, 100);
}

TEST(FontAtlas, KeptBytesReadBackAsTheSameAtlasAndDamagedOnesDoNot) {
    const auto atlas = FontAtlas::Bake(FontBytes(), 32.0f, Font::BakedCodepoints(), "sans", 256);
    const std::string bytes = atlas.Serialise();
    const auto back = FontAtlas::Parse(bytes, "sans");
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->Serialise() == bytes);
    ASSERT_EQ(back->Pages().size(), atlas.Pages().size());
    EXPECT_TRUE(back->Pages()[0]->rgba == atlas.Pages()[0]->rgba);
    // Four kinds of damage: the last byte gone, a bare ten-byte start, one byte too many, and the
    // first four bytes replaced with the length unchanged. Parse must therefore check both the
    // start and the exact length.
    for (const std::string& broken :
         {bytes.substr(0, bytes.size() - 1), bytes.substr(0, 10), bytes + "x", std::string("QFA2") + bytes.substr(4)})
        EXPECT_FALSE(FontAtlas::Parse(broken, "sans")) << broken.size();
}

TEST(FontAtlas, AFontTakesItsAtlasesFromTheCacheOnceMade) {
    TemporaryDirectory dir;
    const Engine::StartupCache cache(dir / "cache");
    const auto first = Font::Load(Font::BuiltInDirectory() / Font::RegularFile);
    first->PrepareAtlases(cache);
    const auto kept = cache.FileOf("atlas-DejaVuSans.ttf@96");
    ASSERT_TRUE(std::filesystem::exists(kept));
    const auto stamp = std::filesystem::last_write_time(kept);

    const auto second = Font::Load(Font::BuiltInDirectory() / Font::RegularFile);
    second->PrepareAtlases(cache);
    // An unchanged write time shows that the second font read the file and did not bake and store
    // it again.
    EXPECT_EQ(std::filesystem::last_write_time(kept), stamp);
    // Two pixel sizes are asked for at the same layout size of 40, and the glyph places and page
    // bytes must agree at both.
    for (const float pixels : {20.0f, 90.0f}) {
        const auto a = first->Glyph(U'Q', 40.0f, pixels), b = second->Glyph(U'Q', 40.0f, pixels);
        EXPECT_EQ(a.uvMin, b.uvMin);
        EXPECT_EQ(a.offsetMax, b.offsetMax);
        EXPECT_TRUE(a.atlas->rgba == b.atlas->rgba);
    }
    // A damaged file is made again.
    std::ofstream(kept, std::ios::binary | std::ios::trunc) << "junk";
    const auto third = Font::Load(Font::BuiltInDirectory() / Font::RegularFile);
    third->PrepareAtlases(cache);
    EXPECT_TRUE(third->Glyph(U'Q', 40.0f, 90.0f).atlas->rgba == first->Glyph(U'Q', 40.0f, 90.0f).atlas->rgba);
    // The file is back under its key, yet asking with 0 as the second argument yields nothing. The
    // size check below tells a real atlas from the four bytes of junk.
    EXPECT_TRUE(cache.Load("atlas-DejaVuSans.ttf@96", 0) == std::nullopt);
    EXPECT_GT(std::filesystem::file_size(kept), 1000u);
}

}  // namespace
}  // namespace Quillo::Tests
