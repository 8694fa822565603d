// Every control of the real scene's panels is a touch target of at least 120 reference pixels each way.
#include <gtest/gtest.h>

#include "content/ContentLoader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "progression/TestSaveStore.h"
#include "scene/GameRunner.h"

namespace {

using namespace Quillo;

// Loads the real content into a full game, runs one frame, lays out the canvas and measures the
// rectangle of each selectable control in canvas units. The screen size is set before the frame so
// that those units equal reference pixels.
TEST(TouchTargetsTest, EveryControlOfEveryPanelIsAtLeast120ReferencePixelsEachWay) {
    TestSaveStore save;
    SceneSetup::SceneAssets assets{Content::LoadContent(QUILLO_CONTENT_DIR)};
    SceneSetup::GameRunner runner{assets, save.Options(), 1};
    runner.Load();
    runner.GetScene().Input().SetScreenSize({1080.0f, 1920.0f});  // one canvas unit to the pixel
    runner.Tick();
    auto* canvas = runner.GetScene().FindAll<Engine::Ui::Canvas>().front();
    canvas->Layout();
    // The argument true includes inactive objects; without it the controls of hidden panels would
    // be skipped.
    const auto controls = canvas->GetGameObject().GetComponentsInChildren<Engine::Ui::Selectable>(true);
    // An empty list would let the loop below pass without measuring anything.
    ASSERT_GE(controls.size(), 10u) << "the panels' buttons";
    for (const auto* control : controls) {
        const auto* rect = control->GetComponent<Engine::Ui::RectTransform>();
        // Fatal, because the next line dereferences the rectangle.
        ASSERT_NE(rect, nullptr) << control->GetGameObject().Name();
        const glm::vec2 size = rect->CanvasRect().Size();
        EXPECT_GE(size.x, 120.0f) << control->GetGameObject().Name();
        EXPECT_GE(size.y, 120.0f) << control->GetGameObject().Name();
    }
}

}  // namespace
