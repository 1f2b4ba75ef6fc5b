/*
 * Tests a store whose purchase outcomes are queued by the test. Push scripts an outcome and
 * Purchase uses it, but nothing is reported until Deliver calls the handlers and returns the
 * number of reports it went through. A completed purchase then stays open until Confirm or
 * ReportUndelivered answers it. Reports is the listener several tests share; it turns each
 * callback into a line of text to compare.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/services/ScriptedInAppStore.h"

using namespace engine;

namespace {

// The handlers capture this, so a Reports must stay where it was built, and stay alive, for as
// long as its store may still deliver.
struct Reports {
    explicit Reports(InAppStore& store) {
        store.SetHandlers([this](const Product& p) { heard.push_back("completed " + p.id); },
                          [this](const Product& p, const std::string& reason) {
                              heard.push_back("failed " + p.id + ": " + reason);
                          });
    }
    std::vector<std::string> heard;
};

}  // namespace

TEST(ScriptedInAppStore, EachPurchaseIsReportedOnceAsScriptedWhenDelivered) {
    ScriptedInAppStore store;
    Reports reports(store);
    store.Push(PurchaseOutcome::Complete());
    store.Push(PurchaseOutcome::Fail("card declined"));
    store.Push(PurchaseOutcome::Complete());

    store.Purchase("product_a");
    store.Purchase("product_b");
    EXPECT_TRUE(reports.heard.empty()) << "reports wait for the main thread";
    // Two reports are waiting here, so the result is 2. The third purchase goes out with the next
    // call, and the call after that finds nothing and returns 0.
    EXPECT_EQ(store.Deliver(), 2u);
    store.Purchase("product_a");
    store.Deliver();
    EXPECT_EQ(store.Deliver(), 0u);

    EXPECT_EQ(reports.heard, (std::vector<std::string>{"completed product_a", "failed product_b: card declined",
                                                       "completed product_a"}));
    EXPECT_EQ(store.Purchases(), (std::vector<std::string>{"product_a", "product_b", "product_a"}));
}

TEST(ScriptedInAppStore, AnUnscriptedPurchaseIsATestFault) {
    ScriptedInAppStore store;
    // In the default mode the throw comes from Purchase itself, not from a later Deliver, so the
    // fault shows at the call that had no outcome queued.
    EXPECT_THROW(store.Purchase("product_a"), std::logic_error);
}

TEST(ScriptedInAppStore, UnavailableEveryUnscriptedPurchaseFails) {
    ScriptedInAppStore store(ScriptedInAppStore::WhenUnscripted::Unavailable);
    Reports reports(store);
    // Nothing was pushed, yet this mode answers with a failure and a fixed reason, which waits for
    // Deliver like a scripted one.
    store.Purchase("product_a");
    store.Deliver();
    EXPECT_EQ(reports.heard, (std::vector<std::string>{"failed product_a: no store on this device"}));
}

TEST(ScriptedInAppStore, AReportWithNobodyListeningIsDropped) {
    ScriptedInAppStore store;
    store.Push(PurchaseOutcome::Complete());
    store.Purchase("product_a");
    // Counted as delivered although no handler is set, and not kept for later: product_a never
    // reaches the listener made below.
    EXPECT_EQ(store.Deliver(), 1u);
    // Listening from now on hears only later purchases.
    Reports reports(store);
    store.Push(PurchaseOutcome::Complete());
    store.Purchase("product_b");
    store.Deliver();
    EXPECT_EQ(reports.heard, (std::vector<std::string>{"completed product_b"}));
}

TEST(ScriptedInAppStore, ACompletedPurchaseStaysOpenUntilConfirmedOrReportedUndelivered) {
    ScriptedInAppStore store;
    std::vector<Product> completed;
    // There is no failure handler, so the report for product_c has to be passed over rather than
    // called.
    store.SetHandlers([&](const Product& p) { completed.push_back(p); }, nullptr);
    for (int i = 0; i < 3; ++i) store.Push(PurchaseOutcome::Complete());
    store.Push(PurchaseOutcome::Fail("card declined"));
    store.Purchase("product_a");
    store.Purchase("product_a");
    store.Purchase("product_b");
    store.Purchase("product_c");
    store.Deliver();
    ASSERT_EQ(completed.size(), 3u);
    EXPECT_NE(completed[0].transaction, completed[1].transaction) << "two purchases of one product differ";
    EXPECT_EQ(store.Open(), (std::vector<std::string>{"product_a", "product_a", "product_b"}))
        << "a failed purchase is not open";

    // Each answer closes a single purchase: one of the two product_a entries here, product_b on
    // the next line. Open goes from a, a, b to one product_a.
    store.Confirm(completed[1]);
    store.ReportUndelivered(completed[2], "no such goods");
    EXPECT_EQ(store.Open(), std::vector<std::string>{"product_a"});
    EXPECT_EQ(store.Confirmed(), std::vector<std::string>{"product_a"});
    EXPECT_EQ(store.Undelivered(), std::vector<std::string>{"product_b: no such goods"});

    store.Confirm(completed[1]);  // answered before: heard, and nothing else is closed
    EXPECT_EQ(store.Open(), std::vector<std::string>{"product_a"});
    // Confirmed lists the calls, not the purchases closed, so the repeated answer adds a second
    // product_a.
    EXPECT_EQ(store.Confirmed(), (std::vector<std::string>{"product_a", "product_a"}));
}
