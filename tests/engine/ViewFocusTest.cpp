// The point the renderer's fallback view looks at.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ViewFocus.h"

namespace {

TEST(ViewFocus, FollowsTheMiddleOfItsActivePartsOrItsOwnPositionWithoutAny) {
    Quillo::Engine::GameObject figure("Figure");
    figure.GetTransform().SetLocalPosition({0, 0, 10});
    const auto& focus = figure.AddComponent<Quillo::Engine::ViewFocus>();
    // Without any part the focus falls back to the figure's own position.
    EXPECT_EQ(focus.Point(), glm::vec3(0, 0, 10));

    auto& left = figure.CreateChild("Left");
    left.GetTransform().SetLocalPosition({-1, 0, 0});
    left.AddComponent<Quillo::Engine::ViewFocusPart>();
    auto& right = figure.CreateChild("Right");
    right.GetTransform().SetLocalPosition({3, 2, 0});
    right.AddComponent<Quillo::Engine::ViewFocusPart>();
    // The parts are children, so they stand at (-1, 0, 10) and (3, 2, 10), whose middle is (1, 1,
    // 10).
    EXPECT_EQ(focus.Point(), glm::vec3(1, 1, 10));

    right.SetActive(false);
    // The hidden part no longer counts, which leaves Left's position alone.
    EXPECT_EQ(focus.Point(), glm::vec3(-1, 0, 10));
}

}  // namespace
