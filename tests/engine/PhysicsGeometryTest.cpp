// Overlap and sweep queries between oriented boxes and spheres.
#include <cmath>
#include <string>

#include <gtest/gtest.h>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/PhysicsGeometry.h"

namespace Quillo::Engine {
namespace {

WorldShape Cube(const glm::vec3& center, float half = 0.5f, float turnAboutZ = 0.0f) {
    return WorldShape::Box(center, glm::angleAxis(turnAboutZ, glm::vec3(0, 0, 1)), glm::vec3(half));
}

TEST(EnginePhysicsGeometry, OverlapCases) {
    const float eighth = glm::quarter_pi<float>();
    struct Case {
        std::string name;
        WorldShape a;
        WorldShape b;
        bool overlaps;
    };
    const Case cases[] = {
        {"boxes apart", Cube({1.1f, 0, 0}), Cube({0, 0, 0}), false},
        {"boxes touching", Cube({1.0f, 0, 0}), Cube({0, 0, 0}), true},
        {"boxes overlapping", Cube({0.8f, 0, 0}), Cube({0, 0, 0}), true},
        // Bounds overlap here but the turned box's edge stays clear of the corner.
        {"turned box clear of a corner", Cube({1.1f, 1.1f, 0}, 0.5f, eighth), Cube({0, 0, 0}), false},
        {"turned box over a corner", Cube({0.8f, 0.8f, 0}, 0.5f, eighth), Cube({0, 0, 0}), true},
        {"sphere clear of a box corner", WorldShape::Sphere({0.75f, 0.75f, 0}, 0.3f), Cube({0, 0, 0}), false},
        {"sphere over a box corner", WorldShape::Sphere({0.7f, 0.7f, 0}, 0.3f), Cube({0, 0, 0}), true},
        {"sphere inside a box", WorldShape::Sphere({0.1f, 0, 0}, 0.1f), Cube({0, 0, 0}), true},
        {"box against a sphere", Cube({0, 0, 0}), WorldShape::Sphere({0, 0.85f, 0}, 0.3f), false},
        {"spheres apart", WorldShape::Sphere({1.01f, 0, 0}, 0.5f), WorldShape::Sphere({0, 0, 0}, 0.5f), false},
        {"spheres overlapping", WorldShape::Sphere({0.99f, 0, 0}, 0.5f), WorldShape::Sphere({0, 0, 0}, 0.5f), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShapesOverlap(c.a, c.b), c.overlaps) << c.name;
        EXPECT_EQ(ShapesOverlap(c.b, c.a), c.overlaps) << c.name << " (swapped)";
    }
}

TEST(EnginePhysicsGeometry, ContactGivesDepthAndTheNormalOutOfTheOther) {
    const ShapeContact boxes = Contact(Cube({0.8f, 0.1f, 0}), Cube({0, 0, 0}));
    EXPECT_NEAR(boxes.separation, -0.2f, 1e-5f);
    EXPECT_NEAR(boxes.normal.x, 1.0f, 1e-5f);
    EXPECT_NEAR(boxes.point.x, 0.4f, 1e-5f);  // halfway between the two faces

    // A sphere whose centre is inside leaves through the nearest face.
    const ShapeContact inside = Contact(WorldShape::Sphere({0, 0, -0.4f}, 0.2f), Cube({0, 0, 0}));
    EXPECT_NEAR(inside.normal.z, -1.0f, 1e-5f);
    EXPECT_NEAR(inside.separation, -0.3f, 1e-5f);

    const ShapeContact flipped = Contact(Cube({0, 0, 0}), WorldShape::Sphere({0, 0.7f, 0}, 0.3f));
    EXPECT_NEAR(flipped.normal.y, -1.0f, 1e-5f);
    EXPECT_NEAR(flipped.separation, -0.1f, 1e-5f);
}

TEST(EnginePhysicsGeometry, SweepsFindFirstAndLastContactAlongTheMotion) {
    // A thin panel 0.1 thick at z = 2 and a mover of half size 0.25 going 4 units along z from the origin:
    // it meets the panel when its front reaches 1.95 and leaves it when its back passes 2.05.
    const WorldShape panel = WorldShape::Box({0, 0, 2}, glm::quat(1, 0, 0, 0), {2, 2, 0.05f});
    const glm::vec3 motion{0, 0, 4};
    for (const WorldShape& mover : {Cube({0, 0, 0}, 0.25f), WorldShape::Sphere({0, 0, 0}, 0.25f)}) {
        const ShapeSweep sweep = Sweep(mover, motion, panel);
        ASSERT_TRUE(sweep.hit);
        EXPECT_FALSE(sweep.startsInside);
        EXPECT_NEAR(sweep.enter, 1.7f / 4.0f, 1e-4f);
        EXPECT_NEAR(sweep.exit, 2.3f / 4.0f, 1e-4f);
        EXPECT_NEAR(sweep.normal.z, -1.0f, 1e-4f);
        // The panel moving the other way against a resting mover meets it at the same time.
        const ShapeSweep reverse = Sweep(panel, -motion, mover);
        ASSERT_TRUE(reverse.hit);
        EXPECT_NEAR(reverse.enter, sweep.enter, 1e-4f);
        EXPECT_NEAR(reverse.normal.z, 1.0f, 1e-4f);
    }
    // Too short a motion does not reach it; a motion that starts inside says so.
    EXPECT_FALSE(Sweep(Cube({0, 0, 0}, 0.25f), {0, 0, 1}, panel).hit);
    const ShapeSweep inside = Sweep(Cube({0, 0, 2}, 0.25f), motion, panel);
    EXPECT_TRUE(inside.hit && inside.startsInside);
    EXPECT_EQ(inside.enter, 0.0f);
}

TEST(EnginePhysicsGeometry, ASphereSweptPastABoxEdgeMissesIt) {
    // The path runs 0.354 from the box's edge, more than the radius, though inside the box grown by it.
    const WorldShape box = Cube({0, 0, 0});
    const ShapeSweep miss = Sweep(WorldShape::Sphere({-3, 0.75f, 0.75f}, 0.3f), {6, 0, 0}, box);
    EXPECT_FALSE(miss.hit);
    const ShapeSweep hit = Sweep(WorldShape::Sphere({-3, 0.7f, 0.7f}, 0.3f), {6, 0, 0}, box);
    EXPECT_TRUE(hit.hit);
    // Along a face it meets the box when its surface does.
    const ShapeSweep face = Sweep(WorldShape::Sphere({-3, 0, 0}, 0.3f), {6, 0, 0}, box);
    ASSERT_TRUE(face.hit);
    EXPECT_NEAR(face.enter, 2.2f / 6.0f, 1e-4f);
    EXPECT_NEAR(face.normal.x, -1.0f, 1e-4f);
}

TEST(EnginePhysicsGeometry, TurnedBoxesSweepOnTheirOwnAxes) {
    // A box turned 45 degrees slides along the diagonal past the corner of a box: its bounds cross the
    // corner's, its faces stay clear by 0.35. On a path 0.42 closer its lowest corner lands on the top face.
    const WorldShape box = Cube({0, 0, 0});
    const float turn = glm::quarter_pi<float>();
    EXPECT_TRUE(box.bounds.Overlaps(Cube({1.1f, 1.1f, 0}, 0.5f, turn).bounds));
    EXPECT_FALSE(Sweep(Cube({0.1f, 2.1f, 0}, 0.5f, turn), {2, -2, 0}, box).hit);
    const ShapeSweep cut = Sweep(Cube({-0.2f, 1.8f, 0}, 0.5f, turn), {2, -2, 0}, box);
    ASSERT_TRUE(cut.hit);
    EXPECT_NEAR(cut.enter, (1.8f - 0.5f - std::sqrt(0.5f)) / 2.0f, 1e-4f);
    EXPECT_NEAR(cut.normal.y, 1.0f, 1e-4f);
}

}  // namespace
}  // namespace Quillo::Engine
