// Pins the scene's object model: load order, activation, the enabled flag, templates, destroy, references,
// lookups, reload and quit.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/CapturedLog.h"
#include "engine/Scene.h"

using namespace Quillo::Engine;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

using Journal = std::vector<std::string>;
// Shorter than one fixed step, so a first tick of this length runs no FixedUpdate and the second
// one does. Tests that count fixed steps depend on that ratio.
constexpr float Frame = 1.0f / 60.0f;

// Writes "tag.Callback" for every lifecycle callback; a hook lets a test act inside one.
class Recorder : public Component {
public:
    using Hook = std::function<void(Recorder&)>;
    // Only the journal's address is kept, and OnDisable and OnDestroy still write through it. The
    // journal must therefore outlive the scene or detached tree that owns the component.
    Recorder(Journal& journal, std::string tag) : _journal(&journal), _tag(std::move(tag)) {}
    const std::string& Tag() const { return _tag; }

    // An empty hook is skipped. LateUpdate, FixedUpdate and OnApplicationQuit pass an empty one to
    // Note, so a test can see those calls in the journal but cannot act inside them.
    Hook onAwake, onEnable, onStart, onUpdate, onDisable, onDestroy;

protected:
    void Awake() override { Note("Awake", onAwake); }
    void OnEnable() override { Note("OnEnable", onEnable); }
    void Start() override { Note("Start", onStart); }
    void Update() override { Note("Update", onUpdate); }
    void LateUpdate() override { Note("LateUpdate", {}); }
    void FixedUpdate() override { Note("FixedUpdate", {}); }
    void OnDisable() override { Note("OnDisable", onDisable); }
    void OnDestroy() override { Note("OnDestroy", onDestroy); }
    void OnApplicationQuit() override { Note("Quit", {}); }

private:
    void Note(const char* what, const Hook& hook) {
        // The entry goes in before the hook runs, so whatever the hook triggers is listed after
        // its cause: "gun.Update" comes first, then the "shot.Awake" it led to.
        _journal->push_back(_tag + "." + what);
        if (hook) {
            // Calling the member directly would destroy the running lambda and its captures as
            // soon as a hook sets itself to nullptr, which several tests do to act only once.
            const Hook copy = hook;  // the hook may replace itself
            copy(*this);
        }
    }
    Journal* _journal;
    std::string _tag;
};

// The entries of a journal for the named callbacks only, in order.
Journal Only(const Journal& journal, std::initializer_list<std::string_view> callbacks) {
    Journal kept;
    for (const std::string& entry : journal) {
        // Splits at the first dot: "a1.Start" gives "Start", so a tag must not contain a dot. For
        // an entry without one, such as "built", find returns npos, adding 1 wraps to 0, and the
        // whole text is compared.
        const std::string_view what = std::string_view(entry).substr(entry.find('.') + 1);
        for (const std::string_view callback : callbacks)
            if (what == callback) kept.push_back(entry);
    }
    return kept;
}

// Accepts a list of any polymorphic component type, so a search for the base class can be compared
// by tag as well. The reference cast throws std::bad_cast if an element is not a Recorder.
template <class T>
std::vector<std::string> Tags(const std::vector<T*>& components) {
    std::vector<std::string> tags;
    for (const T* component : components) tags.push_back(dynamic_cast<const Recorder&>(*component).Tag());
    return tags;
}

class SceneFixture : public ::testing::Test {
protected:
    // Returns the new component so that a hook can be attached in the same statement. Inside a
    // Load builder this is early enough for onAwake, because nothing wakes until the builder
    // returns. On a live object Awake has already run by the time this returns, so an onAwake set
    // on the result would come too late.
    Recorder& Add(GameObject& object, std::string tag) {
        return object.AddComponent<Recorder>(journal, std::move(tag));
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) scene.Tick(Frame);
    }

    // Declared before the scene: the scene's teardown still writes OnDisable/OnDestroy here.
    Journal journal;
    Scene scene;
};

// ---- Lifecycle -------------------------------------------------------------------------------------------

class EngineLifecycle : public SceneFixture {};

TEST_F(EngineLifecycle, LoadBuildsTheWholeTreeThenWakesItInHierarchyOrder) {
    scene.Load([&](Scene& s) {
        GameObject& a = s.CreateObject("A");
        // The hook runs after the builder has returned but still inside Load, so it looks C up
        // through the scene instead of holding a reference to something the builder has yet to
        // create.
        Add(a, "a1").onAwake = [&](Recorder&) {
            // The whole tree exists before the first Awake; later objects are still asleep.
            const GameObject* c = scene.Find("C");
            journal.push_back(c && !c->GetComponent<Recorder>()->IsAwake() ? "C built, asleep" : "C missing");
        };
        Add(a, "a2");
        Add(s.CreateObject("B", &a), "b1");
        GameObject& hidden = s.CreateObject("Hidden", &a);
        // Switched off while building, so h1 must not appear in any of the lists below.
        hidden.SetActive(false);
        Add(hidden, "h1");
        Add(s.CreateObject("C"), "c1");
        journal.push_back("built");
    });

    // "built" comes first because no Awake may run during the builder. After that each component
    // gets Awake and OnEnable as a pair before the next one wakes; it is not one pass of Awake
    // followed by one of OnEnable.
    EXPECT_THAT(journal, ElementsAre("built", "a1.Awake", "C built, asleep", "a1.OnEnable", "a2.Awake", "a2.OnEnable",
                                     "b1.Awake", "b1.OnEnable", "c1.Awake", "c1.OnEnable"));
    journal.clear();
    Frames(1);
    // Here the passes are separate: all four have started before the first one updates, so an
    // Update can rely on the Start of a component further down the tree.
    EXPECT_THAT(Only(journal, {"Start", "Update"}), ElementsAre("a1.Start", "a2.Start", "b1.Start", "c1.Start",
                                                                "a1.Update", "a2.Update", "b1.Update", "c1.Update"));
}

TEST_F(EngineLifecycle, StartRunsOnceBeforeTheFirstFixedUpdateAndUpdate) {
    scene.Load([&](Scene& s) { Add(s.CreateObject("A"), "a"); });
    // A single long frame puts two FixedUpdate calls ahead of the first Update, which shows that
    // Start does not wait for Update when a fixed step comes sooner.
    scene.Tick(0.05f);  // two fixed steps in the first frame
    Frames(5);

    const Journal calls = Only(journal, {"Start", "FixedUpdate", "Update"});
    // Stops the test here if calls are missing, since the lines below index the first four
    // entries.
    ASSERT_GE(calls.size(), 4u);
    EXPECT_EQ(calls[0], "a.Start");
    EXPECT_EQ(calls[1], "a.FixedUpdate");
    EXPECT_EQ(calls[2], "a.FixedUpdate");
    EXPECT_EQ(calls[3], "a.Update");
    EXPECT_EQ(Only(journal, {"Start"}).size(), 1u);
    // One Update from the long tick plus five from Frames(5); the number of fixed steps in a tick
    // does not change it.
    EXPECT_EQ(Only(journal, {"Update"}).size(), 6u);
}

TEST_F(EngineLifecycle, AwakeWaitsUntilTheObjectIsFirstActiveInHierarchy) {
    struct Case {
        const char* name;
        bool parentInactive;
        bool childInactive;
    };
    for (const Case& c : {Case{"inactive itself", false, true}, Case{"under an inactive parent", true, false},
                          Case{"inactive itself and under an inactive parent", true, true}}) {
        SCOPED_TRACE(c.name);
        // Each case gets its own journal and scene so that nothing carries over. The journal is
        // declared first because the scene's teardown writes to it at the end of each round.
        Journal log;
        Scene s;
        GameObject* parent = nullptr;
        GameObject* child = nullptr;
        s.Load([&](Scene& sc) {
            parent = &sc.CreateObject("Parent");
            child = &sc.CreateObject("Child", parent);
            child->AddComponent<Recorder>(log, "c");
            // Both flags are set inside the builder, before the waking pass, so the child has not
            // been active in the hierarchy at any moment when Load returns.
            parent->SetActive(!c.parentInactive);
            child->SetActive(!c.childInactive);
        });
        s.Tick(Frame);
        // A full tick has gone by as well: frames do not wake an object that is inactive in the
        // hierarchy.
        EXPECT_THAT(log, IsEmpty());

        if (c.parentInactive) parent->SetActive(true);
        // With both flags off, activating the parent is not enough, because the child's own flag
        // still holds it back. It wakes only with the last of the two changes.
        if (c.parentInactive && c.childInactive) {
            EXPECT_THAT(log, IsEmpty());
        }
        if (c.childInactive) child->SetActive(true);
        // Waking happens inside SetActive itself, with no tick in between.
        EXPECT_THAT(log, ElementsAre("c.Awake", "c.OnEnable"));

        log.clear();
        child->SetActive(false);
        child->SetActive(true);
        s.Tick(Frame);
        // Switching off and on repeats OnDisable and OnEnable but not Awake. Start had not run
        // yet, as no tick came between waking and the toggle, so it runs once in the tick above.
        EXPECT_THAT(Only(log, {"Awake", "OnEnable", "OnDisable", "Start"}),
                    ElementsAre("c.OnDisable", "c.OnEnable", "c.Start"));
    }
}

TEST_F(EngineLifecycle, ActivationChangesReachTheSubtreeOnceInHierarchyOrder) {
    GameObject* p = nullptr;
    GameObject* c = nullptr;
    scene.Load([&](Scene& s) {
        p = &s.CreateObject("P");
        Add(*p, "p");
        c = &s.CreateObject("C", p);
        Add(*c, "c");
        Add(s.CreateObject("G", c), "g");
    });
    journal.clear();

    p->SetActive(false);
    EXPECT_THAT(journal, ElementsAre("p.OnDisable", "c.OnDisable", "g.OnDisable"));
    // ActiveSelf is the object's own flag and ActiveInHierarchy also needs every ancestor to be
    // active. Deactivating P changes only the second for C.
    EXPECT_TRUE(c->ActiveSelf());
    EXPECT_FALSE(c->ActiveInHierarchy());

    journal.clear();
    p->SetActive(false);
    // This clears C's own flag without any callback, as C is already disabled through P. The
    // change shows only when P comes back.
    c->SetActive(false);  // already inactive in hierarchy
    EXPECT_THAT(journal, IsEmpty());

    p->SetActive(true);
    // C keeps its own flag off, so activation stops there and G below it stays disabled too.
    EXPECT_THAT(journal, ElementsAre("p.OnEnable"));
    journal.clear();
    c->SetActive(true);
    // G's own flag was on throughout, so it follows C without a call of its own.
    EXPECT_THAT(journal, ElementsAre("c.OnEnable", "g.OnEnable"));
}

TEST_F(EngineLifecycle, EnabledFlagDrivesEnableDisableStartAndUpdate) {
    GameObject* object = nullptr;
    Recorder* y = nullptr;
    scene.Load([&](Scene& s) {
        object = &s.CreateObject("O");
        Add(*object, "x");
        y = &Add(*object, "y");
        // Set during the build, before waking, so y misses its first OnEnable instead of getting
        // an OnEnable and then an OnDisable.
        y->SetEnabled(false);
    });
    // A disabled component still wakes with its object, but is not enabled, started or updated.
    EXPECT_THAT(journal, ElementsAre("x.Awake", "x.OnEnable", "y.Awake"));
    journal.clear();
    Frames(1);
    EXPECT_THAT(Only(journal, {"Start", "Update"}), ElementsAre("x.Start", "x.Update"));

    journal.clear();
    y->SetEnabled(true);
    EXPECT_THAT(journal, ElementsAre("y.OnEnable"));
    Frames(1);
    // y starts in the first frame after it is enabled, and the start pass runs ahead of all
    // updates, so y.Start comes even before x.Update.
    EXPECT_THAT(Only(journal, {"Start", "Update"}), ElementsAre("y.Start", "x.Update", "y.Update"));

    journal.clear();
    y->SetEnabled(false);
    Frames(1);
    // y gets OnDisable inside SetEnabled and is already missing from the next update pass.
    EXPECT_THAT(Only(journal, {"OnDisable", "Update"}), ElementsAre("y.OnDisable", "x.Update"));

    journal.clear();
    object->SetActive(false);
    y->SetEnabled(true);  // no callback while the object is inactive
    EXPECT_THAT(journal, ElementsAre("x.OnDisable"));
    object->SetActive(true);
    // Activation looks at each component's flag at that moment. y was switched on while the object
    // was off, so its OnEnable comes now, after x's, in the order they were added.
    EXPECT_THAT(journal, ElementsAre("x.OnDisable", "x.OnEnable", "y.OnEnable"));
    EXPECT_EQ(Only(journal, {"Start"}).size(), 0u);
}

TEST_F(EngineLifecycle, ComponentAddedToALiveObjectWakesAtOnceAndStartsNextFrame) {
    // With nothing to build, Load leaves a running scene without objects. What is added after it
    // wakes at once instead of waiting for the end of a build.
    scene.Load({});
    Frames(1);
    GameObject& late = scene.CreateObject("Late");
    Add(late, "late");
    // Start is not in this list: it belongs to the next tick, where it still comes before the
    // first Update.
    EXPECT_THAT(journal, ElementsAre("late.Awake", "late.OnEnable"));
    Frames(1);
    EXPECT_THAT(Only(journal, {"Start", "Update"}), ElementsAre("late.Start", "late.Update"));
}

TEST_F(EngineLifecycle, CallbacksThatChangeActivationTakeEffectAtOnce) {
    GameObject* sleeper = nullptr;
    scene.Load([&](Scene& s) {
        sleeper = &s.CreateObject("Sleeper");
        // Deactivates its own object while waking: no OnEnable until it is activated again.
        Add(*sleeper, "sleeper").onAwake = [](Recorder& self) { self.GetGameObject().SetActive(false); };
        // Disables itself when enabled: OnDisable follows at once and it never starts.
        Add(s.CreateObject("Shy"), "shy").onEnable = [](Recorder& self) { self.SetEnabled(false); };
    });
    Frames(2);
    // Two frames bring no Start and no Update for either one. Sleeper's object is inactive; Shy's
    // object is still active but the component is disabled, and either is enough to hold Start
    // back.
    EXPECT_THAT(journal, ElementsAre("sleeper.Awake", "shy.Awake", "shy.OnEnable", "shy.OnDisable"));

    journal.clear();
    sleeper->SetActive(true);
    Frames(1);
    // Awake is not repeated: it ran when the object first became active, even though the hook
    // switched the object off during the call.
    EXPECT_THAT(Only(journal, {"Awake", "OnEnable", "Start"}), ElementsAre("sleeper.OnEnable", "sleeper.Start"));
}

// ---- Templates and Instantiate ---------------------------------------------------------------------------

class EngineInstantiate : public SceneFixture {
protected:
    TemplateOf<Recorder> MakeShot() {
        // The factory captures the fixture and runs on every Instantiate, so the template must not
        // be used after the fixture is gone. It builds a detached tree, which does not wake yet.
        return TemplateOf<Recorder>("Shot", [this] {
            auto root = std::make_unique<GameObject>("Shot");
            // The hook can be attached after AddComponent because the root is not in a scene yet.
            // It records the position seen during Awake, which shows whether the pose was set
            // before or after waking.
            root->AddComponent<Recorder>(journal, "shot").onAwake = [this](Recorder& self) {
                poseInAwake = self.GetTransform().Position();
            };
            root->CreateChild("Tip").AddComponent<Recorder>(journal, "tip");
            return root;
        });
    }
    glm::vec3 poseInAwake{0.0f};
};

TEST_F(EngineInstantiate, WakesInsideTheCallAtTheGivenWorldPoseAndStartsBeforeItsNextUpdate) {
    GameObject* holder = nullptr;
    scene.Load([&](Scene& s) {
        holder = &s.CreateObject("Holder");
        // A moved, turned and scaled parent makes world and local pose differ. If (1, 2, 3) were
        // taken as local, scaling gives (2, 4, 6), the turn about Y gives (6, 4, -2) and the move
        // gives (16, 4, -2), far from what is expected below.
        holder->GetTransform().SetPosition({10, 0, 0});
        holder->GetTransform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
        holder->GetTransform().SetLocalScale(glm::vec3(2.0f));
    });
    Frames(1);
    const TemplateOf<Recorder> shot = MakeShot();
    const glm::quat rotation = glm::angleAxis(glm::radians(30.0f), glm::vec3(1, 0, 0));

    Recorder& first = scene.Instantiate(shot, holder, {1, 2, 3}, rotation);

    // The journal is already complete when Instantiate returns, children included, and no Start is
    // in it.
    EXPECT_THAT(journal, ElementsAre("shot.Awake", "shot.OnEnable", "tip.Awake", "tip.OnEnable"));
    EXPECT_EQ(first.Tag(), "shot");
    EXPECT_EQ(first.GetGameObject().Parent(), holder);
    // The pose must be in place before Awake runs, not corrected afterwards, so that Awake can
    // read its own position.
    EXPECT_NEAR(glm::distance(poseInAwake, glm::vec3(1, 2, 3)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(first.GetTransform().Position(), glm::vec3(1, 2, 3)), 0.0f, 1e-5f);
    // q and -q describe the same rotation, so the dot product may be 1 or -1 for a match.
    EXPECT_NEAR(std::abs(glm::dot(first.GetTransform().Rotation(), rotation)), 1.0f, 1e-5f);

    // Every call builds a fresh tree.
    Recorder& second = scene.Instantiate(shot, nullptr, {0, 0, 0});
    EXPECT_NE(&first, &second);
    // The second tree has no parent and becomes a root object, so the holder still has only the
    // first.
    EXPECT_EQ(holder->Children().size(), 1u);

    journal.clear();
    Frames(1);
    // The two trees share their tags. The first shot/tip pair is the one under Holder, which comes
    // earlier in the hierarchy than the second tree at the root. All four start before any of them
    // updates.
    EXPECT_THAT(Only(journal, {"Start", "Update"}),
                ElementsAre("shot.Start", "tip.Start", "shot.Start", "tip.Start", "shot.Update", "tip.Update",
                            "shot.Update", "tip.Update"));
}

TEST_F(EngineInstantiate, OneMadeDuringUpdateIsNotUpdatedUntilItHasStarted) {
    const TemplateOf<Recorder> shot = MakeShot();
    scene.Load([&](Scene& s) {
        // Clearing the hook limits this to one spawn; otherwise frame 2 would add another shot and
        // the expected list would not hold.
        Add(s.CreateObject("Gun"), "gun").onUpdate = [&](Recorder& self) {
            scene.Instantiate(shot, nullptr, {0, 0, 5});
            self.onUpdate = nullptr;
        };
    });
    Frames(2);
    // In frame 1 the new objects wake but miss the rest of the frame, LateUpdate included. In
    // frame 2 their Start comes before gun.Update, although the gun is earlier in the hierarchy,
    // because starting is a pass of its own.
    EXPECT_THAT(Only(journal, {"Awake", "OnEnable", "Start", "Update", "LateUpdate"}),
                ElementsAre("gun.Awake", "gun.OnEnable", "gun.Start", "gun.Update", "shot.Awake", "shot.OnEnable",
                            "tip.Awake", "tip.OnEnable", "gun.LateUpdate",  // frame 1
                            "shot.Start", "tip.Start", "gun.Update", "shot.Update", "tip.Update", "gun.LateUpdate",
                            "shot.LateUpdate", "tip.LateUpdate"));
}

// Spawns once from a fixed step, as a physics callback would.
class FixedSpawner : public Component {
public:
    std::function<void()> spawn;

protected:
    void FixedUpdate() override {
        // The member is emptied before the call, so later fixed steps, or one entered from inside
        // the call, find nothing left to spawn. The temporary keeps the callable alive until it
        // returns.
        if (spawn) std::exchange(spawn, nullptr)();
    }
};

TEST_F(EngineInstantiate, OneMadeDuringFixedUpdateStartsBeforeThatFramesUpdate) {
    const TemplateOf<Recorder> shot = MakeShot();
    scene.Load([&](Scene& s) {
        GameObject& gun = s.CreateObject("Gun");
        Add(gun, "gun");
        gun.AddComponent<FixedSpawner>().spawn = [&] { scene.Instantiate(shot, nullptr, {0, 0, 0}); };
    });
    Frames(2);  // the first fixed step falls in the second frame
    // The first gun.Update belongs to frame 1. In frame 2 the shot wakes in the fixed step and
    // another start pass runs before Update, so unlike an object made in Update it takes part in
    // that same frame's updates.
    EXPECT_THAT(Only(journal, {"Awake", "Start", "Update"}),
                ElementsAre("gun.Awake", "gun.Start", "gun.Update", "shot.Awake", "tip.Awake", "shot.Start",
                            "tip.Start", "gun.Update", "shot.Update", "tip.Update"));
}

// ---- Destroy ---------------------------------------------------------------------------------------------

class EngineDestroy : public SceneFixture {};

TEST_F(EngineDestroy, TakesEffectAtTheEndOfTheFrameForTheWholeSubtree) {
    // A Ref is used instead of a raw pointer because it is read again after the object has been
    // freed.
    Ref<GameObject> doomed;
    scene.Load([&](Scene& s) {
        GameObject& killer = s.CreateObject("Killer");
        GameObject& p = s.CreateObject("P");
        Add(p, "p");
        Add(s.CreateObject("C", &p), "c");
        doomed = p;
        // Killer is created before P, so P's own update is still to come when the destroy is
        // requested. That is what shows that the request does not take P out of the running frame.
        Add(killer, "killer").onUpdate = [&](Recorder& self) {
            scene.Destroy(*doomed);
            self.onUpdate = nullptr;
        };
    });
    journal.clear();
    Frames(1);

    // The object still updates in the frame it was destroyed in; the callbacks come after LateUpdate.
    EXPECT_THAT(Only(journal, {"Update", "LateUpdate", "OnDisable", "OnDestroy"}),
                ElementsAre("killer.Update", "p.Update", "c.Update", "killer.LateUpdate", "p.LateUpdate",
                            "c.LateUpdate", "p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"));
    EXPECT_TRUE(doomed.IsNone());
    EXPECT_EQ(scene.Find("P"), nullptr);
    EXPECT_EQ(scene.Find("C"), nullptr);
    ASSERT_EQ(scene.RootObjects().size(), 1u);

    journal.clear();
    Frames(1);
    EXPECT_THAT(Only(journal, {"Update"}), ElementsAre("killer.Update"));
}

TEST_F(EngineDestroy, IsPendingUntilTheFrameEnds) {
    GameObject* object = nullptr;
    scene.Load([&](Scene& s) {
        object = &s.CreateObject("O");
        Add(*object, "o");
    });
    const Ref<GameObject> ref(object);
    scene.Destroy(*object);
    scene.Destroy(*object);  // twice is once
    // The reference stays usable while the destroy is pending; code that must know earlier has to
    // ask IsPendingDestroy.
    EXPECT_TRUE(ref);
    EXPECT_TRUE(object->IsPendingDestroy());
    EXPECT_THAT(Only(journal, {"OnDestroy"}), IsEmpty());
    Frames(1);
    EXPECT_FALSE(ref);
    // Destroy was called outside a tick, so the request waits for the end of the next one. The two
    // calls lead to one set of callbacks.
    EXPECT_THAT(Only(journal, {"OnDisable", "OnDestroy"}), ElementsAre("o.OnDisable", "o.OnDestroy"));
}

TEST_F(EngineDestroy, InactiveObjectsGetOnDestroyOnlyIfTheyWoke) {
    GameObject* wokeThenHidden = nullptr;
    GameObject* neverActive = nullptr;
    scene.Load([&](Scene& s) {
        wokeThenHidden = &s.CreateObject("WokeThenHidden");
        Add(*wokeThenHidden, "woke");
        neverActive = &s.CreateObject("NeverActive");
        neverActive->SetActive(false);
        Add(*neverActive, "never");
    });
    // This is where the woken component gets its OnDisable, and the next line drops that entry.
    // Being destroyed later must not send it a second time.
    wokeThenHidden->SetActive(false);
    journal.clear();
    scene.Destroy(*wokeThenHidden);
    scene.Destroy(*neverActive);
    Frames(1);
    // "never" is missing because OnDestroy is the counterpart of Awake: a component that did not
    // wake has nothing to clean up, though its object is removed all the same.
    EXPECT_THAT(journal, ElementsAre("woke.OnDestroy"));
    EXPECT_THAT(scene.RootObjects(), IsEmpty());
}

TEST_F(EngineDestroy, DestroysRequestedDuringCallbacksAreCarriedOutOnce) {
    GameObject* parent = nullptr;
    GameObject* child = nullptr;
    scene.Load([&](Scene& s) {
        // A's OnDestroy destroys B; B destroys its own object in Update; the parent and its child are both
        // destroyed in one frame.
        Add(s.CreateObject("A"), "a").onDestroy = [&](Recorder&) { scene.Destroy(*scene.Find("B")); };
        Add(s.CreateObject("B"), "b");
        // Requested from the object's own Update, so it joins the queue after the three requests
        // made before the frame.
        Add(s.CreateObject("Self"), "self").onUpdate = [&](Recorder& me) { scene.Destroy(me.GetGameObject()); };
        parent = &s.CreateObject("Parent");
        Add(*parent, "parent");
        child = &s.CreateObject("Child", parent);
        Add(*child, "child");
    });
    scene.Destroy(*scene.Find("A"));
    // The child is asked for before its parent, so it goes on its own first. The parent's turn
    // must then cope with a child that is already gone and not call it again.
    scene.Destroy(*child);
    scene.Destroy(*parent);
    Frames(1);

    // The order follows the requests: a, child and parent from before the frame, self from Update,
    // and b last because a's OnDestroy asked for it while the queue was being worked off. All of
    // it fits in one frame.
    EXPECT_THAT(Only(journal, {"OnDestroy"}),
                ElementsAre("a.OnDestroy", "child.OnDestroy", "parent.OnDestroy", "self.OnDestroy", "b.OnDestroy"));
    EXPECT_THAT(scene.RootObjects(), IsEmpty());
}

// Has no end of its own, so only the engine can stop it, and a routine that survives its component
// would go on counting. It waits one frame before the first count and writes through the pointer,
// which must stay valid as long as the routine runs.
Routine CountEachFrame(int* count) {
    for (;;) {
        co_await NextFrame{};
        ++*count;
    }
}

TEST_F(EngineDestroy, RoutinesAndTimersStartedWhileDyingNeverRun) {
    int ticks = 0;
    GameObject* object = nullptr;
    scene.Load([&](Scene& s) {
        object = &s.CreateObject("O");
        Recorder& first = Add(*object, "first");
        Recorder& second = Add(*object, "second");
        // Each of these reaches a component whose own clean-up has already run.
        second.onDisable = [&](Recorder&) { first.StartRoutine(CountEachFrame(&ticks)); };
        // By now both components have had OnDisable, so routines and timers are asked for on the
        // dying component itself and on its sibling, which is still waiting for its own OnDestroy.
        first.onDestroy = [&](Recorder& self) {
            second.StartRoutine(CountEachFrame(&ticks));
            self.InvokeRepeating([&] { ++ticks; }, 0.0f, Frame);
            second.InvokeRepeating([&] { ++ticks; }, 0.0f, Frame);
        };
    });
    Frames(1);
    scene.Destroy(*object);
    // The first of these frames carries out the destroy. The other four give a leftover timer,
    // with no delay and one frame between calls, or a leftover routine the chance to show up in
    // ticks.
    Frames(5);
    EXPECT_EQ(ticks, 0);
    // Checked apart from ticks: a routine that is kept but not resumed would leave the count at
    // zero and still be held by the scene.
    EXPECT_EQ(scene.RunningRoutineCount(), 0u);
}

TEST_F(EngineDestroy, WhatTheCallbacksAddBelowTheDyingObjectGoesWithIt) {
    // A dying object's clean-up leaves something on itself (a child effect, a component); what wakes there
    // hears its OnDisable and OnDestroy too, and neither its routines nor its timers outlive it.
    int ticks = 0;
    Ref<GameObject> effect;
    GameObject* object = nullptr;
    scene.Load([&](Scene& s) {
        object = &s.CreateObject("O");
        Add(*object, "o").onDestroy = [&](Recorder& self) {
            GameObject& child = self.GetGameObject().CreateChild("Effect");
            effect = child;
            // The object is dying but the new child still wakes, and its routine is accepted. It
            // has to be stopped when the destroy reaches the child in turn.
            Add(child, "effect").StartRoutine(CountEachFrame(&ticks));
            Add(self.GetGameObject(), "late").InvokeRepeating([&] { ++ticks; }, 0.0f, Frame);
        };
    });
    Frames(1);
    journal.clear();
    scene.Destroy(*object);
    Frames(5);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(scene.RunningRoutineCount(), 0u);
    EXPECT_TRUE(effect.IsNone());
    EXPECT_THAT(scene.RootObjects(), IsEmpty());
    // What o adds in its OnDestroy is picked up in another round with the same two passes,
    // OnDisable for both, then OnDestroy. "late" comes before "effect" because it sits on the
    // object itself and the effect on a child below.
    EXPECT_THAT(Only(journal, {"OnDisable", "OnDestroy"}),
                ElementsAre("o.OnDisable", "o.OnDestroy", "late.OnDisable", "effect.OnDisable", "late.OnDestroy",
                            "effect.OnDestroy"));
}

TEST_F(EngineDestroy, AChildCannotBeMovedOutOfASubtreeThatIsBeingDestroyed) {
    // A parent's clean-up tries to rescue its child to the root: the move is refused with a warning, and
    // the child goes with its parent instead of staying in the tree destroyed but alive.
    int ticks = 0;
    Ref<GameObject> child;
    scene.Load([&](Scene& s) {
        GameObject& parent = s.CreateObject("Parent");
        child = s.CreateObject("Child", &parent);
        // The timer is a sign of life: its first call comes in the first frame and then one in
        // each frame, so ticks tells how long the child really lived.
        Add(*child.Get(), "child").InvokeRepeating([&] { ++ticks; }, 0.0f, Frame);
        Add(parent, "parent").onDisable = [&](Recorder&) {
            if (GameObject* c = child.Get()) c->SetParent(nullptr);
        };
    });
    Frames(1);
    ASSERT_EQ(ticks, 1);
    // Capturing starts after the scene is set up, so the count of lines below covers the destroy
    // and the frames after it.
    const QuilloTest::CapturedLog log;
    scene.Destroy(*scene.Find("Parent"));
    Frames(1);  // the timer still fires in the frame of the destroy
    Frames(3);
    EXPECT_TRUE(child.IsNone());
    // One call from the first frame and one from the frame of the destroy. A child that had
    // escaped to the root would have reached 5 after the three extra frames and would show up in
    // RootObjects.
    EXPECT_EQ(ticks, 2);
    EXPECT_THAT(scene.RootObjects(), IsEmpty());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_THAT(log.lines[0], HasSubstr("'Child' is being destroyed"));
    EXPECT_THAT(log.lines[0], HasSubstr("move it before destroying its parent"));
}

TEST_F(EngineDestroy, CallbacksThatKeepAddingBelowTheDyingObjectAreCutOff) {
    // Each new object's OnDestroy makes another one below it: the destroy still ends, with one warning.
    std::function<void(Recorder&)> spawnBelow;
    int made = 0;
    // The function object is declared before it is assigned so that the lambda can refer to it and
    // hand a copy of itself to each new object. That makes the chain endless unless the engine
    // stops it.
    spawnBelow = [&](Recorder& self) {
        ++made;
        Add(self.GetGameObject().CreateChild("More"), "more").onDestroy = spawnBelow;
    };
    scene.Load([&](Scene& s) { Add(s.CreateObject("O"), "o").onDestroy = spawnBelow; });
    Frames(1);
    const QuilloTest::CapturedLog log;
    scene.Destroy(*scene.Find("O"));
    Frames(1);
    EXPECT_THAT(scene.RootObjects(), IsEmpty());
    // The bounds are loose on purpose of the check: more than one round must be honoured and the
    // number must stay small, but the exact limit is free to change.
    EXPECT_GT(made, 1);
    EXPECT_LT(made, 100);
    // One warning for the whole destroy, not one for each round.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_THAT(log.lines[0], HasSubstr("rounds of callbacks"));
}

TEST_F(EngineDestroy, DestroysThatKeepAskingForMoreDestroysWaitForTheNextFrame) {
    // Each object's OnDestroy makes a new one and destroys it: the frame still ends, and the chain goes on
    // in later frames until it stops.
    bool chain = true;
    std::function<void()> spawn;
    spawn = [&] {
        GameObject& next = scene.CreateObject("Next");
        Add(next, "next").onDestroy = [&](Recorder&) {
            if (chain) spawn();
        };
        // The new object is a root with a destroy request of its own, not something below the
        // dying one, so it goes through the queue of requests instead of another round on the same
        // object.
        scene.Destroy(next);
    };
    scene.Load({});
    spawn();
    const QuilloTest::CapturedLog log;
    Frames(1);
    // The request left over when the frame gave up is postponed, not dropped: its object is still
    // in the scene and has yet to get its callbacks.
    EXPECT_EQ(scene.RootObjects().size(), 1u) << "one left for the next frame";
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_THAT(log.lines[0], HasSubstr("wait for the next frame"));
    // Ends the chain before the test does. The scene belongs to the fixture and outlives these
    // locals, so an object left over would run its hook during teardown and reach for variables
    // that no longer exist.
    chain = false;
    Frames(1);
    EXPECT_THAT(scene.RootObjects(), IsEmpty());
}

TEST_F(EngineDestroy, SceneTeardownDestroysEverythingAndWakesNothingNew) {
    // Spawning on destroy (an effect, a pickup) must not bring objects to life in a scene that is going away:
    // they would outlive the scene's parts they registered with.
    Journal log;
    // Declared outside the inner block so that it can be read after the scene has been destroyed
    // at the closing brace.
    Ref<Recorder> spawned;
    {
        Scene doomed;
        const TemplateOf<Recorder> effect("Effect", [&log] {
            auto root = std::make_unique<GameObject>("Effect");
            root->AddComponent<Recorder>(log, "effect");
            return root;
        });
        doomed.Load([&](Scene& s) {
            GameObject& a = s.CreateObject("A");
            a.AddComponent<Recorder>(log, "a").onDestroy = [&](Recorder&) {
                spawned = doomed.Instantiate(effect, nullptr, {0, 0, 0});
            };
            s.CreateObject("B", &a).AddComponent<Recorder>(log, "b");
        });
        doomed.Tick(Frame);
        // Drops the entries from loading and the one frame, leaving only what the scene's
        // destructor causes.
        log.clear();
    }
    // Teardown uses the same two passes as a destroy in a running scene, OnDisable for the tree
    // and then OnDestroy. An entry tagged "effect" would mean that the new object had woken.
    EXPECT_THAT(log, ElementsAre("a.OnDisable", "b.OnDisable", "a.OnDestroy", "b.OnDestroy"));
    EXPECT_TRUE(spawned.IsNone());
}

// ---- References ------------------------------------------------------------------------------------------

struct IHittable {
    virtual ~IHittable() = default;
    virtual int Hits() const = 0;
};

// The interface is a second base with no relation to Component, so a pointer to it can have
// another address than the component. References made either way must still follow the same
// lifetime.
class Target : public Component, public IHittable {
public:
    int Hits() const override { return 7; }
};

class EngineRef : public SceneFixture {};

TEST_F(EngineRef, ReadsNoneOnceItsTargetIsDestroyedAlsoThroughAnInterface) {
    GameObject* object = nullptr;
    scene.Load([&](Scene& s) {
        object = &s.CreateObject("T");
        object->AddComponent<Target>();
        Add(s.CreateObject("Child", object), "child");
    });
    Target& target = *object->GetComponent<Target>();
    const Ref<GameObject> toObject(object);
    const Ref<Target> toTarget(target);
    // Built from the interface pointer alone, so the static type says nothing about a component
    // behind it; the next reference reaches the same interface from a typed one.
    const Ref<IHittable> crossCast(static_cast<IHittable*>(&target));
    const Ref<IHittable> converted = Ref<Target>(target);
    const Ref<Component> asBase = toTarget;
    const Ref<Recorder> toChild(object->FindChild("Child")->GetComponent<Recorder>());

    ASSERT_TRUE(crossCast);
    EXPECT_EQ(crossCast->Hits(), 7);
    // Both routes must end at the same interface pointer, whichever type the reference started
    // from.
    EXPECT_EQ(converted.Get(), crossCast.Get());
    EXPECT_TRUE(toTarget == &target);

    scene.Destroy(*object);
    // Pending is not gone: all six still resolve after Destroy, including the one to a component
    // on the child, and turn to none together at the end of the frame.
    EXPECT_TRUE(toObject && toTarget && crossCast && converted && asBase && toChild);
    Frames(1);
    EXPECT_TRUE(toObject.IsNone());
    EXPECT_TRUE(toTarget.IsNone());
    EXPECT_TRUE(crossCast.IsNone());
    EXPECT_TRUE(converted.IsNone());
    EXPECT_TRUE(asBase.IsNone());
    EXPECT_TRUE(toChild.IsNone());
    EXPECT_TRUE(toTarget == nullptr);
    EXPECT_EQ(crossCast.Get(), nullptr);
    // A reference made from a dead one is none too.
    EXPECT_TRUE(Ref<IHittable>(toTarget).IsNone());
    EXPECT_TRUE(Ref<GameObject>().IsNone());
}

TEST_F(EngineRef, ReadsNoneWhenADetachedTreeIsFreed) {
    Ref<GameObject> ref;
    Ref<Target> component;
    {
        auto tree = std::make_unique<GameObject>("Detached");
        // This tree does not enter a scene, so no destroy pass is involved: freeing the owning
        // pointer at the end of the block must be enough to clear both references.
        component = tree->AddComponent<Target>();
        ref = *tree;
        EXPECT_TRUE(ref && component);
    }
    EXPECT_TRUE(ref.IsNone());
    EXPECT_TRUE(component.IsNone());
}

// ---- Lookups ---------------------------------------------------------------------------------------------

class EngineLookup : public SceneFixture {};

TEST_F(EngineLookup, ComponentsInChildrenComeInHierarchyOrder) {
    GameObject* root = nullptr;
    GameObject* leaf = nullptr;
    scene.Load([&](Scene& s) {
        root = &s.CreateObject("R");
        Add(*root, "r1");
        GameObject& a = s.CreateObject("A", root);
        Add(a, "a1");
        Add(a, "a2").SetEnabled(false);  // disabled components are found too
        GameObject& hidden = s.CreateObject("Hidden", &a);
        hidden.SetActive(false);
        Add(hidden, "x");
        GameObject& b = s.CreateObject("B", root);
        b.SetActive(false);
        Add(b, "b1");
        // B1's own flag is on, yet it is inactive in the hierarchy because of B. A search for
        // active objects has to leave out b2 for that reason.
        leaf = &s.CreateObject("B1", &b);
        Add(*leaf, "b2");
        Add(s.CreateObject("C", root), "c1");
    });

    struct Case {
        bool includeInactive;
        std::vector<std::string> tags;
    };
    // The order is depth first: x on Hidden follows A's own components and comes before anything
    // on B, which is A's next sibling. Without inactive objects both Hidden and the whole branch
    // below B drop out.
    for (const Case& c :
         {Case{false, {"r1", "a1", "a2", "c1"}}, Case{true, {"r1", "a1", "a2", "x", "b1", "b2", "c1"}}}) {
        SCOPED_TRACE(c.includeInactive ? "including inactive" : "active only");
        EXPECT_EQ(Tags(root->GetComponentsInChildren<Recorder>(c.includeInactive)), c.tags);
        // Asking for the base class must give the same list in the same order, since every
        // component in the tree is a Recorder at this point.
        EXPECT_EQ(Tags(root->GetComponentsInChildren<Component>(c.includeInactive)), c.tags);
    }
    // Started from an object that is inactive in the hierarchy.
    EXPECT_THAT(scene.Find("B")->GetComponentsInChildren<Recorder>(false), IsEmpty());
    // Find returns B although it is inactive. The search includes B's own component, not just
    // those of its children.
    EXPECT_EQ(Tags(scene.Find("B")->GetComponentsInChildren<Recorder>(true)), (std::vector<std::string>{"b1", "b2"}));

    // With two matches on one object, the one added first is returned.
    EXPECT_EQ(scene.Find("A")->GetComponent<Recorder>()->Tag(), "a1");
    // The upward search begins at the object itself, so the leaf's own b2 is found before b1 on
    // its parent.
    EXPECT_EQ(leaf->GetComponentInParent<Recorder>()->Tag(), "b2");
    // Neither Hidden, A nor R has a Target yet, so the search runs past the root and gives null.
    EXPECT_EQ(scene.Find("Hidden")->GetComponentInParent<Target>(), nullptr);
    scene.Find("A")->AddComponent<Target>();
    // Works with an interface type and from an inactive object: nothing matches on Hidden, and the
    // search goes up one level to A.
    EXPECT_EQ(scene.Find("Hidden")->GetComponentInParent<IHittable>(), scene.Find("A")->GetComponent<Target>());
}

// ---- Reload ----------------------------------------------------------------------------------------------

class EngineReload : public SceneFixture {};

TEST_F(EngineReload, RebuildsWithTheBuilderKeepingObjectsMarkedToSurvive) {
    // The scene keeps the builder and calls it again on reload, so this counter must live that
    // long. It also lets one builder tell the first load from the second.
    int loads = 0;
    scene.Load([&](Scene& s) {
        // Built on the first load only. The keeper survives the reload, so building it each time
        // would leave two of them.
        if (loads == 0) {
            GameObject& keeper = s.CreateObject("Keeper");
            keeper.SetDontDestroyOnLoad();
            Add(keeper, "keep");
        }
        GameObject& level = s.CreateObject("Level");
        // The number in the tag tells old and new components apart in the journal: level0 is from
        // the first load, level1 from the reload.
        Add(level, "level" + std::to_string(loads));
        Add(s.CreateObject("Piece", &level), "piece" + std::to_string(loads));
        ++loads;
    });
    Frames(1);
    GameObject* keeper = scene.Find("Keeper");
    const Ref<GameObject> oldLevel(scene.Find("Level"));
    const Ref<Recorder> oldPiece(scene.Find("Piece")->GetComponent<Recorder>());

    // This is only a request; the tick below carries it out.
    scene.RequestReload();
    journal.clear();
    Frames(1);

    // The old level finishes its frame, LateUpdate included, before it is torn down, and the new
    // one wakes only after the last OnDestroy. The keeper shows no callback beyond its LateUpdate,
    // so it is neither disabled nor woken again.
    EXPECT_THAT(Only(journal, {"Awake", "OnEnable", "LateUpdate", "OnDisable", "OnDestroy"}),
                ElementsAre("keep.LateUpdate", "level0.LateUpdate", "piece0.LateUpdate", "level0.OnDisable",
                            "piece0.OnDisable", "level0.OnDestroy", "piece0.OnDestroy", "level1.Awake",
                            "level1.OnEnable", "piece1.Awake", "piece1.OnEnable"));
    EXPECT_EQ(scene.ReloadCount(), 1u);
    EXPECT_EQ(loads, 2);
    EXPECT_TRUE(oldLevel.IsNone());
    EXPECT_TRUE(oldPiece.IsNone());
    ASSERT_EQ(scene.RootObjects().size(), 2u);
    // The same object at the same address, ahead of the rebuilt level in the list of roots.
    EXPECT_EQ(scene.RootObjects()[0].get(), keeper);
    EXPECT_EQ(scene.Find("Level")->GetComponent<Recorder>()->Tag(), "level1");

    journal.clear();
    Frames(1);
    // The new level woke at the end of the previous tick and starts in this one. The keeper
    // started long ago and just goes on updating.
    EXPECT_THAT(Only(journal, {"Start", "Update"}),
                ElementsAre("level1.Start", "piece1.Start", "keep.Update", "level1.Update", "piece1.Update"));
}

TEST_F(EngineReload, AnObjectMovedUnderAnotherOnItsWayOutGoesOnceWithIt) {
    // The first level object's clean-up takes the second one along (it parents it to itself): the second
    // is destroyed with the first, once, and the reload does not reach it again.
    int loads = 0;
    scene.Load([&](Scene& s) {
        GameObject& first = s.CreateObject("First");
        GameObject& second = s.CreateObject("Second");
        Add(second, "second" + std::to_string(loads));
        // Only the first load gives First a component. After the reload it has none, so
        // "second1.Awake" is the single entry from the new objects.
        if (loads == 0)
            Add(first, "first").onDisable = [&second](Recorder& self) { second.SetParent(&self.GetGameObject()); };
        ++loads;
    });
    Frames(1);
    scene.RequestReload();
    journal.clear();
    Frames(1);

    // Second was not below First when First's OnDisable ran, so it is handled in a later round,
    // after first.OnDestroy. It was also a root due for removal in its own right, and must not be
    // called again for that. Moving into a dying subtree is allowed, unlike moving out of one.
    EXPECT_THAT(
        Only(journal, {"OnDisable", "OnDestroy", "Awake"}),
        ElementsAre("first.OnDisable", "first.OnDestroy", "second0.OnDisable", "second0.OnDestroy", "second1.Awake"));
    // Just the rebuilt First and Second; neither old object is left behind as a root.
    EXPECT_EQ(scene.RootObjects().size(), 2u);
}

// ---- Quit ------------------------------------------------------------------------------------------------

class EngineQuit : public SceneFixture {};

TEST_F(EngineQuit, CallsEveryAwakeComponentOnceInHierarchyOrder) {
    scene.Load([&](Scene& s) {
        GameObject& a = s.CreateObject("A");
        Add(a, "a");
        Add(s.CreateObject("B", &a), "b");
        GameObject& asleep = s.CreateObject("Asleep");
        // An object that has not woken is not told about the quit either, so "asleep" must stay
        // out of the journal.
        asleep.SetActive(false);
        Add(asleep, "asleep");
    });
    Frames(1);
    journal.clear();
    EXPECT_FALSE(scene.QuitRequested());
    scene.Quit();
    EXPECT_TRUE(scene.QuitRequested());
    // The callbacks run inside Quit itself, parent before child, without waiting for a tick.
    EXPECT_THAT(journal, ElementsAre("a.Quit", "b.Quit"));
    scene.Quit();  // a second request does not repeat the callbacks
    EXPECT_THAT(journal, ElementsAre("a.Quit", "b.Quit"));
}

TEST_F(EngineQuit, QuittingDuringUpdateLeavesThatFramesUpdatesIntact) {
    const TemplateOf<Recorder> extra("Extra", [this] {
        auto root = std::make_unique<GameObject>("Extra");
        root->AddComponent<Recorder>(journal, "extra");
        return root;
    });
    scene.Load([&](Scene& s) {
        GameObject& a = s.CreateObject("A");
        Add(a, "a");
        // The pointer to A is copied into the hook because the hook runs long after the builder's
        // local names are gone.
        Add(s.CreateObject("B"), "b").onUpdate = [&, parent = &a](Recorder& self) {
            scene.Instantiate(extra, parent, {0, 0, 0});  // lands before B in hierarchy order
            // Quit walks the tree for its own callbacks while the update pass is still in the
            // middle of it, and the tree has just grown.
            scene.Quit();
            self.onUpdate = nullptr;
        };
        Add(s.CreateObject("C"), "c");
    });
    Frames(1);
    // An update pass that indexed the live list would go wrong here: with b at index 1 of a, b, c,
    // the new object takes that place and b moves to index 2, where it would be updated twice.
    // "extra" itself has not started, so it has no Update in this frame.
    EXPECT_THAT(Only(journal, {"Update"}), ElementsAre("a.Update", "b.Update", "c.Update"));
}

}  // namespace
