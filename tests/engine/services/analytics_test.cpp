/*
 * Checks that custom events are kept in sending order, repeats included, and that a long session
 * drops the oldest ones. The list is shared by the whole process, so the tests clear it before and
 * after use.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/Analytics.h"

using engine::Analytics;

TEST(Analytics, KeepsCustomEventsByNameInTheOrderSent) {
    Analytics::Clear();
    Analytics::CustomEvent("opened_menu");
    Analytics::CustomEvent("score = 7");
    Analytics::CustomEvent("opened_menu");
    EXPECT_EQ(Analytics::Sent(), (std::vector<std::string>{"opened_menu", "score = 7", "opened_menu"}));
    Analytics::Clear();
    EXPECT_TRUE(Analytics::Sent().empty());
}

TEST(Analytics, ALongSessionKeepsTheRecentEventsWithoutGrowingForEver) {
    Analytics::Clear();
    for (int i = 0; i < 5000; ++i) Analytics::CustomEvent("event " + std::to_string(i));
    const auto& sent = Analytics::Sent();
    EXPECT_LE(sent.size(), 1024u);
    // Stops the test here if fewer are kept, because the index below would wrap around. The last
    // 512 of 5000 events run from 4999 - 511 = 4488 to 4999.
    ASSERT_GE(sent.size(), 512u);
    EXPECT_EQ(sent.back(), "event 4999");
    // The kept events are the latest ones, still in order.
    EXPECT_EQ(sent[sent.size() - 512], "event 4488");
    Analytics::Clear();
}
