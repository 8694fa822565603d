// The tracking camera: explanation texts of enumeration values, the view protocol with the rig's controller,
// and the shaker's wandering.
#include <gtest/gtest.h>

#include "biomes/BiomesFixture.h"
#include "cameras/TrackingCameraAnimationsTriggers.h"
#include "cameras/extensions/EnumExtensions.h"

namespace Quillo::Test {
// The values cover the ways a lookup can go: one unkeyed text, several texts told apart by key, no
// entry at all, and an entry without a text.
enum class Explained : std::int32_t { Plain = 0, Keyed = 1, Unexplained = 2, Empty = 3 };
}  // namespace Quillo::Test

// Stands outside the unnamed namespace below, since a template can only be specialized from a
// namespace that encloses it.
template <>
struct Quillo::Attributes::EnumValueExplanations<Quillo::Test::Explained> {
    using E = Quillo::Test::Explained;
    using A = EnumValueExplanationAttribute;
    // The key comes first in the two-argument form. Keyed takes three of the five entries and
    // Unexplained has none, which is how its fallback is reached.
    static constexpr std::array<EnumValueExplanation<E>, 5> Explanations{{
        {E::Plain, A("plain text")},
        {E::Keyed, A("en", "keyed text")},
        {E::Keyed, A("fr", "texte")},
        {E::Keyed, A("unkeyed text")},
        {E::Empty, A(std::nullopt)},
    }};
    static constexpr std::string_view Name(E value) {
        // Indexed by the numeric value, so the names must keep the order of the enumerators.
        constexpr std::array<std::string_view, 4> names{"Plain", "Keyed", "Unexplained", "Empty"};
        return names[static_cast<std::size_t>(value)];
    }
};

namespace {

using namespace QuilloTest;
using Quillo::Extensions::EnumExtensions;
using Quillo::Test::Explained;

TEST(EnumExtensionsTest, GetExplanationFindsTheTextByKeyAndFallsBackToTheName) {
    struct Case {
        Explained value;
        std::optional<std::string_view> key;
        const char* expected;
    };
    // A key must match exactly: Plain has only an unkeyed text, so asking for "en" gives its name
    // and not that text.
    for (const Case c :
         {Case{Explained::Plain, std::nullopt, "plain text"}, Case{Explained::Plain, "en", "Plain"},
          Case{Explained::Keyed, "fr", "texte"}, Case{Explained::Keyed, "en", "keyed text"},
          Case{Explained::Keyed, std::nullopt, "unkeyed text"},
          Case{Explained::Unexplained, std::nullopt, "Unexplained"}, Case{Explained::Empty, std::nullopt, "Empty"}})
        EXPECT_EQ(EnumExtensions::GetExplanation(c.value, c.key), c.expected)
            << static_cast<int>(c.value) << " " << c.key.value_or("(none)");
}

TEST(EnumExtensionsTest, EveryCameraViewExplainsItselfByItsTrigger) {
    using Quillo::Cameras::TrackingCameraPositions;
    namespace Triggers = Quillo::Cameras::TrackingCameraAnimationsTriggers;
    // No single rule leads from an enumerator to its trigger: LeftDownCorner2 gains a "To", while
    // FlyDown stays as it is.
    EXPECT_EQ(EnumExtensions::GetExplanation(TrackingCameraPositions::LeftUpCorner), Triggers::ToLeftUpCorner);
    EXPECT_EQ(EnumExtensions::GetExplanation(TrackingCameraPositions::ToTopView), Triggers::ToTopView);
    EXPECT_EQ(EnumExtensions::GetExplanation(TrackingCameraPositions::FlyDown), "FlyDown");
    EXPECT_EQ(EnumExtensions::GetExplanation(TrackingCameraPositions::LeftDownCorner2), "ToLeftDownCorner2");
}

using TrackingCameraTest = BiomesFixture;

// The fake animator never changes state by itself. A trigger is only recorded, and the test plays
// the controller's part with Enter. The tag "Default" means at rest and "From" means at a view.
TEST_F(TrackingCameraTest, AViewIsRequestedOnlyAtRestAndTheReturnOnlyFromAView) {
    Load();
    camera->ReturnToDefaultState();
    EXPECT_TRUE(animator->triggers.empty()) << "already at rest";
    camera->ToState(Cameras::TrackingCameraPositions::RightDownCorner);
    EXPECT_EQ(animator->triggers, (std::vector<std::string>{"ToRightDownCorner"}));
    animator->Enter("ToRightDownCorner", "From");
    camera->ToState(Cameras::TrackingCameraPositions::FlyUp);
    EXPECT_EQ(animator->triggers.size(), 1u) << "ignored while not at rest";
    camera->ReturnToDefaultState();
    EXPECT_EQ(animator->triggers.back(), "ReturnToDefault");
    // An empty tag stands for the time between two views, when neither a new view nor the return
    // may be fired; the count stays at the two triggers sent before.
    animator->Enter("Between", "");
    camera->ToState(Cameras::TrackingCameraPositions::FlyUp);
    camera->ReturnToDefaultState();
    EXPECT_EQ(animator->triggers.size(), 2u) << "a state with neither tag takes no request";
}

TEST_F(TrackingCameraTest, TrackingAndUntrackingKeepTheRigsWorldPosition) {
    Load();
    auto& figure = scene.CreateObject("Figure");
    figure.GetTransform().SetPosition({1.0f, 2.0f, 30.0f});
    auto& rig = camera->GetTransform();
    rig.SetPosition({0.0f, 3.0f, -5.0f});
    // The rig keeps its world position, so its place relative to the figure becomes z = -5 - 30 =
    // -35. With the figure moved to 40 that gives 40 - 35 = 5.
    camera->TrackCamera(figure.GetTransform());
    EXPECT_EQ(rig.Parent(), &figure.GetTransform());
    EXPECT_EQ(rig.Position(), glm::vec3(0.0f, 3.0f, -5.0f));
    figure.GetTransform().SetPosition({1.0f, 2.0f, 40.0f});
    EXPECT_EQ(rig.Position(), glm::vec3(0.0f, 3.0f, 5.0f)) << "rides along";
    // Letting go must turn the world position back into the rig's own, or it would jump to the
    // offset of -35.
    camera->UntrackCamera();
    EXPECT_EQ(rig.Parent(), nullptr);
    EXPECT_EQ(rig.Position(), glm::vec3(0.0f, 3.0f, 5.0f));
}

TEST_F(TrackingCameraTest, TheShakeReachesEachTargetWithinItsPowerAndPicksANewOne) {
    Load();
    camera->ShakeCamera(0.5f, 4.0f);
    auto& transform = shaker->GetTransform();
    std::set<std::tuple<float, float, float>> targets;
    float travelled = 0.0f;
    for (int frame = 0; frame < 600; ++frame) {
        const glm::vec3 before = transform.LocalPosition();
        scene.Tick(1.0f / 60.0f);
        const glm::vec3 after = transform.LocalPosition();
        const float step = glm::length(after - before);
        ASSERT_LE(step, 4.0f / 60.0f + 1e-5f) << "never faster than the speed";
        ASSERT_LE(glm::length(after), 0.5f + 1e-5f) << "never outside the power";
        travelled += step;
        // Kept as a set, so that a target held over many frames counts once.
        if (const auto& target = shaker->ShakedPosition()) targets.insert({target->x, target->y, target->z});
    }
    EXPECT_GT(targets.size(), 10u) << "a new target after each one reached";
    // 600 frames at speed 4 allow 40 units. A frame that reaches its target may cover less than a
    // full step, so 80 percent, 32 units, is enough.
    EXPECT_GT(travelled, 600 * 4.0f / 60.0f * 0.8f) << "moving most of the time";

    camera->StopShakeCamera();
    const glm::vec3 stopped = transform.LocalPosition();
    // Stopping drops the target but leaves the camera where the shake had brought it, unlike
    // switching shaking off, which puts it back at rest.
    EXPECT_FALSE(shaker->ShakedPosition());
    scene.Tick(0.5f);
    EXPECT_EQ(transform.LocalPosition(), stopped);
    camera->ShakeCamera(0.5f, 4.0f);
    scene.Tick(1.0f / 60.0f);
    EXPECT_NE(transform.LocalPosition(), stopped) << "a fresh target after a stop";
}

TEST_F(TrackingCameraTest, AShakeOfPowerZeroStaysAtTheOriginOnceReached) {
    Load();
    shaker->GetTransform().SetLocalPosition({0.1f, 0.0f, 0.0f});
    camera->ShakeCamera(0.0f, 1.0f);
    // Thirty frames are half a second, ample for 0.1 units at speed 1. The origin is the only
    // target within power zero, and the shake still counts as running there.
    for (int frame = 0; frame < 30; ++frame) scene.Tick(1.0f / 60.0f);
    EXPECT_EQ(shaker->GetTransform().LocalPosition(), glm::vec3(0.0f));
    EXPECT_TRUE(shaker->IsShaking());
}

TEST_F(TrackingCameraTest, WithShakingSwitchedOffTheCameraRestsThroughEveryRequestAndResumesWhenOn) {
    Load();
    auto& transform = shaker->GetTransform();
    const glm::vec3 rest = transform.LocalPosition();
    camera->ShakeCamera(0.5f, 4.0f);
    for (int frame = 0; frame < 20; ++frame) scene.Tick(1.0f / 60.0f);
    ASSERT_NE(transform.LocalPosition(), rest);

    // The return to rest happens inside this call; no tick lies between it and the check.
    shaker->SetShakeAllowed(false);
    EXPECT_EQ(transform.LocalPosition(), rest) << "switched off mid-shake: back at rest at once";
    camera->ShakeCamera(0.9f, 8.0f);  // another request, e.g. a crash's
    for (int frame = 0; frame < 120; ++frame) {
        scene.Tick(1.0f / 60.0f);
        ASSERT_EQ(transform.LocalPosition(), rest) << "frame " << frame;
    }
    // IsShaking tells whether the camera moves, not whether a shake was asked for: the request is
    // kept and takes effect again once shaking is allowed.
    EXPECT_FALSE(shaker->IsShaking());

    shaker->SetShakeAllowed(true);
    scene.Tick(1.0f / 60.0f);
    EXPECT_NE(transform.LocalPosition(), rest) << "the shake still asked for goes on";
    camera->StopShakeCamera();
    shaker->SetShakeAllowed(false);
    shaker->SetShakeAllowed(true);
    // Read after both switches, because switching off can itself move the camera; only movement
    // from here on would show a revived shake.
    const glm::vec3 stopped = transform.LocalPosition();
    scene.Tick(0.5f);
    EXPECT_EQ(transform.LocalPosition(), stopped) << "a stopped shake stays stopped";
}

}  // namespace
