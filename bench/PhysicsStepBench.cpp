// The cost of one physics step in a run-sized world: a figure of shard bodies and two detector bodies flying
// through a row of walls (trigger volumes, a hole panel their form passes and a frame each).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/PhysicsWorld.h"
#include "engine/Rigidbody.h"
#include "engine/Scene.h"

namespace {

using namespace Quillo::Engine;

// Each number is used twice, on the boxes and in the collision pairs set up by RunWorld, so the
// two uses must stay in step.
constexpr int ShardLayer = 8;
constexpr int DetectorLayer = 10;
constexpr int WallLayer = 12;
constexpr int VolumeLayer = 13;
constexpr int Form = 3;

// Callers pass the full track position, the wall's z included, even when the box has a parent. The
// collider is returned so that they can set a form on it or add a body to its object.
BoxCollider& Box(Scene& scene, GameObject* parent, const glm::vec3& position, const glm::vec3& size, int layer,
                 bool trigger) {
    GameObject& object = scene.CreateObject("box", parent);
    object.GetTransform().SetPosition(position);
    object.SetLayer(layer);
    auto& box = object.AddComponent<BoxCollider>();
    box.SetSize(size);
    box.SetIsTrigger(trigger);
    return box;
}

struct RunWorld {
    // The scene owns the objects behind the pointers in bodies, so nothing here deletes them.
    Scene scene;
    std::vector<Rigidbody*> bodies;

    explicit RunWorld(int walls) {
        scene.Load(nullptr);
        PhysicsWorld& physics = scene.Physics();
        // The pairs the run depends on, shards with walls and detectors with volumes, are left
        // alone; these calls drop pairs the benchmark does not need.
        physics.SetLayerCollision(ShardLayer, ShardLayer, false);
        physics.SetLayerCollision(ShardLayer, VolumeLayer, false);
        physics.SetLayerCollision(DetectorLayer, WallLayer, false);
        physics.SetLayerCollision(DetectorLayer, DetectorLayer, false);
        physics.SetLayerCollision(DetectorLayer, ShardLayer, false);
        for (int w = 0; w < walls; ++w) {
            // The first wall stands at z = 20, leaving a clear stretch after the start; with 5
            // walls the last is at z = 100.
            const float z = 20.0f * static_cast<float>(w + 1);
            GameObject& wall = scene.CreateObject("wall");
            wall.GetTransform().SetPosition({0, 0, z});
            for (const float offset : {-3.0f, -1.5f, 0.0f, 1.0f})
                Box(scene, &wall, {0, 0, z + offset}, {6, 6, 0.5f}, VolumeLayer, true);
            // The hole has the same form as the shards, which lets them through. The panel spans x
            // from -3 to 3 and the posts below cover 3 to 5 on either side, so they meet its
            // edges.
            Box(scene, &wall, {0, 0, z}, {6, 6, 0.1f}, WallLayer, false).SetHoleForm(Form);
            Box(scene, &wall, {-4, 0, z}, {2, 8, 0.3f}, WallLayer, false);
            Box(scene, &wall, {4, 0, z}, {2, 8, 0.3f}, WallLayer, false);
        }
        GameObject& figure = scene.CreateObject("figure");
        bodies.push_back(&Body(figure));
        for (int s = 0; s < 6; ++s) {
            // Lays the shards out in two rows of three: s = 4 gives x = 0.3 * 1 - 0.3 = 0 and y =
            // 0.3 * 1 - 0.15 = 0.15.
            BoxCollider& shard = Box(
                scene, &figure, {0.3f * static_cast<float>(s % 3) - 0.3f, 0.3f * static_cast<float>(s / 3) - 0.15f, 0},
                {0.3f, 0.3f, 0.6f}, ShardLayer, false);
            shard.SetBodyForm(Form);
            bodies.push_back(&Body(shard.GetGameObject()));
        }
        for (int d = 0; d < 2; ++d)
            bodies.push_back(
                &Body(Box(scene, nullptr, {0, 0, 0}, {0.5f, 0.5f, 0.5f}, DetectorLayer, true).GetGameObject()));
        Launch();
    }

    static Rigidbody& Body(GameObject& object) {
        auto& body = object.AddComponent<Rigidbody>();
        body.SetCollisionDetectionMode(CollisionDetectionMode::Continuous);
        return body;
    }

    // Back to the start, all at run speed.
    void Launch() {
        for (Rigidbody* body : bodies) {
            GameObject& object = body->GetGameObject();
            // Shards have the figure as their parent and are skipped, because putting them at the
            // origin too would collapse their grid into one point.
            if (!object.Parent()) object.GetTransform().SetPosition({0, 0, 0});
            // Switching to kinematic and back drops the speed left from the last lap; otherwise
            // the next impulse would add to it and the bodies would outrun the lap length.
            body->SetIsKinematic(true);
            body->SetIsKinematic(false);
            body->AddForce({0, 0, 10}, ForceMode::Impulse);
        }
    }
};

void PhysicsStepRun(benchmark::State& state) {
    RunWorld world(static_cast<int>(state.range(0)));
    PhysicsWorld& physics = world.scene.Physics();
    // With 5 walls a lap is 500 steps, or 100 units, which brings the bodies to the last wall
    // before they are sent back.
    const int stepsPerLap = static_cast<int>(state.range(0)) * 100;  // 20 units per wall at 0.2 per step
    int step = 0;
    for (auto _ : state) {
        physics.Step(0.02f);
        if (++step == stepsPerLap) {
            step = 0;
            world.Launch();
        }
    }
    // The world is built with seven boxes per wall plus six shards and two detectors, so 5 walls
    // make 43.
    state.counters["colliders"] = static_cast<double>(physics.ColliderCount());
}
BENCHMARK(PhysicsStepRun)->Arg(5)->Arg(7)->Arg(14);

void PhysicsStepRest(benchmark::State& state) {
    // Nothing moving: the floor cost of a step.
    RunWorld world(7);
    // The RunWorld constructor has already launched the bodies, so they are stopped here the way
    // Launch does it, but without a new impulse.
    for (Rigidbody* body : world.bodies) {
        body->SetIsKinematic(true);
        body->SetIsKinematic(false);
    }
    PhysicsWorld& physics = world.scene.Physics();
    for (auto _ : state) physics.Step(0.02f);
}
BENCHMARK(PhysicsStepRest);

}  // namespace

BENCHMARK_MAIN();
