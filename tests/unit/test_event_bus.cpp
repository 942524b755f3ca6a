// EventBus: delivery at once, in subscription order, with live payloads.
#include <gtest/gtest.h>

#include "core/records.h"
#include "services/event_bus.h"

// The caller adds "after" itself once announce has returned, so a bus that queued its events would
// put that entry ahead of "a3" and "b3".
TEST(EventBus, DeliversInSubscriptionOrderBeforeReturning) {
    EventBus bus;
    std::vector<std::string> seen;
    bus.day_started.subscribe([&](int d) { seen.push_back("a" + std::to_string(d)); });
    bus.day_started.subscribe([&](int d) { seen.push_back("b" + std::to_string(d)); });
    bus.day_started.announce(3);
    seen.push_back("after");
    EXPECT_EQ(seen, (std::vector<std::string>{"a3", "b3", "after"}));
}

TEST(EventBus, PayloadIsTheLiveRecord) {
    EventBus bus;
    ServeResult r;
    // The tip starts at 0, so (0 + 500) * 2 gives 1000. Run the other way round the listeners
    // would leave 500, and listeners given copies would leave 0.
    bus.order_served.subscribe([](ServeResult& res) { res.tip += 500; });
    bus.order_served.subscribe([](ServeResult& res) { res.tip *= 2; });
    bus.order_served.announce(r);
    EXPECT_EQ(r.tip, 1000) << "listeners see each other's changes, in order, on the caller's record";

    Json quest = {{"progress", 1}};
    bus.quest_progress.subscribe([](Json& q) { q["progress"] = 2; });
    bus.quest_progress.announce(quest);
    EXPECT_EQ(quest["progress"], 2);
}

TEST(EventBus, SubscribeAndUnsubscribeDuringDelivery) {
    EventBus bus;
    std::vector<int> seen;
    // Captured by reference because the first listener needs an id that exists only after the
    // second subscribe below.
    int second = 0;
    bus.level_up.subscribe([&](int n) {
        seen.push_back(10 + n);
        bus.level_up.unsubscribe(second);           // removed before its turn: skipped now
        bus.level_up.subscribe([&](int m) { seen.push_back(30 + m); });  // heard from the next one
    });
    second = bus.level_up.subscribe([&](int n) { seen.push_back(20 + n); });
    bus.level_up.announce(1);
    EXPECT_EQ(seen, (std::vector<int>{11}));
    seen.clear();
    bus.level_up.announce(2);
    // The first listener adds 12 and the one it subscribed during the first announce adds 32. The
    // one it subscribes now stays silent until a third announce.
    EXPECT_EQ(seen, (std::vector<int>{12, 32}));
    // The first listener plus one added in each of the two announces; the second listener is gone,
    // and unsubscribing its old id again took nobody else away.
    EXPECT_EQ(bus.level_up.listener_count(), 3u);
}
