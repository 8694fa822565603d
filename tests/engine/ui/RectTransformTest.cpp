// Pins the rectangle semantics: anchors, pivot, anchored position, size setting and the two corner offsets.
#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "engine/ui/RectTransform.h"

using namespace Quillo::Engine;
using namespace Quillo::Engine::Ui;

namespace {

// Runs a table of anchor, pivot, position and size combinations through a parent and child pair,
// and compares the resulting rectangle and corner offsets with values worked out by hand. Each row
// becomes a test of its own through the parameterised fixture. The body first reads the placed
// rectangle, then moves one corner after the other through the offset setters, the second move
// building on the first. A separate test covers a scaled parent.
struct RectCase {
    const char* name;
    glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    glm::vec2 expectMin, expectMax;  // in the parent's space, the parent being 400 x 200 from (0, 0)
    // Measured from the anchors: the lower corner from the anchorMin point, the upper corner from
    // the anchorMax point.
    glm::vec2 expectOffsetMin, expectOffsetMax;
};

// The size is the span between the anchors plus sizeDelta, and the pivot point sits at
// anchoredPosition from the matching point of that span. In "stretched, pivot 1, shifted" the
// width is 400 - 30 = 370 and the right edge is 400 - 10 = 390, so the left edge is 20. The
// offsets are then 20 - 0 = 20 and 390 - 400 = -10.
const RectCase Cases[] = {
    {"centred, pivot in the middle",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0, 0},
     {100, 50},
     {150, 75},
     {250, 125},
     {-50, -25},
     {50, 25}},
    {"centred, pivot at the lower left",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0, 0},
     {10, 5},
     {100, 50},
     {210, 105},
     {310, 155},
     {10, 5},
     {110, 55}},
    {"top right anchor, pivot at the upper right",
     {1, 1},
     {1, 1},
     {1, 1},
     {-20, -10},
     {100, 50},
     {280, 140},
     {380, 190},
     {-120, -60},
     {-20, -10}},
    {"stretched, no inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0}, {400, 200}, {0, 0}, {0, 0}},
    {"stretched, inset 10 all round",
     {0, 0},
     {1, 1},
     {0.5f, 0.5f},
     {0, 0},
     {-20, -20},
     {10, 10},
     {390, 190},
     {10, 10},
     {-10, -10}},
    {"stretched sideways, pivot 0, moved",
     {0, 0.5f},
     {1, 0.5f},
     {0, 0},
     {5, 0},
     {-10, 40},
     {5, 100},
     {395, 140},
     {5, 0},
     {-5, 40}},
    {"stretched, pivot 1, shifted", {0, 0}, {1, 1}, {1, 1}, {-10, 0}, {-30, 0}, {20, 0}, {390, 200}, {20, 0}, {-10, 0}},
};

class RectTransformTable : public ::testing::TestWithParam<RectCase> {};

TEST_P(RectTransformTable, PlacesTheRectangleAndReportsItsOffsets) {
    const RectCase& c = GetParam();
    Scene scene;
    RectTransform* child = nullptr;
    scene.Load([&](Scene& s) {
        GameObject& parentObject = s.CreateObject("Parent");
        auto& parent = parentObject.AddComponent<RectTransform>();
        // Anchors, pivot and position at zero put the parent's lower-left corner at the origin, so
        // the child's CanvasRect can be compared directly with the table's parent-space values.
        parent.SetAnchors({0, 0}, {0, 0});
        parent.SetPivot({0, 0});
        parent.SetSizeDelta({400, 200});
        child = &parentObject.CreateChild("Child").AddComponent<RectTransform>();
    });
    child->SetAnchors(c.anchorMin, c.anchorMax);
    child->SetPivot(c.pivot);
    child->SetAnchoredPosition(c.anchoredPosition);
    child->SetSizeDelta(c.sizeDelta);

    const UiRect rect = child->CanvasRect();
    EXPECT_FLOAT_EQ(rect.min.x, c.expectMin.x);
    EXPECT_FLOAT_EQ(rect.min.y, c.expectMin.y);
    EXPECT_FLOAT_EQ(rect.max.x, c.expectMax.x);
    EXPECT_FLOAT_EQ(rect.max.y, c.expectMax.y);
    EXPECT_FLOAT_EQ(child->OffsetMin().x, c.expectOffsetMin.x);
    EXPECT_FLOAT_EQ(child->OffsetMin().y, c.expectOffsetMin.y);
    EXPECT_FLOAT_EQ(child->OffsetMax().x, c.expectOffsetMax.x);
    EXPECT_FLOAT_EQ(child->OffsetMax().y, c.expectOffsetMax.y);

    // Writing each offset back through its setter moves only its own corner.
    child->SetOffsetMax(child->OffsetMax() + glm::vec2(-7, 3));
    EXPECT_FLOAT_EQ(child->CanvasRect().min.x, c.expectMin.x);
    EXPECT_FLOAT_EQ(child->CanvasRect().min.y, c.expectMin.y);
    EXPECT_FLOAT_EQ(child->CanvasRect().max.x, c.expectMax.x - 7);
    EXPECT_FLOAT_EQ(child->CanvasRect().max.y, c.expectMax.y + 3);
    // The upper corner keeps its earlier move of (-7, 3), which the last two checks expect. In the
    // first row the corners go from (150, 75) and (250, 125) to (154, 73) and (243, 128).
    child->SetOffsetMin(child->OffsetMin() + glm::vec2(4, -2));
    EXPECT_FLOAT_EQ(child->CanvasRect().min.x, c.expectMin.x + 4);
    EXPECT_FLOAT_EQ(child->CanvasRect().min.y, c.expectMin.y - 2);
    EXPECT_FLOAT_EQ(child->CanvasRect().max.x, c.expectMax.x - 7);
    EXPECT_FLOAT_EQ(child->CanvasRect().max.y, c.expectMax.y + 3);
}

// GoogleTest accepts letters, digits and underscores in these names and needs them to be unique,
// so two rows must not become equal once their punctuation is replaced.
INSTANTIATE_TEST_SUITE_P(Cases, RectTransformTable, ::testing::ValuesIn(Cases), [](const auto& info) {
    std::string name = info.param.name;
    // The cast in the loop matters because isalnum is undefined for a negative char.
    for (char& ch : name)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
});

TEST(RectTransform, ScaleOfAParentScalesTheChildAroundTheParentsPivot) {
    Scene scene;
    RectTransform* child = nullptr;
    scene.Load([&](Scene& s) {
        GameObject& parentObject = s.CreateObject("Parent");
        auto& parent = parentObject.AddComponent<RectTransform>();
        parent.SetAnchors({0, 0}, {0, 0});
        parent.SetPivot({0.5f, 0.5f});
        parent.SetAnchoredPosition({100, 100});
        parent.SetSizeDelta({100, 100});
        // Unscaled, the parent covers 50 to 150 on both axes. Doubling it about its central pivot
        // at (100, 100) gives 0 to 200, where scaling from the lower-left corner would give 50 to
        // 250.
        parentObject.GetTransform().SetLocalScale(glm::vec3(2.0f));
        child = &parentObject.CreateChild("Child").AddComponent<RectTransform>();
        // The stretched child fills its parent, so its rectangle shows the parent's scaled extent.
        child->StretchToParent();
    });
    EXPECT_EQ(child->CanvasRect(), (UiRect{{0, 0}, {200, 200}}));
}

}  // namespace
