// Pins transforms: reparenting keeps the world pose, and the world views agree with the world matrix.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/Scene.h"

using namespace Quillo::Engine;

namespace {

// Builds a rotation from degrees about an axis of any length except zero: normalising {1, 1, 0}
// first is what lets the tests write axes in whole numbers.
glm::quat Turn(float degrees, glm::vec3 axis) { return glm::angleAxis(glm::radians(degrees), glm::normalize(axis)); }

// Measures the length of the difference, so the tolerance bounds the whole error and not each
// component on its own.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(glm::distance(actual, expected), 0.0f, tolerance)
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs (" << expected.x << ", " << expected.y
        << ", " << expected.z << ")";
}

// A quaternion and its negative are the same rotation, so the sign of the dot product is dropped
// before comparing with 1. The dot is the cosine of half the angle between the two, so 1e-5 lets
// through a difference of about half a degree.
void ExpectSameRotation(const glm::quat& actual, const glm::quat& expected) {
    EXPECT_NEAR(std::abs(glm::dot(glm::normalize(actual), glm::normalize(expected))), 1.0f, 1e-5f);
}

// The fourth component of 1 makes the matrix's translation count; with 0 the point would be
// treated as a direction.
glm::vec3 ByMatrix(const Transform& transform, const glm::vec3& point) {
    return glm::vec3(transform.LocalToWorldMatrix() * glm::vec4(point, 1.0f));
}

// Sets the pose relative to the parent, through three separate setters.
void Place(Transform& t, glm::vec3 position, glm::quat rotation, glm::vec3 scale) {
    t.SetLocalPosition(position);
    t.SetLocalRotation(rotation);
    t.SetLocalScale(scale);
}

TEST(EngineTransform, SetParentKeepsTheWorldPose) {
    Scene scene;
    scene.Load({});
    GameObject& oldParent = scene.CreateObject("Old");
    // All scales in this test are uniform. A non-uniform scale above a turned child would shear
    // it, and no position, rotation and scale under another parent could then restore the same
    // world pose.
    Place(oldParent.GetTransform(), {-3, 0, 0}, Turn(30, {0, 0, 1}), glm::vec3(0.5f));
    GameObject& newParent = scene.CreateObject("New");
    Place(newParent.GetTransform(), {5, 1, -2}, Turn(45, {1, 1, 0}), glm::vec3(2.0f));
    GameObject& child = scene.CreateObject("Child", &oldParent);
    Place(child.GetTransform(), {1, 2, 3}, Turn(20, {1, 0, 0}), glm::vec3(1.0f));
    Transform& t = child.GetTransform();

    // Copies taken before the first move: each of the three moves below is held against these, not
    // against the result of the move before it.
    const glm::vec3 position = t.Position();
    const glm::quat rotation = t.Rotation();
    const glm::vec3 scale = t.LossyScale();
    // Goes to another parent, to the scene root and back to the first parent. The cast gives the
    // list one element type, which a bare nullptr beside pointers would not allow.
    for (GameObject* target : {&newParent, static_cast<GameObject*>(nullptr), &oldParent}) {
        SCOPED_TRACE(target ? target->Name() : "scene root");
        child.SetParent(target);
        EXPECT_EQ(child.Parent(), target);
        ExpectNear(t.Position(), position);
        ExpectSameRotation(t.Rotation(), rotation);
        ExpectNear(t.LossyScale(), scale);
    }

    // Without keeping the world pose the local values stay as they are.
    const glm::vec3 local = t.LocalPosition();
    // The child is under the old parent again after the loop, so this is a real move and its world
    // position is free to change.
    child.SetParent(&newParent, false);
    ExpectNear(t.LocalPosition(), local);
    // The unchanged local point is now read in the new parent's space.
    ExpectNear(t.Position(), newParent.GetTransform().TransformPoint(local));

    // A parent cannot move under its own child.
    newParent.SetParent(&child);
    // The new parent is at the root and the child now hangs under it, so the request would close a
    // loop. It is ignored, and the parent stays null.
    EXPECT_EQ(newParent.Parent(), nullptr);
}

TEST(EngineTransform, WorldViewsAgreeWithTheWorldMatrixAndRoundTrip) {
    struct Case {
        const char* name;
        glm::vec3 parentScale;
        glm::quat parentRotation;
        glm::quat childRotation;
    };
    // The non-uniform case shears the leaf, since its own 15 degree turn lies below unequal
    // scales, and the mirrored case has a negative determinant. Points must still map both ways in
    // each of them.
    for (const Case& c :
         {Case{"uniform scale", glm::vec3(2.0f), Turn(90, {0, 1, 0}), Turn(30, {1, 0, 0})},
          Case{"non-uniform scale, rotated child", {2.0f, 1.0f, 0.5f}, Turn(30, {0, 0, 1}), Turn(90, {0, 1, 0})},
          Case{"mirrored", {-1.0f, 1.0f, 1.0f}, Turn(10, {1, 2, 3}), Turn(-40, {0, 1, 1})}}) {
        SCOPED_TRACE(c.name);
        GameObject root("Root");
        Place(root.GetTransform(), {1, -2, 3}, c.parentRotation, c.parentScale);
        GameObject& middle = root.CreateChild("Middle");
        Place(middle.GetTransform(), {0.5f, 1, 0}, c.childRotation, {1.5f, 1.5f, 1.5f});
        GameObject& leaf = middle.CreateChild("Leaf");
        // Two levels of scale, turn and offset lie above this. In the uniform case {0, 0, 2}
        // becomes about {0.5, -0.5, 2.6} in the root's space and about {6.2, -3, 2} in the world.
        Place(leaf.GetTransform(), {0, 0, 2}, Turn(15, {0, 0, 1}), glm::vec3(1.0f));
        const Transform& t = leaf.GetTransform();

        ExpectNear(t.Position(), ByMatrix(t, {0, 0, 0}));
        ExpectNear(middle.GetTransform().Position(), ByMatrix(middle.GetTransform(), {0, 0, 0}));
        // The round trip is run in both orders, so p is taken once as a local point and once as a
        // world point.
        for (const glm::vec3 p : {glm::vec3(0, 0, 0), glm::vec3(1, 0, 0), glm::vec3(-2, 3, 0.5f)}) {
            ExpectNear(t.TransformPoint(p), ByMatrix(t, p));
            ExpectNear(t.InverseTransformPoint(t.TransformPoint(p)), p);
            ExpectNear(t.TransformPoint(t.InverseTransformPoint(p)), p);
        }

        // Placing in world space lands where asked.
        leaf.GetTransform().SetPosition({4, 5, 6});
        // The const reference sees the same leaf that was just moved, so this reads back a world
        // position that had to be turned into a local one through both parents.
        ExpectNear(t.Position(), {4, 5, 6});
        ExpectNear(ByMatrix(t, {0, 0, 0}), {4, 5, 6});
    }
}

// The inverse taken one level at a time from the top of the chain down, as the engine defines it.
glm::vec3 InverseLevelByLevel(const Transform& t, const glm::vec3& world) {
    // The recursion reaches the topmost transform before any step is undone; a null parent ends
    // it, with the world point as the starting value.
    const glm::vec3 inParent = t.Parent() ? InverseLevelByLevel(*t.Parent(), world) : world;
    // A point is scaled, turned and then moved on its way up, so the way down takes off the move
    // first, then the turn, then the scale.
    const glm::vec3 unrotated = glm::inverse(t.LocalRotation()) * (inParent - t.LocalPosition());
    // Divides component by component, so no scale on the chain may have a zero component.
    return unrotated / t.LocalScale();
}

TEST(EngineTransform, InverseTransformPointIsExactlyTheLevelByLevelInverseAtAnyDepth) {
    // 40 levels: deeper than the chain the engine walks in one go, so the levels above it are taken first.
    for (const int depth : {1, 3, 32, 33, 40}) {
        SCOPED_TRACE(depth);
        GameObject root("Root");
        GameObject* at = &root;
        for (int level = 0; level < depth; ++level) {
            // The turn grows by one degree a level and levels 0, 3, 6 and so on have unequal
            // scales, so swapping or skipping levels changes the result.
            Place(at->GetTransform(), {0.5f * static_cast<float>(level), 1.0f, -0.25f},
                  Turn(7.0f + static_cast<float>(level), {1, 2, 3}),
                  level % 3 == 0 ? glm::vec3(1.0f, 2.0f, 0.5f) : glm::vec3(1.0f));
            // No child is made after the last level, so the pointer ends on the deepest placed
            // object; at depth 1 that is the root itself.
            if (level + 1 < depth) at = &at->CreateChild("Level" + std::to_string(level + 1));
        }
        const Transform& leaf = at->GetTransform();
        for (const glm::vec3 p : {glm::vec3(0, 0, 0), glm::vec3(3, -1, 2.5f)}) {
            const glm::vec3 actual = leaf.InverseTransformPoint(p);
            const glm::vec3 expected = InverseLevelByLevel(leaf, p);
            // Compared exactly, without a tolerance: a formula that is equal on paper but rounds
            // in another order, such as one inverted matrix, can fail here.
            EXPECT_EQ(actual.x, expected.x);
            EXPECT_EQ(actual.y, expected.y);
            EXPECT_EQ(actual.z, expected.z);
        }
    }
}

TEST(EngineTransform, DirectionsFollowTheWorldRotation) {
    GameObject root("Root");
    root.GetTransform().SetLocalRotation(Turn(90, {0, 1, 0}));
    GameObject& child = root.CreateChild("Child");
    // Starts from no rotation, so the child has 90 degrees of its own and 180 in the world.
    child.GetTransform().Rotate({0, 90, 0});
    // Forward is +z when unturned, and a quarter turn about y takes +z to +x. The child's half
    // turn gives -z, turns right into -x and leaves up alone.
    ExpectNear(root.GetTransform().Forward(), {1, 0, 0});
    ExpectNear(child.GetTransform().Forward(), {0, 0, -1});
    ExpectNear(child.GetTransform().Up(), {0, 1, 0});
    ExpectNear(child.GetTransform().Right(), {-1, 0, 0});
}

}  // namespace

namespace {

TEST(EngineTransformChanges, CountsRiseBelowAnyChangeAndTheComposedPoseFollows) {
    Scene scene;
    scene.Load({});
    GameObject& top = scene.CreateObject("Top");
    GameObject& child = scene.CreateObject("Child", &top);
    GameObject& other = scene.CreateObject("Other");
    Transform& t = child.GetTransform();
    // Placed before the counts are read, so these setters do not show up as changes below.
    Place(t, {1, 2, 3}, Turn(20, {0, 1, 0}), {1, 2, 1});

    const auto count = t.ChangeCount();
    top.GetTransform().SetLocalPosition(top.GetTransform().LocalPosition());  // the same value: no change
    EXPECT_EQ(t.ChangeCount(), count);

    const auto hierarchy = t.HierarchyCount();
    const auto otherCount = other.GetTransform().ChangeCount();
    // The steps run in order on the same objects and their effects add up, so each one has to
    // write a value that differs from what the earlier ones left.
    const std::function<void()> changes[] = {
        [&] {
            top.GetTransform().SetLocalPosition({4, 0, 0});
        },
        [&] {
            top.GetTransform().SetLocalRotation(Turn(90, {0, 0, 1}));
        },
        [&] {
            top.GetTransform().SetLocalScale({3, 3, 3});
        },
        [&] {
            top.GetTransform().Rotate({0, 10, 0});
        },
        [&] {
            t.SetPosition({0, 0, 9});
        },
        // Its own turn and scale after its parent only moved.
        [&] {
            // Reading the pose between the two changes composes it with the child's old rotation.
            // A pose kept from that moment would miss the turn that follows.
            top.GetTransform().SetLocalPosition({4, 1, 0});
            (void)t.ComposedPose();
            t.SetLocalRotation(Turn(35, {1, 0, 0}));
        },
        [&] {
            top.GetTransform().SetLocalPosition({4, 2, 0});
            (void)t.ComposedPose();
            t.SetLocalScale({2, 2, 2});
        },
    };
    for (const auto& change : changes) {
        // Read anew for each step, and only a rise is asked for, because some steps make two
        // changes.
        const auto before = t.ChangeCount();
        change();
        EXPECT_GT(t.ChangeCount(), before);
        const WorldPose& pose = t.ComposedPose();
        ExpectNear(pose.position, t.Position());
        ExpectSameRotation(pose.rotation, t.Rotation());
        ExpectNear(pose.scale, t.LossyScale());
    }
    EXPECT_EQ(t.HierarchyCount(), hierarchy);  // moves are not reparenting
    // A change reaches the objects below it and leaves an unrelated root alone.
    EXPECT_EQ(other.GetTransform().ChangeCount(), otherCount);

    const auto otherHierarchy = other.GetTransform().HierarchyCount();
    // The chain becomes Other, Top, Child. The hierarchy count rises for what was moved, including
    // the child below, but not for the object that received it.
    top.SetParent(&other);
    EXPECT_GT(t.HierarchyCount(), hierarchy);
    EXPECT_EQ(other.GetTransform().HierarchyCount(), otherHierarchy);
    // The child is now two levels below this object, so its composed pose must take in the
    // ancestor it has just gained.
    other.GetTransform().SetLocalPosition({0, -5, 0});
    ExpectNear(t.ComposedPose().position, t.Position());
}

}  // namespace
