#include "engine/ui/Font.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>

namespace Quillo::Engine::Ui {

namespace {

// What the atlases hold: printable ASCII, Latin-1 and a few typographic marks.
std::vector<int> BakedCodepoints() {
    std::vector<int> codepoints;
    for (int c = 32; c < 127; ++c) codepoints.push_back(c);
    for (int c = 160; c < 256; ++c) codepoints.push_back(c);
    for (int c : {0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2026, 0x20AC}) codepoints.push_back(c);
    return codepoints;
}

}  // namespace

struct Font::Impl {
    stbtt_fontinfo info{};
};

struct Font::Atlas {
    float size = 0.0f;
    std::shared_ptr<Texture> texture;
    std::unordered_map<char32_t, stbtt_packedchar> glyphs;
};

std::filesystem::path Font::DefaultPath() { return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"; }
std::filesystem::path Font::DefaultBoldPath() { return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"; }

std::shared_ptr<const Font> Font::Default() {
    static const std::shared_ptr<const Font> font = Load(DefaultPath());
    return font;
}

std::shared_ptr<const Font> Font::DefaultBold() {
    static const std::shared_ptr<const Font> font = Load(DefaultBoldPath());
    return font;
}

std::shared_ptr<const Font> Font::Load(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path.string() + ": cannot read the font file");
    std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return std::shared_ptr<const Font>(new Font(path.filename().string(), std::move(data)));
}

Font::Font(std::string name, std::vector<unsigned char> data)
    : _name(std::move(name)), _data(std::move(data)), _impl(std::make_unique<Impl>()) {
    const int offset = _data.empty() ? -1 : stbtt_GetFontOffsetForIndex(_data.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&_impl->info, _data.data(), offset))
        throw std::runtime_error(_name + ": not a TrueType font");
    _unitScale = stbtt_ScaleForMappingEmToPixels(&_impl->info, 1.0f);
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&_impl->info, &ascent, &descent, &lineGap);
    _ascent = static_cast<float>(ascent);
    _descent = static_cast<float>(descent);
    _lineGap = static_cast<float>(lineGap);
}

Font::~Font() = default;

float Font::Advance(char32_t codepoint, float size) const {
    int advance = 0, bearing = 0;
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
    return stbtt_FindGlyphIndex(&_impl->info, static_cast<int>(codepoint)) != 0;
}

const Font::Atlas& Font::AtlasFor(float pixelSize) const {
    // The smallest baked size at least as large as asked (downscaling stays sharp), else the largest.
    std::size_t index = BakedSizes.size() - 1;
    for (std::size_t i = 0; i < BakedSizes.size(); ++i) {
        if (BakedSizes[i] >= pixelSize * 0.9f) {
            index = i;
            break;
        }
    }
    if (_atlases[index]) return *_atlases[index];

    auto atlas = std::make_unique<Atlas>();
    atlas->size = BakedSizes[index];
    std::vector<int> codepoints = BakedCodepoints();
    std::vector<stbtt_packedchar> packed(codepoints.size());
    int width = atlas->size > 48.0f ? 1024 : 512;
    int height = width / 2;
    std::vector<unsigned char> pixels;
    for (;;) {
        pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
        stbtt_pack_context context{};
        stbtt_PackBegin(&context, pixels.data(), width, height, 0, 2, nullptr);
        stbtt_pack_range range{};
        range.font_size = STBTT_POINT_SIZE(atlas->size);
        range.array_of_unicode_codepoints = codepoints.data();
        range.num_chars = static_cast<int>(codepoints.size());
        range.chardata_for_range = packed.data();
        const int ok = stbtt_PackFontRanges(&context, _data.data(), 0, &range, 1);
        stbtt_PackEnd(&context);
        if (ok || height >= 4096) break;
        height *= 2;
    }
    auto texture = std::make_shared<Texture>();
    texture->name = _name + "@" + std::to_string(static_cast<int>(atlas->size));
    texture->width = width;
    texture->height = height;
    texture->channels = 1;
    texture->rgba = std::move(pixels);
    atlas->texture = std::move(texture);
    for (std::size_t i = 0; i < codepoints.size(); ++i)
        atlas->glyphs.emplace(static_cast<char32_t>(codepoints[i]), packed[i]);
    _atlases[index] = std::move(atlas);
    return *_atlases[index];
}

GlyphQuad Font::Glyph(char32_t codepoint, float size, float pixelSize) const {
    const Atlas& atlas = AtlasFor(pixelSize);
    auto it = atlas.glyphs.find(codepoint);
    if (it == atlas.glyphs.end()) it = atlas.glyphs.find(U'?');
    const stbtt_packedchar& g = it->second;
    const float scale = size / atlas.size;
    const glm::vec2 atlasSize(static_cast<float>(atlas.texture->width), static_cast<float>(atlas.texture->height));
    GlyphQuad quad;
    quad.atlas = atlas.texture;
    quad.offsetMin = glm::vec2(g.xoff, g.yoff) * scale;
    quad.offsetMax = glm::vec2(g.xoff2, g.yoff2) * scale;
    quad.uvMin = glm::vec2(g.x0, g.y0) / atlasSize;
    quad.uvMax = glm::vec2(g.x1, g.y1) / atlasSize;
    return quad;
}

}  // namespace Quillo::Engine::Ui
