/*
 * Rasterises codepoints of a TrueType font into one-channel texture pages, with a table from
 * codepoint to page and box. The result can also be written to bytes and read back without the
 * font. Baking and reading name the pages the same way and set the same pixel-keeping flag, and a
 * glyph's page number is an index into the page list. Writing takes the pixels from the textures,
 * so it has to run while they still hold them.
 */
#include "engine/ui/FontAtlas.h"

#include <algorithm>
#include <cstring>

#include <stb/stb_truetype.h>

namespace Quillo::Engine::Ui {

namespace {
// A browser can take the GL context away and give it back empty: there the pages keep their pixels to be
// uploaded again; elsewhere the GPU copy is the only one.
#ifdef __EMSCRIPTEN__
constexpr bool KeepPagePixels = true;
#else
constexpr bool KeepPagePixels = false;
#endif

// Starts the serialised bytes. A change to the layout that Serialise writes needs another tag
// here, or Parse would read older bytes by the new layout.
constexpr std::string_view Magic = "QFA1";

// Packs the codepoints onto one page of the given size; false when they do not all fit.
bool PackPage(std::span<const unsigned char> font, float size, const std::vector<int>& codepoints, int width,
              int height, std::vector<unsigned char>& pixels, std::vector<stbtt_packedchar>& packed) {
    pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    packed.assign(codepoints.size(), stbtt_packedchar{});
    stbtt_pack_context context{};
    // Stride 0 means tightly packed rows. The 2 texels of padding keep filtered sampling of one
    // glyph from picking up its neighbour.
    if (!stbtt_PackBegin(&context, pixels.data(), width, height, 0, 2, nullptr)) return false;
    stbtt_pack_range range{};
    // The point-size form maps the font's em square to size; a plain positive value would fit
    // ascent to descent into it instead.
    range.font_size = STBTT_POINT_SIZE(size);
    range.array_of_unicode_codepoints = const_cast<int*>(codepoints.data());
    range.num_chars = static_cast<int>(codepoints.size());
    range.chardata_for_range = packed.data();
    const int ok = stbtt_PackFontRanges(&context, font.data(), 0, &range, 1);
    stbtt_PackEnd(&context);
    return ok != 0;
}

// Copies the value's raw memory in native byte order, so T has to be trivially copyable and free
// of padding and pointers.
template <typename T>
void Put(std::string& out, const T& value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof(T));
}

// Consumes the value from the front of the view. When too few bytes are left, both the view and
// the value stay as they were.
template <typename T>
bool Take(std::string_view& in, T& value) {
    if (in.size() < sizeof(T)) return false;
    std::memcpy(&value, in.data(), sizeof(T));
    in.remove_prefix(sizeof(T));
    return true;
}

}  // namespace

FontAtlas FontAtlas::Bake(std::span<const unsigned char> font, float size, const std::vector<int>& codepoints,
                          const std::string& name, int maxSide) {
    FontAtlas atlas;
    atlas._size = size;
    // Each batch of codepoints goes onto the smallest page that holds it, growing in height, then in width;
    // a batch that fits no page of maxSide a side is halved.
    std::vector<std::vector<int>> batches{codepoints};
    std::vector<unsigned char> pixels;
    std::vector<stbtt_packedchar> packed;
    while (!batches.empty()) {
        std::vector<int> batch = std::move(batches.back());
        batches.pop_back();
        // An empty codepoint list ends here and gives an atlas without pages.
        if (batch.empty()) continue;
        int width = std::min(maxSide, size > 48.0f ? 1024 : 512);
        int height = std::max(1, width / 2);
        bool fitted = false;
        // With a maxSide of 2048 and a size of 48 or less, the tries run 512x256, 512x512,
        // 512x1024, 512x2048, 1024x2048, 2048x2048. PackPage clears its buffers at each try, so
        // nothing of a failed one remains.
        for (;;) {
            fitted = PackPage(font, size, batch, width, height, pixels, packed);
            if (fitted) break;
            if (height < maxSide)
                height = std::min(maxSide, height * 2);
            else if (width < maxSide)
                width = std::min(maxSide, width * 2);
            else
                break;
        }
        // The list works as a stack: the second half is pushed first, so the first half is packed
        // next and pages follow the order of the codepoints. Stopping at one codepoint makes the
        // halving end.
        if (!fitted && batch.size() > 1) {
            const auto middle = batch.begin() + static_cast<std::ptrdiff_t>(batch.size() / 2);
            batches.emplace_back(middle, batch.end());
            batches.emplace_back(batch.begin(), middle);
            continue;
        }
        // A single glyph larger than a page keeps what was packed of it: a blank box.
        const auto page = static_cast<std::uint16_t>(atlas._pages.size());
        auto texture = std::make_shared<Texture>();
        texture->name = name + (page == 0 ? std::string() : "#" + std::to_string(page));
        texture->width = width;
        texture->height = height;
        texture->channels = 1;
        // Copied, not moved, since the next batch packs into the same buffer.
        texture->rgba = pixels;
        texture->keepPixels = KeepPagePixels;
        atlas._pages.push_back(std::move(texture));
        for (std::size_t i = 0; i < batch.size(); ++i) {
            const auto& g = packed[i];
            // packed runs parallel to batch, so index i is the same codepoint in both. The
            // reserved field keeps its default 0, which keeps the serialised bytes repeatable; a
            // codepoint listed twice keeps the box stored last.
            atlas._glyphs[static_cast<char32_t>(batch[i])] =
                Glyph{g.xoff, g.yoff, g.xoff2, g.yoff2, page, g.x0, g.y0, g.x1, g.y1};
        }
    }
    return atlas;
}

// The pointer leads into this atlas's own table and must not outlive it.
const FontAtlas::Glyph* FontAtlas::Find(char32_t codepoint) const {
    const auto it = _glyphs.find(codepoint);
    return it == _glyphs.end() ? nullptr : &it->second;
}

std::string FontAtlas::Serialise() const {
    std::string out(Magic);
    Put(out, _size);
    Put(out, static_cast<std::uint32_t>(_pages.size()));
    for (const auto& page : _pages) {
        Put(out, static_cast<std::uint32_t>(page->width));
        Put(out, static_cast<std::uint32_t>(page->height));
        // No length is written: Parse expects exactly width times height bytes, one per texel.
        out.append(reinterpret_cast<const char*>(page->rgba.data()), page->rgba.size());
    }
    // In codepoint order, so one atlas always gives the same bytes.
    std::vector<char32_t> codepoints;
    codepoints.reserve(_glyphs.size());
    for (const auto& [codepoint, glyph] : _glyphs) codepoints.push_back(codepoint);
    std::sort(codepoints.begin(), codepoints.end());
    Put(out, static_cast<std::uint32_t>(codepoints.size()));
    for (const char32_t codepoint : codepoints) {
        Put(out, static_cast<std::uint32_t>(codepoint));
        Put(out, _glyphs.at(codepoint));
    }
    return out;
}

std::optional<FontAtlas> FontAtlas::Parse(std::string_view bytes, const std::string& name) {
    // On input shorter than the tag, substr gives what there is, so the comparison fails without
    // reading past the end.
    if (bytes.substr(0, Magic.size()) != Magic) return std::nullopt;
    bytes.remove_prefix(Magic.size());
    FontAtlas atlas;
    std::uint32_t pages = 0;
    if (!Take(bytes, atlas._size) || !Take(bytes, pages) || pages > 64) return std::nullopt;
    for (std::uint32_t p = 0; p < pages; ++p) {
        std::uint32_t width = 0, height = 0;
        if (!Take(bytes, width) || !Take(bytes, height) || width == 0 || height == 0 || width > MaxSide ||
            height > MaxSide)
            return std::nullopt;
        // Both sides are at most MaxSide here, so the product is at most 4,194,304 and cannot
        // overflow.
        const std::size_t count = static_cast<std::size_t>(width) * height;
        if (bytes.size() < count) return std::nullopt;
        auto texture = std::make_shared<Texture>();
        texture->name = name + (p == 0 ? std::string() : "#" + std::to_string(p));
        texture->width = static_cast<int>(width);
        texture->height = static_cast<int>(height);
        texture->channels = 1;
        texture->rgba.assign(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(count));
        texture->keepPixels = KeepPagePixels;
        bytes.remove_prefix(count);
        atlas._pages.push_back(std::move(texture));
    }
    std::uint32_t glyphs = 0;
    if (!Take(bytes, glyphs)) return std::nullopt;
    // Each entry takes 32 bytes, 4 for the codepoint and 28 for the glyph, so a count that is too
    // large runs out of input and fails. The page check keeps every stored index inside the page
    // list.
    for (std::uint32_t i = 0; i < glyphs; ++i) {
        std::uint32_t codepoint = 0;
        Glyph glyph;
        if (!Take(bytes, codepoint) || !Take(bytes, glyph) || glyph.page >= pages) return std::nullopt;
        atlas._glyphs[static_cast<char32_t>(codepoint)] = glyph;
    }
    // Bytes left over mean that the counts and the data disagree, so the whole atlas is refused.
    if (!bytes.empty()) return std::nullopt;
    return atlas;
}

}  // namespace Quillo::Engine::Ui
