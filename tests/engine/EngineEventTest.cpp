// Pins events: subscription order, tokens, and raising over a snapshot of the subscribers.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Event.h"

using namespace Quillo::Engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Both subscribers finish with the first raise before the second begins, so the notes come as a1x,
// b1x, a2y, b2y. A call order grouped by subscriber, a1x, a2y, b1x, b2y, would fail.
TEST(EngineEvent, RaisesInSubscriptionOrderWithTheArguments) {
    Event<int, const std::string&> event;
    std::vector<std::string> calls;
    event.Subscribe([&](int n, const std::string& s) { calls.push_back("a" + std::to_string(n) + s); });
    event.Subscribe([&](int n, const std::string& s) { calls.push_back("b" + std::to_string(n) + s); });
    event.Raise(1, "x");
    event.Raise(2, "y");
    EXPECT_THAT(calls, ElementsAre("a1x", "b1x", "a2y", "b2y"));
}

// Covers two ways of having no subscriber: an event nobody has subscribed to yet, and one whose
// single subscription was taken back through its token.
TEST(EngineEvent, RaisingWithNoSubscribersDoesNothing) {
    Event<> event;
    event.Raise();
    EXPECT_FALSE(event.HasSubscribers());
    int calls = 0;
    const EventToken token = event.Subscribe([&] { ++calls; });
    event.Unsubscribe(token);
    event.Raise();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(event.SubscriberCount(), 0u);
}

TEST(EngineEvent, TokensUnsubscribeExactlyTheirOwnSubscription) {
    Event<> event;
    std::vector<std::string> calls;
    // The inner lambda holds its own copy of the name, because the parameter of the outer one is
    // gone by the time the event calls back. The journal is held by reference, so all three
    // callbacks write to the same one.
    const auto note = [&calls](std::string name) { return [&calls, name] { calls.push_back(name); }; };
    // Two subscriptions with the same behaviour must get different tokens. Removal therefore goes
    // by token and not by callback: once the first is taken out, one "same" is still noted.
    const EventToken first = event.Subscribe(note("same"));
    EventToken second = event.Subscribe(note("same"));
    const EventToken other = event.Subscribe(note("other"));
    EXPECT_NE(first, second);

    event.Unsubscribe(first);
    event.Unsubscribe(first);           // again: nothing
    event.Unsubscribe(EventToken{});    // empty: nothing
    event.Unsubscribe(EventToken{99});  // unknown: nothing
    event.Raise();
    EXPECT_THAT(calls, ElementsAre("same", "other"));

    // This overload takes the address of the token so that it can empty the caller's copy as well,
    // which is why this token is not const like the other two.
    event.Unsubscribe(&second);  // the kept token is emptied
    EXPECT_FALSE(second);
    calls.clear();
    event.Raise();
    EXPECT_THAT(calls, ElementsAre("other"));
    (void)other;
}

// What a callback does to the event while it is being raised; the raise in progress always calls the
// subscribers it began with, and the change shows from the next raise on.
TEST(EngineEvent, ChangesDuringARaiseDoNotDisturbTheRaiseInProgress) {
    struct Case {
        const char* name;
        int subscribers;
        // Called from subscriber `actor` during the first raise, with the tokens of all subscribers.
        int actor;
        // The journal is passed along so that a subscriber added by the action can note its own
        // calls in it.
        std::function<void(Event<>&, std::vector<EventToken>&, std::vector<std::string>&)> act;
        // Names the subscribers in place when the raise began, including one that is removed
        // before its turn: s2 is unsubscribed by s0, still runs in this raise, and is missing from
        // the second.
        std::vector<std::string> firstRaise;
        std::vector<std::string> secondRaise;
    };
    const std::vector<Case> cases = {
        {"a lone subscriber unsubscribes itself",
         1,
         0,
         [](Event<>& e, std::vector<EventToken>& t, std::vector<std::string>&) { e.Unsubscribe(t[0]); },
         {"s0"},
         {}},
        {"a subscriber unsubscribes itself",
         3,
         1,
         [](Event<>& e, std::vector<EventToken>& t, std::vector<std::string>&) { e.Unsubscribe(t[1]); },
         {"s0", "s1", "s2"},
         {"s0", "s2"}},
        {"a subscriber unsubscribes a later one",
         3,
         0,
         [](Event<>& e, std::vector<EventToken>& t, std::vector<std::string>&) { e.Unsubscribe(t[2]); },
         {"s0", "s1", "s2"},
         {"s0", "s1"}},
        {"a subscriber unsubscribes an earlier one",
         3,
         2,
         [](Event<>& e, std::vector<EventToken>& t, std::vector<std::string>&) { e.Unsubscribe(t[0]); },
         {"s0", "s1", "s2"},
         {"s1", "s2"}},
        {"a subscriber clears the event",
         2,
         0,
         [](Event<>& e, std::vector<EventToken>&, std::vector<std::string>&) { e.Clear(); },
         {"s0", "s1"},
         {}},
        {"a subscriber adds one",
         2,
         0,
         [](Event<>& e, std::vector<EventToken>& t, std::vector<std::string>& calls) {
             // The new callback outlives this action, so it must refer to the journal of the
             // running case, which is still there for the second raise.
             t.push_back(e.Subscribe([&calls] { calls.push_back("new"); }));
         },
         {"s0", "s1"},
         {"s0", "s1", "new"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Event<> event;
        std::vector<EventToken> tokens;
        std::vector<std::string> calls;
        // Limits the action to the first raise, so that the second only shows its effect and
        // changes nothing itself.
        bool acted = false;
        for (int i = 0; i < c.subscribers; ++i) {
            // The index is copied because the loop goes on changing it. The tokens are held by
            // reference, so by the time of the raise the actor sees the full list, including
            // tokens of subscribers added after it.
            tokens.push_back(event.Subscribe([&, i] {
                calls.push_back("s" + std::to_string(i));
                if (i == c.actor && !acted) {
                    acted = true;
                    c.act(event, tokens, calls);
                }
            }));
        }
        event.Raise();
        EXPECT_EQ(calls, c.firstRaise);
        calls.clear();
        event.Raise();
        EXPECT_EQ(calls, c.secondRaise);
    }
}

TEST(EngineEvent, ACallbackMayDestroyTheStateItCapturedWhileRunning) {
    // A subscriber that unsubscribes itself drops its own callback object; the raise must not run freed code.
    Event<> event;
    // Declared ahead of the subscription and captured by reference, because the callback needs a
    // value that exists only once Subscribe has returned.
    EventToken token;
    auto payload = std::make_shared<std::vector<int>>(3, 7);
    std::vector<int> seen;
    token = event.Subscribe([&event, &token, &seen, payload] {
        event.Unsubscribe(token);
        seen = *payload;
    });
    // Leaves the subscribed callback as the only owner of the vector. If the raise did not keep
    // that callback alive past Unsubscribe, the vector would be gone before it is copied into
    // seen.
    payload.reset();
    event.Raise();
    EXPECT_THAT(seen, ElementsAre(7, 7, 7));
}

}  // namespace
