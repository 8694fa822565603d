// One baked size of a font: its glyphs packed onto atlas pages no side of which passes MaxSide, and their boxes.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Texture.h"

namespace Quillo::Engine::Ui {

class FontAtlas {
public:
    // Small GPUs take textures of 2,048 texels a side; more glyphs than fit start another page.
    static constexpr int MaxSide = 2048;

    // A glyph's box in its page (texels) and relative to the pen on the baseline (pixels at the baked size).
    // Laid out without padding, so its bytes are all its fields.
    struct Glyph {
        float xoff = 0.0f, yoff = 0.0f, xoff2 = 0.0f, yoff2 = 0.0f;
        std::uint16_t page = 0;
        std::uint16_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        std::uint16_t reserved = 0;
    };

    // Packs the codepoints of the TrueType data at a pixel size; name names the pages' textures.
    static FontAtlas Bake(std::span<const unsigned char> font, float size, const std::vector<int>& codepoints,
                          const std::string& name, int maxSide = MaxSide);
    static_assert(sizeof(Glyph) == 28);

    // The bytes a cache keeps, and the atlas read back from them (none when they are not an atlas).
    std::string Serialise() const;
    static std::optional<FontAtlas> Parse(std::string_view bytes, const std::string& name);

    float Size() const { return _size; }
    const std::vector<std::shared_ptr<Texture>>& Pages() const { return _pages; }
    // The glyph of a codepoint, or none when it was not baked.
    const Glyph* Find(char32_t codepoint) const;

private:
    float _size = 0.0f;
    std::vector<std::shared_ptr<Texture>> _pages;
    std::unordered_map<char32_t, Glyph> _glyphs;
};

}  // namespace Quillo::Engine::Ui
