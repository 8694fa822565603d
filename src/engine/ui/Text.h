// A label: UTF-8 text with colour markup, laid out in its rectangle with a font size, alignment and wrapping.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace Quillo::Engine::Ui {

class Text : public Graphic {
public:
    // One laid-out character: its pen position from the rectangle's upper left (x right, baseline down).
    struct PlacedGlyph {
        char32_t codepoint = 0;
        std::optional<glm::vec4> color;
        glm::vec2 pen{0.0f};
        float advance = 0.0f;
        int line = 0;
    };
    struct Layout {
        std::vector<PlacedGlyph> glyphs;  // every character of the text without markup, in order
        float fontSize = 0.0f;            // the size laid out with (below FontSize when shrunk to fit)
        bool brokeInsideWord = false;     // a word too wide for the line was cut between two letters
        std::vector<float> lineWidths;
        int visibleLines = 0;  // lines drawn (fewer than lineWidths when truncated)
        float lineHeight = 0.0f;
        float top = 0.0f;  // the first line's top, down from the rectangle's top
    };

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    const std::shared_ptr<const Font>& GetFont() const;
    void SetFont(std::shared_ptr<const Font> font);
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size);
    TextAnchor Alignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment);
    // Wrap at the rectangle's width (on) or run on past it (off).
    bool Wrap() const { return _wrap; }
    void SetWrap(bool wrap);
    // Drop the lines that do not fit the rectangle's height (the first line always shows), or run on below it.
    bool TruncateVertically() const { return _truncate; }
    void SetTruncateVertically(bool truncate);
    // Shrink to fit: the layout takes the largest size from FontSize down to this one at which every word stays
    // whole on its line and the lines fit the rectangle's height. None: always FontSize.
    std::optional<float> MinFontSize() const { return _minFontSize; }
    void SetMinFontSize(std::optional<float> size);
    bool RichText() const { return _richText; }
    void SetRichText(bool on);
    float LineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing);
    // A caret drawn before this character index (an input field being edited); none: no caret.
    std::optional<int> Caret() const { return _caret; }
    void SetCaret(std::optional<int> index) { _caret = index; }

    // A dark edge around every glyph, so the text reads on any background: its colour (its alpha scaled by the
    // text's own) and its width in canvas units. None: no edge.
    struct Outline {
        glm::vec4 color{0.0f, 0.0f, 0.0f, 1.0f};
        float width = 4.0f;
    };
    const std::optional<Outline>& GetOutline() const { return _outline; }
    void SetOutline(std::optional<Outline> outline) { _outline = outline; }

    // The text without markup, as drawn.
    std::string PlainText() const;
    // Size the text wants: its widest line unwrapped, and its height wrapped at width (none: unwrapped).
    float PreferredWidth() const;
    float PreferredHeight(std::optional<float> width) const;

    // The layout in a rectangle of this size (cached until the text, its settings or the size change).
    const Layout& LayoutFor(glm::vec2 size) const;
    // Where the caret before a character index stands: x from the left, the line's top from the top.
    glm::vec2 CaretPosition(glm::vec2 size, int index) const;

    void Populate(UiDrawBuilder& builder, const UiRect& canvasRect, float groupAlpha) const override;

private:
    Layout BuildLayout(glm::vec2 size, bool wrap, float fontSize) const;
    Layout FittedLayout(glm::vec2 size) const;
    // The outline's copies of every glyph, drawn before the faces.
    void PopulateEdge(UiDrawBuilder& builder, const UiRect& canvasRect, float groupAlpha) const;
    void Changed() {
        _cacheValid = false;
        _preferredWidth.reset();
        _preferredHeight.reset();
    }

    std::string _text;
    mutable std::shared_ptr<const Font> _font;
    float _fontSize = 40.0f;
    std::optional<float> _minFontSize;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    bool _wrap = true;
    bool _truncate = false;
    bool _richText = true;
    float _lineSpacing = 1.0f;
    std::optional<int> _caret;
    std::optional<Outline> _outline;

    mutable bool _cacheValid = false;
    mutable glm::vec2 _cacheSize{-1.0f};
    mutable Layout _cache;
    mutable std::optional<float> _preferredWidth;
    mutable std::optional<float> _preferredHeight;
    mutable float _preferredHeightWidth = 0.0f;
};

}  // namespace Quillo::Engine::Ui
