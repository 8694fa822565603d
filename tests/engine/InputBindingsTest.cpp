// The one table from keys to actions.
#include <gtest/gtest.h>

#include "engine/InputBindings.h"

namespace Quillo::Engine {
namespace {

TEST(InputBindingsTest, DefaultsPressFormButtonsPickChoicesConfirmAndPause) {
    const InputBindings bindings = InputBindings::Defaults();
    EXPECT_EQ(bindings.FormButton("1"), 0);
    EXPECT_EQ(bindings.FormButton("4"), 3);
    EXPECT_EQ(bindings.FormButton("5"), std::nullopt);
    EXPECT_EQ(bindings.Pick("1"), 0);
    EXPECT_EQ(bindings.Pick("9"), 8);
    EXPECT_EQ(bindings.Pick("0"), std::nullopt);
    for (const char* key : {"space", "return"}) EXPECT_TRUE(bindings.Triggers(key, InputAction::Confirm)) << key;
    for (const char* key : {"escape", "p"}) EXPECT_TRUE(bindings.Triggers(key, InputAction::Pause)) << key;
    EXPECT_FALSE(bindings.Triggers("q", InputAction::Pause));
}

TEST(InputBindingsTest, RebindingMovesAnActionToAnotherKey) {
    InputBindings bindings = InputBindings::Defaults();
    bindings.Unbind(InputAction::FormButton1);
    bindings.Bind("a", InputAction::FormButton1);
    EXPECT_EQ(bindings.FormButton("a"), 0);
    EXPECT_EQ(bindings.FormButton("1"), std::nullopt);
    EXPECT_EQ(bindings.Pick("1"), 0);  // the key's other action stays
}

}  // namespace
}  // namespace Quillo::Engine
