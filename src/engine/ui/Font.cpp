/*
 * Reads TrueType files with stb_truetype, answers metric queries from the font's own tables, and
 * supplies glyph pictures from baked atlases. Metrics come in font units and are multiplied by
 * _unitScale and the wanted em size, so they need no atlas. Each baked size gets its atlas on
 * first need, or ahead of time through PrepareAtlases, which tries the startup cache before
 * baking. The regular and bold defaults sit in one process-wide record behind a mutex.
 */
#include "engine/ui/Font.h"

#include <fstream>
#include <iterator>
#include <mutex>
#include <stdexcept>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace Quillo::Engine::Ui {

namespace {

// Raised whenever baking changes what an atlas holds, so atlases kept by older builds are made again.
constexpr std::string_view AtlasCodeVersion = "font-atlas-1";

// The default fonts, shared by every text of the process.
struct Defaults {
    std::mutex mutex;
    std::shared_ptr<const Font> regular;
    std::shared_ptr<const Font> bold;
};

// The size is cut to a whole number, giving names such as "DejaVuSans.ttf@32"; baked sizes must
// therefore differ in their whole part.
std::string AtlasName(const std::string& font, float size) {
    return font + "@" + std::to_string(static_cast<int>(size));
}

Defaults& TheDefaults() {
    // Created on first use, and the language guarantees that concurrent first calls build it only
    // once.
    static Defaults defaults;
    return defaults;
}

}  // namespace

struct Font::Impl {
    stbtt_fontinfo info{};
};

// The list is part of AtlasKey, so changing it makes cached atlases miss and be baked again.
std::vector<int> Font::BakedCodepoints() {
    std::vector<int> codepoints;
    for (int c = 32; c < 127; ++c) codepoints.push_back(c);
    // Starts at 160 because 127 to 159 are control codes without a picture.
    for (int c = 160; c < 256; ++c) codepoints.push_back(c);
    for (int c : {0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2026, 0x20AC}) codepoints.push_back(c);
    return codepoints;
}

std::filesystem::path Font::BuiltInDirectory() { return QUILLO_BUILT_IN_FONTS; }

std::optional<std::string> Font::UseDirectory(const std::filesystem::path& fonts) {
    try {
        // Both files are loaded before either default is replaced, so a failure leaves the
        // previous pair untouched. Texts that hold an old font keep it alive through their shared
        // pointer.
        auto regular = Load(fonts / RegularFile);
        auto bold = Load(fonts / BoldFile);
        Defaults& defaults = TheDefaults();
        const std::lock_guard lock(defaults.mutex);
        defaults.regular = std::move(regular);
        defaults.bold = std::move(bold);
        return std::nullopt;
    } catch (const std::exception& error) {
        return error.what();
    }
}

std::shared_ptr<const Font> Font::Default() {
    Defaults& defaults = TheDefaults();
    const std::lock_guard lock(defaults.mutex);
    // Loaded under the lock, so two threads asking at once read the file only once. If Load
    // throws, the slot stays empty and the next call tries again.
    if (!defaults.regular) defaults.regular = Load(BuiltInDirectory() / RegularFile);
    return defaults.regular;
}

std::shared_ptr<const Font> Font::DefaultBold() {
    Defaults& defaults = TheDefaults();
    const std::lock_guard lock(defaults.mutex);
    if (!defaults.bold) defaults.bold = Load(BuiltInDirectory() / BoldFile);
    return defaults.bold;
}

std::shared_ptr<const Font> Font::Load(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path.string() + ": cannot read the font file");
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    try {
        // Uses new because the constructor is private, out of reach of make_shared.
        return std::shared_ptr<const Font>(new Font(path.filename().string(), std::move(data)));
    } catch (const std::runtime_error&) {
        // The constructor knows only the file name; the error is raised anew with the full path.
        throw std::runtime_error(path.string() + ": not a TrueType font");
    }
}

Font::Font(std::string name, std::vector<unsigned char> data)
    : _name(std::move(name)), _data(std::move(data)), _impl(std::make_unique<Impl>()) {
    // An empty file counts as not a font, so stb_truetype never reads from an empty buffer.
    const int offset = _data.empty() ? -1 : stbtt_GetFontOffsetForIndex(_data.data(), 0);
    // The font info keeps a pointer into _data, so those bytes must stay in place and unchanged as
    // long as the Font lives.
    if (offset < 0 || !stbtt_InitFont(&_impl->info, _data.data(), offset))
        throw std::runtime_error(_name + ": not a TrueType font");
    // The scale for an em of one pixel. In a font with 2048 units to the em, an advance of 1000
    // units at size 32 comes to 1000 / 2048 * 32 = 15.625.
    _unitScale = stbtt_ScaleForMappingEmToPixels(&_impl->info, 1.0f);
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&_impl->info, &ascent, &descent, &lineGap);
    _ascent = static_cast<float>(ascent);
    _descent = static_cast<float>(descent);
    _lineGap = static_cast<float>(lineGap);
}

// Defined here, where Impl is complete, as destroying the unique_ptr to it requires.
Font::~Font() = default;

float Font::Advance(char32_t codepoint, float size) const {
    int advance = 0, bearing = 0;
    // A codepoint the font lacks is measured as '?', so it still takes up room in a line.
    stbtt_GetCodepointHMetrics(&_impl->info, static_cast<int>(HasGlyph(codepoint) ? codepoint : U'?'), &advance,
                               &bearing);
    return static_cast<float>(advance) * _unitScale * size;
}

float Font::Kerning(char32_t left, char32_t right, float size) const {
    return static_cast<float>(
               stbtt_GetCodepointKernAdvance(&_impl->info, static_cast<int>(left), static_cast<int>(right))) *
           _unitScale * size;
}

bool Font::HasGlyph(char32_t codepoint) const {
    // Index 0 is the TrueType glyph for missing characters.
    return stbtt_FindGlyphIndex(&_impl->info, static_cast<int>(codepoint)) != 0;
}

std::size_t Font::AtlasIndexFor(float pixelSize) const {
    // The smallest baked size at least as large as asked (downscaling stays sharp), else the largest.
    for (std::size_t i = 0; i < BakedSizes.size(); ++i)
        if (BakedSizes[i] >= pixelSize * 0.9f) return i;
    return BakedSizes.size() - 1;
}

// A filled slot is never replaced, so the returned reference holds as long as the Font does.
const FontAtlas& Font::AtlasAt(std::size_t index) const {
    if (!_atlases[index])
        _atlases[index] = std::make_unique<FontAtlas>(
            FontAtlas::Bake(_data, BakedSizes[index], BakedCodepoints(), AtlasName(_name, BakedSizes[index])));
    return *_atlases[index];
}

std::uint64_t Font::AtlasKey(std::size_t index) const {
    // Each hash feeds the next, so a change in the code version, font bytes, size or codepoints
    // gives another key and an old cache entry no longer fits.
    std::uint64_t key = StartupCache::Hash(AtlasCodeVersion);
    key = StartupCache::HashBytes(_data.data(), _data.size(), key);
    key = StartupCache::HashBytes(&BakedSizes[index], sizeof(float), key);
    const auto codepoints = BakedCodepoints();
    return StartupCache::HashBytes(codepoints.data(), codepoints.size() * sizeof(int), key);
}

void Font::PrepareAtlases(const StartupCache& cache) const {
    for (std::size_t index = 0; index < BakedSizes.size(); ++index) {
        // An atlas already made is left as it is, and is not written to the cache either.
        if (_atlases[index]) continue;
        const std::string name = AtlasName(_name, BakedSizes[index]);
        const std::uint64_t key = AtlasKey(index);
        if (const auto bytes = cache.Load("atlas-" + name, key)) {
            // An entry that cannot be parsed is treated like a miss and falls through to baking.
            if (auto atlas = FontAtlas::Parse(*bytes, name)) {
                _atlases[index] = std::make_unique<FontAtlas>(std::move(*atlas));
                continue;
            }
        }
        // AtlasAt bakes and also fills the slot, so the atlas is ready for drawing as well as
        // stored.
        cache.Store("atlas-" + name, key, AtlasAt(index).Serialise());
    }
}

// The em size scales the result, while pixelSize only picks the atlas, so a text can be laid out
// in canvas units and still be sharp on screen.
GlyphQuad Font::Glyph(char32_t codepoint, float size, float pixelSize) const {
    const FontAtlas& atlas = AtlasAt(AtlasIndexFor(pixelSize));
    const FontAtlas::Glyph* g = atlas.Find(codepoint);
    if (!g) g = atlas.Find(U'?');
    GlyphQuad quad;
    // With neither the glyph nor '?' baked, the quad stays empty and its atlas null.
    if (!g) return quad;
    const auto& page = atlas.Pages()[g->page];
    // From the 32 atlas at size 16 the scale is 0.5, so an offset of 4 atlas pixels becomes 2.
    const float scale = size / atlas.Size();
    const glm::vec2 pageSize(static_cast<float>(page->width), static_cast<float>(page->height));
    quad.atlas = page;
    quad.offsetMin = glm::vec2(g->xoff, g->yoff) * scale;
    quad.offsetMax = glm::vec2(g->xoff2, g->yoff2) * scale;
    // Dividing by the page size turns atlas pixels into texture coordinates from 0 to 1.
    quad.uvMin = glm::vec2(g->x0, g->y0) / pageSize;
    quad.uvMax = glm::vec2(g->x1, g->y1) / pageSize;
    return quad;
}

}  // namespace Quillo::Engine::Ui
