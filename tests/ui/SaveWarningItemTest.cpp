// The menu's save warning: empty while saves succeed, the reason once one fails, empty again after a success.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/Scene.h"
#include "engine/ui/Text.h"
#include "ui/SaveWarningItem.h"

namespace Quillo::Tests {
namespace {

TEST(SaveWarningItem, ShowsTheReasonWhileTheLastSaveFailed) {
    std::optional<std::string> failure;
    Engine::Scene scene;
    Engine::Ui::Text* text = nullptr;
    scene.Load([&](Engine::Scene& s) {
        auto& object = s.CreateObject("SaveWarning");
        text = &object.AddComponent<Engine::Ui::Text>();
        object.AddComponent<UI::SaveWarningItem>([&] { return failure; });
    });
    scene.Tick(1.0f / 60.0f);
    EXPECT_EQ(text->GetText(), "");
    failure = "No space left on device";
    scene.Tick(1.0f / 60.0f);
    EXPECT_EQ(text->GetText(), "progress not saved: No space left on device");
    failure.reset();
    scene.Tick(1.0f / 60.0f);
    EXPECT_EQ(text->GetText(), "");
}

}  // namespace
}  // namespace Quillo::Tests
