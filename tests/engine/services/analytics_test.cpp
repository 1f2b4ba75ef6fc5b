#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/Analytics.h"

using engine::Analytics;

TEST(Analytics, KeepsCustomEventsByNameInTheOrderSent) {
    Analytics::Clear();
    Analytics::CustomEvent("show_menu_account");
    Analytics::CustomEvent("kills_count = 7");
    Analytics::CustomEvent("show_menu_account");
    EXPECT_EQ(Analytics::Sent(), (std::vector<std::string>{"show_menu_account", "kills_count = 7", "show_menu_account"}));
    Analytics::Clear();
    EXPECT_TRUE(Analytics::Sent().empty());
}

TEST(Analytics, ALongSessionKeepsTheRecentEventsWithoutGrowingForEver) {
    Analytics::Clear();
    for (int i = 0; i < 5000; ++i) Analytics::CustomEvent("event " + std::to_string(i));
    const auto& sent = Analytics::Sent();
    EXPECT_LE(sent.size(), 1024u);
    ASSERT_GE(sent.size(), 512u);
    EXPECT_EQ(sent.back(), "event 4999");
    // The kept events are the latest ones, still in order.
    EXPECT_EQ(sent[sent.size() - 512], "event 4488");
    Analytics::Clear();
}
