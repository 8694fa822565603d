// The run's state machine and the dispatch of its transitions to handler components.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Scene.h"
#include "session/SessionObjects.h"
#include "session/SessionStateProvider.h"

namespace {

using Quillo::Session::SessionStateProvider;
using Quillo::Session::SessionStates;
using namespace Quillo::Session::Interfaces;

// Records every call it hears together with the state the provider reads at that moment.
class RecordingHandler : public Quillo::Engine::Component,
                         public IInitializeSessionHandler,
                         public IStartSessionHandler,
                         public IEndSessionHandler,
                         public IDestroySessionHandler {
public:
    // The log and the provider pointer are held by reference, so both must outlive the handler.
    // The pointer is read at each call, which lets it be assigned after the handler was built.
    RecordingHandler(std::string tag, std::vector<std::string>& log, const SessionStateProvider*& provider)
        : _tag(std::move(tag)), _log(log), _provider(provider) {}
    void HandleInitialize() override { Record("Initialize"); }
    void HandleStart() override { Record("Start"); }
    void HandleEnd() override { Record("End"); }
    void HandleDestroy() override { Record("Destroy"); }

private:
    // An entry is the tag, a colon, the event and the state number after "@": "root:Initialize@0".
    // An empty tag drops the colon as well, giving "Initialize@0". By the table of transitions the
    // numbers are None 0, Initialized 1, Started 2 and End 3.
    void Record(const char* what) {
        std::string entry = _tag.empty() ? what : _tag + ":" + what;
        entry += "@" + std::to_string(static_cast<int>(_provider->State()));
        _log.push_back(entry);
    }
    std::string _tag;
    std::vector<std::string>& _log;
    const SessionStateProvider*& _provider;
};

// Implements a single handler interface, so it shows that a component needs to take part in just
// the events it cares about.
class EndOnlyHandler : public Quillo::Engine::Component, public IEndSessionHandler {
public:
    explicit EndOnlyHandler(int& calls) : _calls(calls) {}
    void HandleEnd() override { ++_calls; }

private:
    int& _calls;
};

struct SessionFixture : ::testing::Test {
    Quillo::Engine::Scene scene;
    std::vector<std::string> log;
    // A second pointer to the same provider. The handlers take a reference to a pointer to const,
    // and C++ does not let that bind to the non-const pointer below.
    const SessionStateProvider* providerView = nullptr;
    SessionStateProvider* provider = nullptr;
    Quillo::Engine::GameObject* dispatcherObject = nullptr;

    // Handlers go on or under the dispatcher's own object while the scene is loading. Several
    // tests call the provider right after this returns, without a tick, so the dispatcher must
    // have gathered its handlers by then.
    void Build(const std::function<void(Quillo::Engine::GameObject&)>& addHandlers) {
        scene.Load([&](Quillo::Engine::Scene& s) {
            provider = &s.CreateObject("Provider").AddComponent<SessionStateProvider>();
            providerView = provider;
            dispatcherObject = &s.CreateObject("SessionObjects");
            dispatcherObject->AddComponent<Quillo::SessionContainers::SessionObjects>().SetSessionStateProvider(
                provider);
            addHandlers(*dispatcherObject);
        });
    }
    void BuildOneHandler() {
        Build([&](Quillo::Engine::GameObject& root) {
            root.CreateChild("Handler").AddComponent<RecordingHandler>("", log, providerView);
        });
    }
    // Brings the provider into a given state without recording how.
    void Reach(SessionStates state) {
        // These calls work from whatever state the previous case left, so the cases can share one
        // scene. Their own events land in the log too, which is why it is cleared last.
        if (state == SessionStates::Initialized) provider->InitializeSession();
        if (state == SessionStates::Started) provider->StartSession();
        if (state == SessionStates::End) provider->EndSession();
        if (state == SessionStates::None) {
            provider->InitializeSession();
            provider->DestroySession();
        }
        // A failed ASSERT leaves just this helper; the calling test carries on with its case.
        ASSERT_EQ(provider->State(), state);
        log.clear();
    }
};

TEST_F(SessionFixture, FirstFrameInitializesTheRunOnce) {
    BuildOneHandler();
    EXPECT_EQ(provider->State(), SessionStates::None);
    // Nothing here calls InitializeSession: the first frame does it. The handler reads 0 because
    // the state changes after the handlers have run.
    scene.Tick(1.0f / 60.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"Initialize@0"}));
    EXPECT_EQ(provider->State(), SessionStates::Initialized);
    scene.Tick(1.0f / 60.0f);
    EXPECT_EQ(log.size(), 1u);
}

struct TransitionCase {
    const char* call;
    SessionStates from;
    std::vector<std::string> events;  // each with the state the handler saw
    SessionStates after;
};

// A call first walks through the steps it depends on. Start from Started ends the run (the handler
// reads 2), destroys it (3), initialises it (0) and starts it (1), finishing in Started. End is
// the exception: it runs from any state, and even repeats from End.
TEST_F(SessionFixture, EventSequencesFromEveryState) {
    // The table of transitions: every call from every state, with the state each handler reads.
    const std::vector<TransitionCase> cases = {
        {"Initialize", SessionStates::None, {"Initialize@0"}, SessionStates::Initialized},
        {"Initialize", SessionStates::Initialized, {"End@1", "Destroy@3", "Initialize@0"}, SessionStates::Initialized},
        {"Initialize", SessionStates::Started, {"End@2", "Destroy@3", "Initialize@0"}, SessionStates::Initialized},
        {"Initialize", SessionStates::End, {"Destroy@3", "Initialize@0"}, SessionStates::Initialized},
        {"Start", SessionStates::None, {"Initialize@0", "Start@1"}, SessionStates::Started},
        {"Start", SessionStates::Initialized, {"Start@1"}, SessionStates::Started},
        {"Start", SessionStates::Started, {"End@2", "Destroy@3", "Initialize@0", "Start@1"}, SessionStates::Started},
        {"Start", SessionStates::End, {"Destroy@3", "Initialize@0", "Start@1"}, SessionStates::Started},
        {"End", SessionStates::None, {"End@0"}, SessionStates::End},
        {"End", SessionStates::Initialized, {"End@1"}, SessionStates::End},
        {"End", SessionStates::Started, {"End@2"}, SessionStates::End},
        {"End", SessionStates::End, {"End@3"}, SessionStates::End},
        {"Destroy", SessionStates::None, {"End@0", "Destroy@3"}, SessionStates::None},
        {"Destroy", SessionStates::Initialized, {"End@1", "Destroy@3"}, SessionStates::None},
        {"Destroy", SessionStates::Started, {"End@2", "Destroy@3"}, SessionStates::None},
        {"Destroy", SessionStates::End, {"Destroy@3"}, SessionStates::None},
    };
    BuildOneHandler();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.call) + " from state " + std::to_string(static_cast<int>(c.from)));
        Reach(c.from);
        const std::string call = c.call;
        // The name selects the method and also labels the trace. A misspelt name would call
        // nothing and show up as an empty log.
        if (call == "Initialize") provider->InitializeSession();
        if (call == "Start") provider->StartSession();
        if (call == "End") provider->EndSession();
        if (call == "Destroy") provider->DestroySession();
        EXPECT_EQ(log, c.events);
        EXPECT_EQ(provider->State(), c.after);
    }
}

// The expected order is depth first: an object comes before its children, and a child's whole
// branch before the next sibling, so firstChild precedes hidden.
TEST_F(SessionFixture, HandlersRunInHierarchyOrderAndHiddenOnesStillHear) {
    Build([&](Quillo::Engine::GameObject& root) {
        root.AddComponent<RecordingHandler>("root", log, providerView);
        auto& first = root.CreateChild("First");
        first.AddComponent<RecordingHandler>("first", log, providerView);
        first.CreateChild("FirstChild").AddComponent<RecordingHandler>("firstChild", log, providerView);
        auto& hidden = root.CreateChild("Hidden");
        // Switched off before the handler is added, so that handler has never been on an active
        // object.
        hidden.SetActive(false);
        hidden.AddComponent<RecordingHandler>("hidden", log, providerView);
        root.CreateChild("Last").AddComponent<RecordingHandler>("last", log, providerView);
    });
    provider->InitializeSession();
    EXPECT_EQ(log, (std::vector<std::string>{"root:Initialize@0", "first:Initialize@0", "firstChild:Initialize@0",
                                             "hidden:Initialize@0", "last:Initialize@0"}));
}

TEST_F(SessionFixture, HandlerCreatedAfterTheDispatcherIsNeverCalled) {
    BuildOneHandler();
    // The first frame's own initialisation happens here and is cleared from the log below, so the
    // later count starts from a known state, Initialized.
    scene.Tick(1.0f / 60.0f);
    dispatcherObject->CreateChild("Late").AddComponent<RecordingHandler>("late", log, providerView);
    log.clear();
    provider->StartSession();
    provider->EndSession();
    provider->InitializeSession();
    // Searching backwards from position 0 can match only at the start, so this is a prefix test on
    // the tag.
    for (const auto& entry : log) EXPECT_EQ(entry.rfind("late", 0), std::string::npos) << entry;
    // The early handler alone accounts for four entries: Start@1, End@2, then Destroy@3 and
    // Initialize@0, because initialising an ended run destroys it first. A late handler that was
    // heard would double that.
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(SessionFixture, ComponentWithSeveralInterfacesIsCalledOncePerEvent) {
    int endCalls = 0;
    Build([&](Quillo::Engine::GameObject& root) {
        root.CreateChild("Both").AddComponent<RecordingHandler>("both", log, providerView);
        root.CreateChild("EndOnly").AddComponent<EndOnlyHandler>(endCalls);
    });
    // Destroying from None still passes through End, so one call raises two events. The handler
    // with four interfaces must log each of them once, not once per interface.
    provider->DestroySession();
    EXPECT_EQ(log, (std::vector<std::string>{"both:End@0", "both:Destroy@3"}));
    EXPECT_EQ(endCalls, 1);
}

TEST_F(SessionFixture, DestroyedDispatcherStopsRelaying) {
    BuildOneHandler();
    scene.Destroy(*dispatcherObject);
    scene.Tick(1.0f / 60.0f);
    // Drops anything logged up to the end of that frame, so the check below covers just the call
    // that follows.
    log.clear();
    provider->InitializeSession();
    EXPECT_TRUE(log.empty());
    // An empty log could also come from a dispatcher that is silent but still subscribed. This
    // shows that the subscription itself is gone, so the provider holds no callback into a
    // destroyed component.
    EXPECT_FALSE(provider->OnInitializeSession.HasSubscribers());
}

}  // namespace
