/*
 * Checks a queue of callbacks run in posting order by Deliver, which returns how many it took,
 * including those that threw.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/services/PendingEvents.h"

using engine::PendingEvents;

TEST(PendingEvents, DeliversInPostingOrderAndLeavesWhatADeliveryPostsForTheNext) {
    PendingEvents events;
    std::string trace;
    events.Post([&] { trace += "a"; });
    events.Post([&] {
        trace += "b";
        // Posted while Deliver is running, so it waits for the next call. Otherwise an event that
        // posts itself again would keep one delivery going for ever.
        events.Post([&] { trace += "c"; });
    });
    EXPECT_EQ(trace, "");
    EXPECT_EQ(events.Deliver(), 2u);
    EXPECT_EQ(trace, "ab");
    EXPECT_EQ(events.Count(), 1u);
    EXPECT_EQ(events.Deliver(), 1u);
    EXPECT_EQ(trace, "abc");
    EXPECT_EQ(events.Deliver(), 0u);
}

TEST(PendingEvents, AFailingEventDoesNotStopTheOthers) {
    PendingEvents events;
    std::string trace;
    events.Post([&] { trace += "a"; });
    events.Post([] { throw std::runtime_error("broken handler"); });
    events.Post([&] { trace += "c"; });
    // The exception stays inside Deliver, and the event that threw is still counted as handled.
    EXPECT_EQ(events.Deliver(), 3u);
    EXPECT_EQ(trace, "ac");
}
