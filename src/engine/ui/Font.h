// A TrueType font: metrics at any size (headless), and glyph atlases baked on first draw or taken from a cache.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/StartupCache.h"
#include "engine/Texture.h"
#include "engine/ui/FontAtlas.h"

namespace Quillo::Engine::Ui {

// One glyph's picture in an atlas: the box relative to the pen on the baseline (in pixels at the requested
// size, y down) and where it sits in the atlas texture.
struct GlyphQuad {
    std::shared_ptr<const Texture> atlas;
    glm::vec2 offsetMin{0.0f};  // left, top
    glm::vec2 offsetMax{0.0f};  // right, bottom
    glm::vec2 uvMin{0.0f};
    glm::vec2 uvMax{0.0f};
};

class Font {
public:
    // Reads the font file; throws std::runtime_error naming the file when it is missing or not a font.
    static std::shared_ptr<const Font> Load(const std::filesystem::path& path);
    // The game's fonts (DejaVu Sans, regular and bold), shipped in the content's fonts folder; loaded once and
    // shared. Without UseDirectory they come from the built-in content folder.
    static std::shared_ptr<const Font> Default();
    static std::shared_ptr<const Font> DefaultBold();
    // Loads the default fonts from a fonts folder (the --content folder's); returns the one line naming the
    // file that stops the game when one is missing or damaged, or none.
    static std::optional<std::string> UseDirectory(const std::filesystem::path& fonts);
    static std::filesystem::path BuiltInDirectory();
    static constexpr const char* RegularFile = "DejaVuSans.ttf";
    static constexpr const char* BoldFile = "DejaVuSans-Bold.ttf";

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Name() const { return _name; }
    // Metrics for an em size in units (pixels or canvas units alike).
    float Ascent(float size) const { return _ascent * _unitScale * size; }
    float Descent(float size) const { return _descent * _unitScale * size; }  // negative: below the baseline
    float LineHeight(float size) const { return (_ascent - _descent + _lineGap) * _unitScale * size; }
    float Advance(char32_t codepoint, float size) const;
    float Kerning(char32_t left, char32_t right, float size) const;
    bool HasGlyph(char32_t codepoint) const;

    // The glyph drawn for a codepoint at an em size (offsets in the same units), from the baked atlas that
    // suits its size on screen in pixels best; atlases are baked on first call. Codepoints without a baked
    // glyph give '?'.
    GlyphQuad Glyph(char32_t codepoint, float size, float pixelSize) const;
    // Makes every baked size now, each from the cache when it holds it for these font bytes, else baked and
    // stored there: the first frame then draws its texts without baking.
    void PrepareAtlases(const StartupCache& cache) const;
    // The sizes the atlases are baked at, smallest first.
    static constexpr std::array<float, 2> BakedSizes{32.0f, 96.0f};
    // What the atlases hold: printable ASCII, Latin-1 and a few typographic marks.
    static std::vector<int> BakedCodepoints();

private:
    struct Impl;
    Font(std::string name, std::vector<unsigned char> data);
    std::size_t AtlasIndexFor(float pixelSize) const;
    const FontAtlas& AtlasAt(std::size_t index) const;
    std::uint64_t AtlasKey(std::size_t index) const;

    std::string _name;
    std::vector<unsigned char> _data;
    std::unique_ptr<Impl> _impl;
    float _unitScale = 0.0f;  // font units to one em
    float _ascent = 0.0f, _descent = 0.0f, _lineGap = 0.0f;
    mutable std::array<std::unique_ptr<FontAtlas>, BakedSizes.size()> _atlases;
};

}  // namespace Quillo::Engine::Ui
