/*
 * Pins what `engine::Event` guarantees when its handlers change it while it is being raised, and
 * how a `Connection` ends a subscription.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/engine/Event.h"

namespace {

TEST(EventTest, HandlersChangedDuringARaiseTakeEffectForTheNextOne) {
    engine::Event<int> event;
    std::vector<std::string> calls;
    // Zero serves as "not subscribed yet": the first handler makes its changes only while `added`
    // is zero, so the second raise leaves the list alone. `second` is captured by reference
    // because its id is known only after the first handler is in place.
    engine::Event<int>::Id second = 0;
    engine::Event<int>::Id added = 0;
    event.Subscribe([&](int) {
        calls.push_back("first");
        if (added == 0) {
            event.Unsubscribe(second);
            added = event.Subscribe([&](int) { calls.push_back("added"); });
        }
    });
    second = event.Subscribe([&](int) { calls.push_back("second"); });
    event.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}))
        << "a removed handler is not called, an added one waits";
    calls.clear();
    event.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

// The first handler raises again at count 1. The inner raise brings the count to 2 and then clears
// the event, so the outer raise finds its second handler gone and ends quietly.
TEST(EventTest, HandlerMayClearTheEventOrRaiseItAgain) {
    engine::Event<> event;
    int calls = 0;
    event.Subscribe([&] {
        if (++calls == 1)
            event.Raise();
    });
    event.Subscribe([&] { event.Clear(); });
    event.Raise();
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(event.empty());
}

TEST(EventTest, ConnectionUnsubscribesAndMayOutliveTheEvent) {
    int calls = 0;
    engine::Event<>::Connection outlives;
    {
        engine::Event<> event;
        {
            // Leaving this block destroys the connection and so unsubscribes the handler; the
            // raise after it must not count.
            auto connection = event.Connect([&] { ++calls; });
            event.Raise();
        }
        event.Raise();
        outlives = event.Connect([&] { ++calls; });
    }
    // The event is already gone, so disconnecting has to do nothing.
    outlives.Disconnect();
    EXPECT_EQ(calls, 1);
}

TEST(EventTest, UnsubscribingAnUnknownIdReportsFalse) {
    engine::Event<> event;
    auto id = event.Subscribe([] {});
    EXPECT_TRUE(event.Unsubscribe(id));
    EXPECT_FALSE(event.Unsubscribe(id));
}

}  // namespace
