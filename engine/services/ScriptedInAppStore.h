#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/InAppStore.h"
#include "engine/services/PendingEvents.h"
#include "engine/services/ScriptedQueue.h"

namespace engine {

// What one purchase ends in.
struct PurchaseOutcome {
    bool completed = false;
    std::string reason;  // when it failed
    static PurchaseOutcome Complete() { return {true, {}}; }
    static PurchaseOutcome Fail(std::string reason) { return {false, std::move(reason)}; }
};

// The in-app store stand-in: every purchase takes the next outcome a test queued, and its report
// waits until `Deliver` hands it over (the main thread calls it each frame). It keeps what the game
// answered to each completed purchase: confirmed, undelivered, or not yet. Strict by default: a
// purchase without a queued outcome is a test fault and throws. Made with `Unavailable`, an
// unscripted purchase fails with kStoreUnavailable, as on a machine without a store.
class ScriptedInAppStore final : public InAppStore {
public:
    enum class WhenUnscripted { Throw, Unavailable };

    explicit ScriptedInAppStore(WhenUnscripted mode = WhenUnscripted::Throw);
    // Waiting reports refer to the store: it stays where it was made.
    ScriptedInAppStore(const ScriptedInAppStore&) = delete;
    ScriptedInAppStore& operator=(const ScriptedInAppStore&) = delete;

    void Push(PurchaseOutcome outcome) { outcomes_.Push(std::move(outcome)); }

    void Purchase(const std::string& productId) override;
    void Confirm(const Product& product) override;
    void ReportUndelivered(const Product& product, const std::string& reason) override;

    // Hands the waiting reports over; returns how many were delivered.
    std::size_t Deliver() { return pending_.Deliver(); }
    std::size_t Pending() const { return pending_.Count(); }

    // The identifiers asked for, in order.
    const std::vector<std::string>& Purchases() const { return purchases_; }
    // The completed purchases confirmed, and those reported undelivered ("id: reason"), in order.
    const std::vector<std::string>& Confirmed() const { return confirmed_; }
    const std::vector<std::string>& Undelivered() const { return undelivered_; }
    // The identifiers of completed purchases the game has not answered yet, in purchase order.
    std::vector<std::string> Open() const;

private:
    ScriptedQueue<PurchaseOutcome> outcomes_{"the store's purchases"};
    PendingEvents pending_;
    std::vector<std::string> purchases_;
    std::vector<std::string> confirmed_;
    std::vector<std::string> undelivered_;
    std::vector<Product> open_;  // completed, not yet answered
};

}  // namespace engine
