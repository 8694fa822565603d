// Pins which per-frame callbacks a component's class is seen to override, and that the frame still calls
// every one it overrides, also through a base class, and starts components that override no Start.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Scene.h"

using namespace Quillo::Engine;
using ::testing::ElementsAre;

namespace {

std::vector<std::string>* gCalls = nullptr;

class Quiet : public Component {};

class Updater : public Component {
protected:
    void Update() override { gCalls->push_back(Name() + " update"); }
};

// Inherits its override and adds another.
class LateUpdater : public Updater {
protected:
    void LateUpdate() override { gCalls->push_back(Name() + " late"); }
};

class PublicFixed : public Component {
public:
    void FixedUpdate() override { gCalls->push_back(Name() + " fixed"); }
};

// A private override cannot be named from outside: that callback is called.
class PrivateStart : public Component {
private:
    void Start() override { gCalls->push_back(Name() + " start"); }
};

class Sealed final : public Component {
protected:
    void Update() override { gCalls->push_back(Name() + " update"); }
};

constexpr unsigned char Bit(FrameCallback callback) { return static_cast<unsigned char>(callback); }

static_assert(Component::FrameCallbacksOf<Quiet>() == 0);
static_assert(Component::FrameCallbacksOf<Updater>() == Bit(FrameCallback::Update));
static_assert(Component::FrameCallbacksOf<LateUpdater>() ==
              (Bit(FrameCallback::Update) | Bit(FrameCallback::LateUpdate)));
static_assert(Component::FrameCallbacksOf<PublicFixed>() == Bit(FrameCallback::FixedUpdate));
static_assert(Component::FrameCallbacksOf<PrivateStart>() == Bit(FrameCallback::Start));
static_assert(Component::FrameCallbacksOf<Sealed>() == AllFrameCallbacks);

TEST(EngineFrameCallbacks, EveryOverriddenCallbackRunsAndComponentsWithoutStartStillStart) {
    std::vector<std::string> calls;
    gCalls = &calls;
    Scene scene;
    scene.Load([](Scene& s) {
        s.CreateObject("quiet").AddComponent<Quiet>();
        s.CreateObject("late").AddComponent<LateUpdater>();
        s.CreateObject("fixed").AddComponent<PublicFixed>();
        s.CreateObject("private").AddComponent<PrivateStart>();
        s.CreateObject("sealed").AddComponent<Sealed>();
    });
    scene.Tick(0.02f);
    EXPECT_THAT(calls, ElementsAre("private start", "fixed fixed", "late update", "sealed update", "late late"));
    auto& quiet = *scene.Find("quiet")->GetComponent<Quiet>();
    EXPECT_TRUE(quiet.IsStarted());
    EXPECT_FALSE(quiet.HasFrameCallback(FrameCallback::Update));

    // One added mid-run joins the passes of the next frame, after its Start.
    calls.clear();
    auto& added = scene.CreateObject("added").AddComponent<Updater>();
    scene.Tick(0.02f);
    EXPECT_TRUE(added.IsStarted());
    EXPECT_THAT(calls, ElementsAre("fixed fixed", "late update", "sealed update", "added update", "late late"));
    gCalls = nullptr;
}

// Trees instantiated anywhere (under an old object, under one just made, at the root) and destroyed keep the
// passes in hierarchy order: the frame calls them as a walk of the tree finds them.
TEST(EngineFrameCallbacks, InstantiatedAndDestroyedTreesKeepTheUpdatesInHierarchyOrder) {
    std::vector<std::string> calls;
    gCalls = &calls;
    Scene scene;
    scene.Load([](Scene& s) {
        for (const char* name : {"a", "b", "c"}) {
            auto& root = s.CreateObject(name);
            root.AddComponent<Updater>();
            s.CreateObject(std::string(name) + "1", &root).AddComponent<Updater>();
        }
    });
    int made = 0;
    const auto pair = [&made](const std::string& name) {
        return ObjectTemplate(name, [name, &made] {
            auto root = std::make_unique<GameObject>(name + std::to_string(made++));
            root->AddComponent<Quiet>();
            root->AddComponent<Updater>();
            root->CreateChild(root->Name() + "-child").AddComponent<LateUpdater>();
            return root;
        });
    };
    // Objects on their way out still have this frame.
    const auto expectTreeOrder = [&] {
        std::vector<std::string> expected;
        for (const Updater* u : scene.FindAll<Updater>(false)) expected.push_back(u->Name() + " update");
        for (const LateUpdater* u : scene.FindAll<LateUpdater>(false)) expected.push_back(u->Name() + " late");
        calls.clear();
        scene.Tick(0.02f);
        EXPECT_EQ(calls, expected);
    };
    expectTreeOrder();

    scene.Instantiate(pair("under-a"), *scene.Find("a"));
    GameObject& underB = scene.Instantiate(pair("under-b"), scene.Find("b1"), {0, 0, 0});
    scene.Instantiate(pair("in-new"), underB);
    scene.Instantiate(pair("root"), nullptr, {0, 0, 0});
    expectTreeOrder();

    scene.Destroy(*scene.Find("a1"));
    scene.Destroy(underB);
    scene.Instantiate(pair("under-c"), *scene.Find("c"));
    expectTreeOrder();
    scene.Instantiate(pair("under-a"), *scene.Find("a"));
    expectTreeOrder();
    EXPECT_EQ(scene.Find("b1")->Children().size(), 0u);
    gCalls = nullptr;
}

}  // namespace
