// Our physics step beside Bullet's on one and the same run-sized world: a figure of six shard bodies and two
// detector bodies flying down a track of walls (four trigger volumes, a hole panel and two frame posts each)
// between two rails that run the whole track. Bullet has no form-shaped holes, so its panels are four boxes
// around a hole the figure flies through; ours is one panel that lets the figure's form through.
// Also a whole headless frame of a started run beside one Bullet step of a track with as many walls as that
// run has standing, measured in the same run of this program, with their ratio printed at the end.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include <btBulletDynamicsCommon.h>

#include "content/ContentLoader.h"
#include "engine/BoxCollider.h"
#include "engine/DataPaths.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PhysicsWorld.h"
#include "engine/PreferenceStore.h"
#include "engine/Rigidbody.h"
#include "engine/Scene.h"
#include "repository/SaveDataRepository.h"
#include "scene/GameRunner.h"

namespace {

using namespace Quillo::Engine;

constexpr float WallSpacing = 20.0f;
constexpr float Speed = 10.0f;
constexpr float StepSeconds = 0.02f;
constexpr int Form = 3;
constexpr float VolumeOffsets[] = {-3.0f, -1.5f, 0.0f, 1.0f};
constexpr float RailX = 6.0f;

// One lap flies past every wall; then the bodies go back to the start.
int StepsPerLap(int walls) { return static_cast<int>(static_cast<float>(walls) * WallSpacing / (Speed * StepSeconds)); }
float TrackLength(int walls) { return WallSpacing * static_cast<float>(walls + 1); }
glm::vec3 ShardOffset(int s) {
    return {0.3f * static_cast<float>(s % 3) - 0.3f, 0.3f * static_cast<float>(s / 3) - 0.15f, 0.0f};
}

// ---- ours ----

constexpr int ShardLayer = 8;
constexpr int DetectorLayer = 10;
constexpr int WallLayer = 12;
constexpr int VolumeLayer = 13;

struct OurWorld {
    Scene scene;
    std::vector<Rigidbody*> bodies;

    explicit OurWorld(int walls) {
        scene.Load(nullptr);
        PhysicsWorld& physics = scene.Physics();
        physics.SetLayerCollision(ShardLayer, ShardLayer, false);
        physics.SetLayerCollision(ShardLayer, VolumeLayer, false);
        physics.SetLayerCollision(DetectorLayer, WallLayer, false);
        physics.SetLayerCollision(DetectorLayer, DetectorLayer, false);
        physics.SetLayerCollision(DetectorLayer, ShardLayer, false);
        for (int w = 0; w < walls; ++w) {
            const float z = WallSpacing * static_cast<float>(w + 1);
            GameObject& wall = scene.CreateObject("wall");
            wall.GetTransform().SetPosition({0, 0, z});
            for (const float offset : VolumeOffsets) Box(&wall, {0, 0, z + offset}, {6, 6, 0.5f}, VolumeLayer, true);
            Box(&wall, {0, 0, z}, {6, 6, 0.1f}, WallLayer, false).SetHoleForm(Form);
            Box(&wall, {-4, 0, z}, {2, 8, 0.3f}, WallLayer, false);
            Box(&wall, {4, 0, z}, {2, 8, 0.3f}, WallLayer, false);
        }
        const float length = TrackLength(walls);
        for (const float x : {-RailX, RailX})
            Box(nullptr, {x, -1, 0.5f * length}, {0.2f, 0.2f, length}, WallLayer, false);
        GameObject& figure = scene.CreateObject("figure");
        bodies.push_back(&Body(figure));
        for (int s = 0; s < 6; ++s) {
            BoxCollider& shard = Box(&figure, ShardOffset(s), {0.3f, 0.3f, 0.6f}, ShardLayer, false);
            shard.SetBodyForm(Form);
            bodies.push_back(&Body(shard.GetGameObject()));
        }
        for (int d = 0; d < 2; ++d)
            bodies.push_back(&Body(Box(nullptr, {0, 0, 0}, {0.5f, 0.5f, 0.5f}, DetectorLayer, true).GetGameObject()));
        Launch();
    }

    BoxCollider& Box(GameObject* parent, const glm::vec3& position, const glm::vec3& size, int layer, bool trigger) {
        GameObject& object = scene.CreateObject("box", parent);
        object.GetTransform().SetPosition(position);
        object.SetLayer(layer);
        auto& box = object.AddComponent<BoxCollider>();
        box.SetSize(size);
        box.SetIsTrigger(trigger);
        return box;
    }

    static Rigidbody& Body(GameObject& object) {
        auto& body = object.AddComponent<Rigidbody>();
        body.SetCollisionDetectionMode(CollisionDetectionMode::Continuous);
        return body;
    }

    void Launch() {
        for (Rigidbody* body : bodies) {
            GameObject& object = body->GetGameObject();
            if (!object.Parent()) object.GetTransform().SetPosition({0, 0, 0});
            body->SetIsKinematic(true);
            body->SetIsKinematic(false);
            body->AddForce({0, 0, Speed}, ForceMode::Impulse);
        }
    }
};

void BM_PeerStepOurs(benchmark::State& state) {
    const int walls = static_cast<int>(state.range(0));
    OurWorld world(walls);
    PhysicsWorld& physics = world.scene.Physics();
    const int lap = StepsPerLap(walls);
    int step = 0;
    for (auto _ : state) {
        physics.Step(StepSeconds);
        if (++step == lap) {
            step = 0;
            world.Launch();
        }
    }
    state.counters["colliders"] = static_cast<double>(physics.ColliderCount());
}
BENCHMARK(BM_PeerStepOurs)->Arg(5)->Arg(14)->Arg(50)->Arg(140);

// ---- Bullet ----

enum Group : int { ShardGroup = 1, DetectorGroup = 2, WallGroup = 4, VolumeGroup = 8 };

struct BulletWorld {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btMotionState>> motions;
    std::vector<std::unique_ptr<btCollisionObject>> statics;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<btRigidBody*> movers;
    std::vector<btVector3> starts;
    long long touching = 0;

    explicit BulletWorld(int walls) {
        world.setGravity({0, 0, 0});
        // Static objects keep their bounds; as a game would set it up.
        world.setForceUpdateAllAabbs(false);
        for (int w = 0; w < walls; ++w) {
            const float z = WallSpacing * static_cast<float>(w + 1);
            for (const float offset : VolumeOffsets)
                Static({0, 0, z + offset}, {6, 6, 0.5f}, VolumeGroup, DetectorGroup, true);
            // The panel as four boxes around a 2 x 2 hole.
            Static({0, 2, z}, {6, 2, 0.1f}, WallGroup, ShardGroup, false);
            Static({0, -2, z}, {6, 2, 0.1f}, WallGroup, ShardGroup, false);
            Static({-2, 0, z}, {2, 2, 0.1f}, WallGroup, ShardGroup, false);
            Static({2, 0, z}, {2, 2, 0.1f}, WallGroup, ShardGroup, false);
            Static({-4, 0, z}, {2, 8, 0.3f}, WallGroup, ShardGroup, false);
            Static({4, 0, z}, {2, 8, 0.3f}, WallGroup, ShardGroup, false);
        }
        const float length = TrackLength(walls);
        for (const float x : {-RailX, RailX})
            Static({x, -1, 0.5f * length}, {0.2f, 0.2f, length}, WallGroup, ShardGroup, false);
        for (int s = 0; s < 6; ++s) {
            const glm::vec3 o = ShardOffset(s);
            Mover(Add({o.x, o.y, o.z}, {0.3f, 0.3f, 0.6f}, 1.0f, ShardGroup, WallGroup, false));
        }
        for (int d = 0; d < 2; ++d) Mover(Add({0, 0, 0}, {0.5f, 0.5f, 0.5f}, 1.0f, DetectorGroup, VolumeGroup, true));
        Launch();
    }

    void Static(const btVector3& position, const btVector3& size, int group, int mask, bool trigger) {
        shapes.push_back(std::make_unique<btBoxShape>(size * 0.5f));
        statics.push_back(std::make_unique<btCollisionObject>());
        btCollisionObject& object = *statics.back();
        btTransform transform;
        transform.setIdentity();
        transform.setOrigin(position);
        object.setWorldTransform(transform);
        object.setCollisionShape(shapes.back().get());
        int flags = object.getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT;
        if (trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        object.setCollisionFlags(flags);
        world.addCollisionObject(&object, group, mask);
        object.setActivationState(ISLAND_SLEEPING);
    }

    btRigidBody& Add(const btVector3& position, const btVector3& size, float mass, int group, int mask, bool trigger) {
        shapes.push_back(std::make_unique<btBoxShape>(size * 0.5f));
        btTransform start;
        start.setIdentity();
        start.setOrigin(position);
        motions.push_back(std::make_unique<btDefaultMotionState>(start));
        btVector3 inertia(0, 0, 0);
        if (mass > 0.0f) shapes.back()->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, motions.back().get(), shapes.back().get(), inertia);
        bodies.push_back(std::make_unique<btRigidBody>(info));
        btRigidBody& body = *bodies.back();
        if (trigger) body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        world.addRigidBody(&body, group, mask);
        return body;
    }

    void Mover(btRigidBody& body) {
        body.setActivationState(DISABLE_DEACTIVATION);
        body.setAngularFactor(0.0f);
        body.setCcdMotionThreshold(0.1f);
        body.setCcdSweptSphereRadius(0.1f);
        movers.push_back(&body);
        starts.push_back(body.getWorldTransform().getOrigin());
    }

    void Launch() {
        for (std::size_t i = 0; i < movers.size(); ++i) {
            btTransform transform;
            transform.setIdentity();
            transform.setOrigin(starts[i]);
            movers[i]->setWorldTransform(transform);
            movers[i]->getMotionState()->setWorldTransform(transform);
            movers[i]->setLinearVelocity({0, 0, Speed});
            movers[i]->setAngularVelocity({0, 0, 0});
        }
    }

    // One step, then the touching pairs read as a game reads its contacts and triggers.
    void Step() {
        world.stepSimulation(StepSeconds, 1, StepSeconds);
        const int manifolds = dispatcher.getNumManifolds();
        for (int i = 0; i < manifolds; ++i)
            if (dispatcher.getManifoldByIndexInternal(i)->getNumContacts() > 0) ++touching;
    }

    ~BulletWorld() {
        for (auto& body : bodies) world.removeRigidBody(body.get());
        for (auto& object : statics) world.removeCollisionObject(object.get());
    }
};

void BM_PeerStepBullet(benchmark::State& state) {
    const int walls = static_cast<int>(state.range(0));
    BulletWorld world(walls);
    const int lap = StepsPerLap(walls);
    int step = 0;
    for (auto _ : state) {
        world.Step();
        if (++step == lap) {
            step = 0;
            world.Launch();
        }
    }
    benchmark::DoNotOptimize(world.touching);
    state.counters["objects"] = static_cast<double>(world.bodies.size() + world.statics.size());
}
BENCHMARK(BM_PeerStepBullet)->Arg(5)->Arg(14)->Arg(50)->Arg(140);

// ---- a headless frame beside a Bullet step ----

// Memory-backed where there is one, so that the disk does not hide the CPU cost of a frame.
std::filesystem::path BenchTempRoot() {
    std::error_code error;
    if (std::filesystem::is_directory("/dev/shm", error)) return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

// Keeps the benchmark's saves and preferences out of the player's data directory.
struct BenchDataDirectory {
    std::filesystem::path path = BenchTempRoot() / ("quillo-peer-bench-" + std::to_string(::getpid()));
    BenchDataDirectory() { std::filesystem::create_directories(path); }
    ~BenchDataDirectory() { std::filesystem::remove_all(path); }
};

Quillo::SceneSetup::SceneAssets& Assets() {
    static Quillo::SceneSetup::SceneAssets assets(Quillo::Content::LoadContent(QUILLO_CONTENT_DIR));
    return assets;
}

// A run the automatic player keeps going, 600 frames in, with the stores it saves to.
struct StartedRun {
    BenchDataDirectory data;
    Quillo::Repository::SaveDataRepository saveData{data.path};
    PreferenceStore preferences{DataPaths::InDirectory(data.path).PreferencesFile()};
    std::unique_ptr<Quillo::SceneSetup::GameRunner> runner;

    StartedRun() {
        Quillo::SceneSetup::SceneOptions options;
        options.stores = {&saveData, &preferences};
        options.autoPlay = true;
        // As the headless app runs it: nothing draws the particles.
        options.simulateParticles = false;
        runner = std::make_unique<Quillo::SceneSetup::GameRunner>(Assets(), options, 7);
        runner->Load();
        runner->StartRun();
        for (int frame = 0; frame < 600; ++frame) runner->Tick();
    }

    // The walls standing: the hole panels taking part in physics.
    int Walls() const {
        int walls = 0;
        for (const BoxCollider* box : runner->GetScene().FindAll<BoxCollider>(false))
            if (box->IsRegistered() && (box->HoleForm() != 0 || box->PassesAllForms())) ++walls;
        return walls;
    }
};

// Not inlined, so that callgrind can count the frames alone: --toggle-collect='*PlayMeasuredFrame*'.
[[gnu::noinline]] void PlayMeasuredFrame(Quillo::SceneSetup::GameRunner& runner) { runner.Tick(); }

void BM_RunFrameHeadless(benchmark::State& state) {
    StartedRun run;
    const PhysicsWorld& physics = run.runner->GetScene().Physics();
    state.counters["walls"] = static_cast<double>(run.Walls());
    state.counters["colliders"] = static_cast<double>(physics.ColliderCount());
    state.counters["bodies"] = static_cast<double>(physics.BodyCount());
    for (auto _ : state) PlayMeasuredFrame(*run.runner);
}

// Collects the CPU time of every repetition (both in microseconds) and prints the medians and their ratio after
// the table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                _times[run.run_name.function_name].push_back(run.GetAdjustedCPUTime());
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        const auto frame = Median("BM_RunFrameHeadless");
        const auto step = Median("BM_RunStepBullet");
        if (frame <= 0.0 || step <= 0.0) return;
        std::printf("headless frame %.3f us, Bullet step %.3f us (CPU medians of %zu and %zu), frame / step = %.3f\n",
                    frame, step, _times["BM_RunFrameHeadless"].size(), _times["BM_RunStepBullet"].size(), frame / step);
    }

private:
    double Median(const std::string& name) {
        std::vector<double> times = _times[name];
        if (times.empty()) return 0.0;
        std::sort(times.begin(), times.end());
        const std::size_t n = times.size();
        return n % 2 == 1 ? times[n / 2] : 0.5 * (times[n / 2 - 1] + times[n / 2]);
    }

    std::map<std::string, std::vector<double>> _times;
};

}  // namespace

int main(int argc, char** argv) {
    Quillo::Engine::Log::SetSink({});
    benchmark::Initialize(&argc, argv);
    // The Bullet track has as many walls as the started run has standing.
    const int walls = StartedRun().Walls();
    benchmark::RegisterBenchmark("BM_RunFrameHeadless", BM_RunFrameHeadless)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_RunStepBullet", BM_PeerStepBullet)->Arg(walls)->Unit(benchmark::kMicrosecond);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
