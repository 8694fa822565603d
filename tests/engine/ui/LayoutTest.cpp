// Pins the layout groups and the size fitter.
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace Quillo::Engine;
using namespace Quillo::Engine::Ui;
using Quillo::Engine::Ui::Testing::UiSceneFixture;

namespace {

using Layouts = UiSceneFixture;

// Checks layout by building small trees of rectangles and text, running a layout or draw-list
// pass, and comparing the outcome with positions worked out by hand. The fixture tests place
// objects with Box and then call Layout or BuildDrawList on the canvas, since the expected values
// hold after that pass. The TextLayout tests need no scene: they ask a lone Text for its layout in
// a given box and measure it against the font's own advances. Text heights and widths are derived
// from the font in use, so they do not depend on fixed glyph sizes.
TEST_F(Layouts, AGridPlacesNineItemsInThreeColumnsInChildOrder) {
    RectTransform& area = Box("Area", {100, 100}, {800, 800});
    auto& grid = area.GetGameObject().AddComponent<GridLayoutGroup>();
    grid.SetColumnCount(3);
    grid.SetCellSize({200, 100});
    grid.SetSpacing({10, 20});
    grid.SetPadding({5, 0, 15, 0});
    std::vector<RectTransform*> items;
    for (int i = 0; i < 9; ++i) items.push_back(&Box(area.GetGameObject(), "Item" + std::to_string(i), {}, {1, 1}));
    // An inactive child takes no cell.
    Box(area.GetGameObject(), "Skipped", {}, {1, 1}).GetGameObject().SetActive(false);
    items[4]->SetPivot({1, 1});  // the pivot does not move the cell
    canvas->Layout();

    for (int i = 0; i < 9; ++i) {
        // A column step is the 200 cell plus 10 spacing, a row step the 100 cell plus 20. The area
        // spans 100 to 900 and rows run down from its top edge. Item 4 is in column 1, row 1: left
        // is 105 + 210 = 315 and top is 885 - 120 = 765, giving (315, 665) to (515, 765).
        const float left = 100 + 5 + static_cast<float>(i % 3) * 210;
        const float top = 900 - 15 - static_cast<float>(i / 3) * 120;
        EXPECT_EQ(items[static_cast<std::size_t>(i)]->CanvasRect(), (UiRect{{left, top - 100}, {left + 200, top}}))
            << "item " << i;
    }
}

TEST_F(Layouts, AFitterSizesAColumnToItsStackedRowsAndARowToItsText) {
    RectTransform& column = Box("Column", {0, 0}, {600, 10});
    column.SetPivot({0, 1});
    column.SetAnchoredPosition({0, 1000});
    auto& stack = column.GetGameObject().AddComponent<VerticalLayoutGroup>();
    stack.SetSpacing(10);
    stack.SetChildForceExpand(true, false);
    column.GetGameObject().AddComponent<ContentSizeFitter>().SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);

    // A text row that fits its two lines, then a fixed 50-high row.
    RectTransform& textRow = Box(column.GetGameObject(), "TextRow", {}, {600, 1});
    Text& text = textRow.GetGameObject().AddComponent<Text>();
    text.SetFontSize(40);
    // The carriage return and line feed together must make one break, because the height expected
    // below is two lines and not three.
    text.SetText("SO CLOSE: 0\r\nMAX COMBO: 0");
    textRow.GetGameObject().AddComponent<ContentSizeFitter>().SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    Box(column.GetGameObject(), "Spacer", {}, {600, 50});
    canvas->Layout();

    const float lineHeight = text.GetFont()->LineHeight(40);
    EXPECT_NEAR(textRow.Size().y, 2 * lineHeight, 1e-3f);
    // Two rows have one gap between them, so the column is the text row, 10 of spacing and the
    // 50-high spacer. The height of 10 it was created with plays no part.
    EXPECT_NEAR(column.Size().y, 2 * lineHeight + 10 + 50, 1e-3f);
    EXPECT_NEAR(column.CanvasRect().max.y, 1000, 1e-3f);  // grows downwards from its top pivot
    EXPECT_NEAR(textRow.CanvasRect().max.y, 1000, 1e-3f);
}

TEST(TextLayout, WrapsAtSpacesAndMeasuresWithTheFontHeadless) {
    Text text;
    text.SetFontSize(50);
    text.SetText("one two three");
    const auto font = text.GetFont();
    // The width of a word is taken as the plain sum of its advances, and the first wrapped line is
    // compared with this below.
    const float one = font->Advance(U'o', 50) + font->Advance(U'n', 50) + font->Advance(U'e', 50);
    EXPECT_GT(one, 0.0f);

    const auto& wide = text.LayoutFor({2000, 100});
    EXPECT_EQ(wide.lineWidths.size(), 1u);
    EXPECT_NEAR(text.PreferredWidth(), wide.lineWidths[0], 1e-3f);
    // Narrower than "one two" but wider than "three": three lines, each starting at the left.
    const float width = font->Advance(U't', 50) * 3 + font->Advance(U'h', 50) + font->Advance(U'r', 50) +
                        font->Advance(U'e', 50) * 2 + 1.0f;
    // The box is as wide as "three" with two extra advances of 't' and one unit to spare, so the
    // longest word fits whole and the break falls at the spaces.
    const auto& narrow = text.LayoutFor({width, 100});
    ASSERT_EQ(narrow.lineWidths.size(), 3u);
    // The line's width equals that of "one" alone, so the space at the break is not counted in it.
    EXPECT_NEAR(narrow.lineWidths[0], one, 1e-3f);
    // The space keeps its own entry in the glyph list: 'o', 'n', 'e' and the space are 0 to 3,
    // which puts the 't' at 4.
    EXPECT_EQ(narrow.glyphs[4].line, 1);  // the 't' of "two"
    EXPECT_FLOAT_EQ(narrow.glyphs[4].pen.x, 0.0f);
}

TEST(TextLayout, AWordTooWideIsCutWithoutAMinimumSizeAndShrunkWholeWithOne) {
    Text text;
    text.SetFontSize(40);
    text.SetText("Hourglass Twin Rhombs");
    const float hourglass = [&] {
        float width = 0.0f;
        for (const char c : std::string("Hourglass")) width += text.GetFont()->Advance(static_cast<char32_t>(c), 40);
        return width;
    }();
    // The box is a fifth narrower than the longest word at size 40, so that word cannot stay whole
    // unless the size drops.
    const glm::vec2 box{hourglass * 0.8f, 200.0f};
    EXPECT_TRUE(text.LayoutFor(box).brokeInsideWord) << "the greedy wrap alone cuts the word";

    text.SetMinFontSize(10.0f);
    const auto& fitted = text.LayoutFor(box);
    EXPECT_FALSE(fitted.brokeInsideWord);
    EXPECT_LT(fitted.fontSize, 40.0f);
    // The word would just fit at 40 * 0.8 = 32. The bound allows two further steps of 4% below
    // that, about 29.5, so a result that shrinks much more than needed fails.
    EXPECT_GE(fitted.fontSize, 40.0f * 0.8f * 0.96f * 0.96f) << "the largest size that fits, in 4% steps";
    // Shrinking must satisfy the height as well: the wrapped lines stacked together stay within
    // the 200 units of the box.
    EXPECT_LE(static_cast<float>(fitted.lineWidths.size()) * fitted.lineHeight, box.y);
    // Where it fits at its own size it keeps it; where nothing fits the minimum stands.
    EXPECT_EQ(text.LayoutFor({2000.0f, 200.0f}).fontSize, 40.0f);
    EXPECT_EQ(text.LayoutFor({5.0f, 5.0f}).fontSize, 10.0f);
}

TEST(TextLayout, ColourMarkupColoursItsCharactersAndIsNotDrawn) {
    Text text;
    text.SetText("a <color=#FF000080>bc</color> d <color=bad>");
    // The closed tag disappears from the plain text, while the last one, whose value is not a
    // colour, stays as ordinary characters.
    EXPECT_EQ(text.PlainText(), "a bc d <color=bad>");
    const auto& layout = text.LayoutFor({1000, 100});
    // Glyph indices follow the plain text and not the markup: 'a' is 0, 'b' is 2 and 'd' is 5. A
    // glyph outside a tag carries no colour of its own.
    EXPECT_EQ(layout.glyphs[0].color, std::nullopt);
    ASSERT_TRUE(layout.glyphs[2].color.has_value());
    EXPECT_NEAR(layout.glyphs[2].color->x, 1.0f, 1e-6f);
    // The last two hex digits are the alpha: 80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(layout.glyphs[2].color->w, 128.0f / 255.0f, 1e-6f);
    EXPECT_EQ(layout.glyphs[5].color, std::nullopt);
}

TEST_F(Layouts, TextDrawsOneQuadPerVisibleGlyphFromASingleChannelAtlas) {
    Text& text = Box("Label", {0, 0}, {1000, 100}).GetGameObject().AddComponent<Text>();
    text.SetText("<color=#00FF00FF>Hi</color> there");
    UiDrawList list;
    canvas->BuildDrawList(list);
    // "Hi there" has seven visible letters with four corners each, 28 vertices. Neither the space
    // nor the markup yields a quad.
    EXPECT_EQ(list.vertices.size(), 7u * 4u);
    // The two colours share one draw command, since the colour is carried by the vertices.
    ASSERT_EQ(list.commands.size(), 1u);
    ASSERT_TRUE(list.commands[0].texture);
    EXPECT_EQ(list.commands[0].texture->channels, 1);
    EXPECT_TRUE(list.commands[0].alphaTexture);
    EXPECT_EQ(list.vertices[0].color, glm::vec4(0, 1, 0, 1));
    // Vertex 8 opens the third quad, the 't' after the closing tag, which is back to white.
    EXPECT_EQ(list.vertices[8].color, glm::vec4(1));
    // The atlas holds ink: some texel is fully covered.
    const auto& pixels = list.commands[0].texture->rgba;
    EXPECT_NE(std::find(pixels.begin(), pixels.end(), 255), pixels.end());
}

TEST_F(Layouts, ARadialFillCoversItsShareOfTheRectangle) {
    auto& image = Box("Dial", {0, 0}, {100, 100}).GetGameObject().AddComponent<Image>();
    image.SetType(Image::Type::Filled);
    image.SetFillMethod(Image::FillMethod::Radial360);
    // Builds a fresh list at each call and adds up the triangles, taking each as half the cross
    // product of two edges. The absolute value makes the winding irrelevant, and overlapping
    // triangles would show up as too large a sum.
    auto area = [&] {
        UiDrawList list;
        canvas->BuildDrawList(list);
        float sum = 0.0f;
        for (std::size_t i = 0; i + 2 < list.indices.size(); i += 3) {
            const glm::vec2 a = list.vertices[list.indices[i]].position,
                            b = list.vertices[list.indices[i + 1]].position,
                            c = list.vertices[list.indices[i + 2]].position;
            sum += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
        }
        return sum;
    };
    // In a square every eighth of a turn sweeps an eighth of the area.
    for (float fill : {0.125f, 0.25f, 0.375f, 0.5f, 0.625f, 0.875f, 1.0f}) {
        // For example, a fill of 0.125 must cover 1250 of the 10000 square units, within one unit
        // for rounding.
        image.SetFillAmount(fill);
        EXPECT_NEAR(area(), 100 * 100 * fill, 1.0f) << fill;
    }
    image.SetFillAmount(0.0f);
    EXPECT_EQ(area(), 0.0f);
}

TEST_F(Layouts, HiddenObjectsAndDisabledGraphicsAreNotDrawn) {
    RectTransform& panel = Box("Panel", {0, 0}, {100, 100});
    panel.GetGameObject().AddComponent<Image>();
    Box(panel.GetGameObject(), "Child", {0, 0}, {10, 10}).GetGameObject().AddComponent<Image>().SetEnabled(false);
    UiDrawList list;
    canvas->BuildDrawList(list);
    // Four vertices are the panel's single quad. The child's object is active, but its disabled
    // image adds nothing.
    EXPECT_EQ(list.vertices.size(), 4u);
    panel.GetGameObject().SetActive(false);
    // The first build's quad is dropped so that the next check sees what the second build adds.
    list.Clear();
    canvas->BuildDrawList(list);
    EXPECT_TRUE(list.vertices.empty());
}

}  // namespace
