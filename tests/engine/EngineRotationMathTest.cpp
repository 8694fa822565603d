// Pins the Euler convention (yaw, pitch, roll; angles in [0, 360)) and the rotation steps.
#include <gtest/gtest.h>

#include "engine/RotationMath.h"

using namespace Quillo::Engine;

namespace {

TEST(EngineRotationMath, EulerAnglesReadBackWhatFromEulerMade) {
    // In these triples y is the yaw. 350 and 359.9 sit close to the wrap at 360, where a signed
    // result such as -0.1 would have to come back as 359.9.
    const glm::dvec3 cases[] = {{0, 0, 0}, {10, 20, 30}, {350, 90.5, 1}, {45, 270, 300}, {0, 359.9, 0}};
    for (const glm::dvec3& degrees : cases) {
        const glm::dvec3 back = EulerAngles(FromEuler(degrees));
        EXPECT_TRUE(SameEuler(back, degrees)) << degrees.x << " " << degrees.y << " " << degrees.z << " read back as "
                                              << back.x << " " << back.y << " " << back.z;
        for (int axis = 0; axis < 3; ++axis) {
            // The range is half open, so a full turn must read back as 0 and not as 360.
            EXPECT_GE(back[axis], 0.0);
            EXPECT_LT(back[axis], 360.0);
        }
    }
    // Yaw turns about Y: forward (0, 0, 1) turned by 90 degrees points along +x.
    const glm::vec3 forward = FromEuler({0, 90, 0}) * glm::vec3(0, 0, 1);
    EXPECT_NEAR(forward.x, 1.0f, 1e-6f);
}

TEST(EngineRotationMath, RotateTowardsStepsByTheAngleAndLandsExactlyOnTheTarget) {
    const glm::quat from = FromEuler({0, 0, 0});
    const glm::quat to = FromEuler({0, 90, 0});
    EXPECT_NEAR(AngleBetween(from, to), 90.0f, 1e-3f);
    EXPECT_NEAR(AngleBetween(from, RotateTowards(from, to, 30.0f)), 30.0f, 1e-3f);
    // Equality is exact here: a step that covers the whole 90 degrees must return the target
    // itself, not an interpolated neighbour.
    EXPECT_EQ(RotateTowards(from, to, 90.0f), to);
    EXPECT_EQ(RotateTowards(from, to, 0.0f), from);
    EXPECT_EQ(AngleBetween(to, to), 0.0f);
    // The short way crosses zero: 350 to 10 is +20, not -340, and the sign flips with the
    // direction.
    EXPECT_DOUBLE_EQ(DeltaAngle(350.0, 10.0), 20.0);
    EXPECT_DOUBLE_EQ(DeltaAngle(10.0, 350.0), -20.0);
}

}  // namespace
