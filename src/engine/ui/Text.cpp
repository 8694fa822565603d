/*
 * Turns marked-up text into positioned glyphs and draws them as quads. BuildLayout breaks the
 * parsed characters into lines and sets their pens, FittedLayout repeats that at smaller sizes
 * when a minimum size is set, and LayoutFor keeps the result for one rectangle size. Drawing and
 * caret placement read that cached layout, while the preferred sizes come from separate builds at
 * the full font size and have caches of their own. A setter here that alters the layout must end
 * in Changed, which drops all of these.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/ui/RichText.h"

namespace Quillo::Engine::Ui {

void Text::SetText(std::string text) {
    // Setting the same text again keeps the caches, so it costs a comparison and no new layout.
    if (text == _text) return;
    _text = std::move(text);
    Changed();
}

const std::shared_ptr<const Font>& Text::GetFont() const {
    // The default font is looked up on first use, so passing null to SetFont goes back to it.
    if (!_font) _font = Font::Default();
    return _font;
}

void Text::SetFont(std::shared_ptr<const Font> font) {
    _font = std::move(font);
    Changed();
}

void Text::SetFontSize(float size) {
    _fontSize = std::max(size, 0.0f);
    Changed();
}

void Text::SetMinFontSize(std::optional<float> size) {
    _minFontSize = size;
    Changed();
}

void Text::SetAlignment(TextAnchor alignment) {
    _alignment = alignment;
    Changed();
}

void Text::SetWrap(bool wrap) {
    _wrap = wrap;
    Changed();
}

void Text::SetTruncateVertically(bool truncate) {
    _truncate = truncate;
    Changed();
}

void Text::SetRichText(bool on) {
    _richText = on;
    Changed();
}

void Text::SetLineSpacing(float spacing) {
    _lineSpacing = spacing;
    Changed();
}

// Uses the same parse as BuildLayout, so its code points match the layout's glyphs one to one.
// Caret indexes count these, not UTF-8 bytes.
std::string Text::PlainText() const {
    std::string out;
    for (const RichChar& c : ParseRichText(_text, _richText)) AppendUtf8(out, c.codepoint);
    return out;
}

// Works in two passes: the first places glyphs from x = 0 on each line, the second shifts them by
// the alignment once the line widths are known. Exactly one glyph is pushed per character, so an
// index into chars is also an index into glyphs.
Text::Layout Text::BuildLayout(glm::vec2 size, bool wrap, float fontSize) const {
    const Font& font = *GetFont();
    const std::vector<RichChar> chars = ParseRichText(_text, _richText);
    const float maxWidth = wrap ? size.x : std::numeric_limits<float>::infinity();

    Layout layout;
    layout.fontSize = fontSize;
    layout.lineHeight = font.LineHeight(fontSize) * _lineSpacing;
    layout.glyphs.reserve(chars.size());

    // Greedy wrapping: break at the last space of the line, or before the character that overflows.
    int line = 0;
    std::size_t lineStart = 0;
    float x = 0.0f;
    std::optional<std::size_t> lastSpace;
    auto endLine = [&](float width) {
        layout.lineWidths.push_back(width);
        ++line;
        x = 0.0f;
        lastSpace.reset();
    };
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const char32_t cp = chars[i].codepoint;
        PlacedGlyph glyph{cp, chars[i].color, {x, 0.0f}, 0.0f, line};
        if (cp == U'\n') {
            // Line breaks stay in the list with no advance, which keeps the indexes aligned. A
            // carriage return is kept likewise but ends no line, so "\r\n" makes one break.
            layout.glyphs.push_back(glyph);
            endLine(x);
            lineStart = i + 1;
            continue;
        }
        if (cp == U'\r') {
            layout.glyphs.push_back(glyph);
            continue;
        }
        float advance = font.Advance(cp, fontSize);
        glyph.advance = advance;
        // The small tolerance keeps rounding from wrapping a line that exactly fills the width.
        // Requiring i > lineStart gives each line at least one character, however narrow the
        // rectangle, and a space never starts a new line by overflowing.
        if (x + advance > maxWidth + 0.01f && i > lineStart && cp != U' ') {
            if (lastSpace && *lastSpace > lineStart) {
                // Re-flow the word after the last space onto a new line.
                const float width = layout.glyphs[*lastSpace].pen.x;
                const std::size_t wordStart = *lastSpace + 1;
                endLine(width);
                for (std::size_t k = wordStart; k < i; ++k) {
                    layout.glyphs[k].pen.x = x;
                    layout.glyphs[k].line = line;
                    x += layout.glyphs[k].advance;
                }
                layout.glyphs[*lastSpace].advance = 0.0f;
                lineStart = wordStart;
            } else {
                // Makes FittedLayout reject this size and try a smaller one.
                layout.brokeInsideWord = true;
                endLine(x);
                lineStart = i;
            }
            glyph.pen.x = x;
            glyph.line = line;
        }
        if (cp == U' ') lastSpace = i;
        layout.glyphs.push_back(glyph);
        x += advance;
    }
    // The last line is recorded even when it is empty, so lineWidths always has an entry. The
    // clamp below and the max_element calls in FittedLayout and PreferredWidth depend on that.
    layout.lineWidths.push_back(x);
    // Trailing spaces do not count towards a line's width for alignment.
    for (const PlacedGlyph& g : layout.glyphs) {
        if (g.codepoint == U' ' && std::abs(g.pen.x + g.advance - layout.lineWidths[g.line]) < 0.01f)
            layout.lineWidths[g.line] = g.pen.x;
    }

    const int lines = static_cast<int>(layout.lineWidths.size());
    layout.visibleLines = lines;
    // A height of 100 with lines of 48 shows 2 lines. The small addend keeps a line that fits
    // exactly from being lost to rounding.
    if (_truncate && layout.lineHeight > 0.0f)
        layout.visibleLines = std::clamp(static_cast<int>(std::floor(size.y / layout.lineHeight + 1e-3f)), 1, lines);
    const float block = static_cast<float>(layout.visibleLines) * layout.lineHeight;
    // The enum is ordered in rows of three, so MiddleRight, value 5, gives row 1 and column 2.
    // Reordering TextAnchor would break this.
    const int vertical = static_cast<int>(_alignment) / 3, horizontal = static_cast<int>(_alignment) % 3;
    layout.top = vertical == 0 ? 0.0f : vertical == 1 ? (size.y - block) * 0.5f : size.y - block;
    // Extra line spacing is split evenly above and below the text: a font line of 40 at spacing
    // 1.5 takes 60, and the baseline moves down by 10.
    const float ascent = font.Ascent(fontSize) + (layout.lineHeight - font.LineHeight(fontSize)) * 0.5f;
    for (PlacedGlyph& g : layout.glyphs) {
        const float width = layout.lineWidths[g.line];
        const float shift = horizontal == 0 ? 0.0f : horizontal == 1 ? (size.x - width) * 0.5f : size.x - width;
        g.pen.x += shift;
        g.pen.y = layout.top + static_cast<float>(g.line) * layout.lineHeight + ascent;
    }
    return layout;
}

Text::Layout Text::FittedLayout(glm::vec2 size) const {
    Layout layout = BuildLayout(size, _wrap, _fontSize);
    if (!_minFontSize) return layout;
    const auto fits = [&](const Layout& l) {
        // Counts all lines, not just the visible ones, so truncation does not hide an overflow
        // from the fitting.
        const float height = static_cast<float>(l.lineWidths.size()) * l.lineHeight;
        const float widest = *std::max_element(l.lineWidths.begin(), l.lineWidths.end());
        return !l.brokeInsideWord && height <= size.y + 0.01f && widest <= size.x + 0.01f;
    };
    // Steps of 4% down to the smallest size; the smallest size stands when nothing fits.
    const float smallest = std::min(*_minFontSize, _fontSize);
    // From size 40 with a minimum of 37 the tries are 40, 38.4 and 37, because max lifts 36.86 to
    // the minimum.
    for (float step = _fontSize * 0.96f; !fits(layout) && layout.fontSize > smallest; step *= 0.96f)
        layout = BuildLayout(size, _wrap, std::max(step, smallest));
    return layout;
}

// There is one cache slot, so the returned reference shows other content after a call with a
// different size.
const Text::Layout& Text::LayoutFor(glm::vec2 size) const {
    if (!_cacheValid || size != _cacheSize) {
        _cache = FittedLayout(size);
        _cacheSize = size;
        _cacheValid = true;
    }
    return _cache;
}

float Text::PreferredWidth() const {
    if (!_preferredWidth) {
        const Layout layout = BuildLayout(glm::vec2(0.0f), false, _fontSize);
        _preferredWidth = *std::max_element(layout.lineWidths.begin(), layout.lineWidths.end());
    }
    return *_preferredWidth;
}

float Text::PreferredHeight(std::optional<float> width) const {
    // Without wrapping the height does not depend on the width, so one key, 0, serves every
    // request. An infinite width makes the pens of the layout below useless, but only its line
    // count and line height are read.
    const float at = _wrap ? width.value_or(std::numeric_limits<float>::infinity()) : 0.0f;
    if (!_preferredHeight || _preferredHeightWidth != at) {
        const Layout layout = BuildLayout(glm::vec2(at, 0.0f), _wrap, _fontSize);
        _preferredHeight = static_cast<float>(layout.lineWidths.size()) * layout.lineHeight;
        _preferredHeightWidth = at;
    }
    return *_preferredHeight;
}

glm::vec2 Text::CaretPosition(glm::vec2 size, int index) const {
    const Layout& layout = LayoutFor(size);
    if (layout.glyphs.empty()) {
        const int horizontal = static_cast<int>(_alignment) % 3;
        return {horizontal == 0 ? 0.0f : horizontal == 1 ? size.x * 0.5f : size.x, layout.top};
    }
    const auto count = static_cast<int>(layout.glyphs.size());
    const int at = std::clamp(index, 0, count);
    const PlacedGlyph& g = layout.glyphs[static_cast<std::size_t>(at == count ? count - 1 : at)];
    const float x = at == count ? g.pen.x + g.advance : g.pen.x;
    return {x, layout.top + static_cast<float>(g.line) * layout.lineHeight};
}

// Needs _outline to be set; Populate checks that before calling.
void Text::PopulateEdge(UiDrawBuilder& builder, const UiRect& canvasRect, float groupAlpha) const {
    const Layout& layout = LayoutFor(canvasRect.Size());
    const Font& font = *GetFont();
    const float pixelSize = _fontSize * builder.Map().scale;
    const float alpha = DrawColor(groupAlpha).w;
    for (const PlacedGlyph& g : layout.glyphs) {
        // Line numbers never fall along the glyph list, so the first hidden line ends the loop.
        if (g.line >= layout.visibleLines) break;
        if (g.codepoint == U' ' || g.codepoint == U'\n' || g.codepoint == U'\r' || g.codepoint == U'\t') continue;
        const GlyphQuad quad = font.Glyph(g.codepoint, _fontSize, pixelSize);
        const float left = canvasRect.min.x + g.pen.x, baseline = canvasRect.max.y - g.pen.y;
        const UiRect rect{{left + quad.offsetMin.x, baseline - quad.offsetMax.y},
                          {left + quad.offsetMax.x, baseline - quad.offsetMin.y}};
        glm::vec4 color = _outline->color;
        // The edge fades with the glyph it rings: a coloured span keeps its own alpha, as its face does.
        color.w *= g.color ? g.color->w * Tint().w * groupAlpha : alpha;
        // Eight copies around the glyph, a width away, make an even edge at the sizes captions use.
        for (int step = 0; step < 8; ++step) {
            // Steps of an eighth of a turn: at width 4, step 1 shifts by about 2.83 on both axes.
            const float angle = static_cast<float>(step) * 0.785398f;
            const glm::vec2 shift = _outline->width * glm::vec2(std::cos(angle), std::sin(angle));
            builder.AddQuad({rect.min + shift, rect.max + shift}, color, quad.atlas, quad.uvMin, quad.uvMax);
        }
    }
}

void Text::Populate(UiDrawBuilder& builder, const UiRect& canvasRect, float groupAlpha) const {
    const Layout& layout = LayoutFor(canvasRect.Size());
    const Font& font = *GetFont();
    const float pixelSize = layout.fontSize * builder.Map().scale;
    const glm::vec4 base = DrawColor(groupAlpha);
    // The edge goes down first, for all glyphs, so that no glyph's edge covers its neighbour's face.
    if (_outline && _outline->width > 0.0f) PopulateEdge(builder, canvasRect, groupAlpha);
    for (const PlacedGlyph& g : layout.glyphs) {
        if (g.line >= layout.visibleLines) break;
        if (g.codepoint == U' ' || g.codepoint == U'\n' || g.codepoint == U'\r' || g.codepoint == U'\t') continue;
        const GlyphQuad quad = font.Glyph(g.codepoint, layout.fontSize, pixelSize);
        // Pens run down from the top while the canvas runs up, hence the subtraction: a top of 500
        // and a pen of 40 put the baseline at 460. Glyph offsets also run down, so offsetMin.y
        // gives the upper edge.
        const float left = canvasRect.min.x + g.pen.x, baseline = canvasRect.max.y - g.pen.y;
        const UiRect rect{{left + quad.offsetMin.x, baseline - quad.offsetMax.y},
                          {left + quad.offsetMax.x, baseline - quad.offsetMin.y}};
        glm::vec4 color = base;
        if (g.color) {
            // A span's colour replaces base, so the tint and the group's alpha must be applied to
            // it here.
            color = *g.color * Tint();
            color.w *= groupAlpha;
        }
        builder.AddQuad(rect, color, quad.atlas, quad.uvMin, quad.uvMax);
    }
    if (_caret) {
        // Asks for the same size as above, so the cache is not rebuilt and the layout reference
        // still holds.
        const glm::vec2 at = CaretPosition(canvasRect.Size(), *_caret);
        const float width = std::max(2.0f, layout.fontSize * 0.06f);
        const float top = canvasRect.max.y - at.y;
        builder.AddQuad({{canvasRect.min.x + at.x, top - layout.lineHeight}, {canvasRect.min.x + at.x + width, top}},
                        base);
    }
}

}  // namespace Quillo::Engine::Ui
