/*
 * Plays a store from queued outcomes. Purchase takes the next outcome at once but only posts the
 * report, which reaches the game's handlers on a later Deliver. A completed purchase stays in the
 * open list until Confirm or ReportUndelivered answers it.
 */
#include "engine/services/ScriptedInAppStore.h"

#include <algorithm>

#include "engine/services/Log.h"
#include "engine/services/ServiceTexts.h"

namespace engine {

ScriptedInAppStore::ScriptedInAppStore(WhenUnscripted mode) {
    if (mode == WhenUnscripted::Unavailable) outcomes_.SetFallback(PurchaseOutcome::Fail(kStoreUnavailable));
}

void ScriptedInAppStore::Purchase(const std::string& productId) {
    // Recorded before the outcome is taken, so the request shows in Purchases() even if Next
    // throws. The new size then serves as the transaction number: 1 for the first purchase, 2 for
    // the second.
    purchases_.push_back(productId);
    const PurchaseOutcome outcome = outcomes_.Next();
    const Product product{productId, static_cast<int>(purchases_.size())};
    // The purchase counts as open from here, before its report has been delivered.
    if (outcome.completed) open_.push_back(product);
    pending_.Post([this, product, outcome] {
        if (outcome.completed) ReportCompleted(product);
        else ReportFailed(product, outcome.reason);
    });
}

namespace {

// Takes the purchase off the open ones; false when it was not open (unknown or answered before).
bool Close(std::vector<Product>& open, const Product& product) {
    // Both fields must match: of two purchases of one product, with transactions 1 and 2, only the
    // one answered is closed.
    auto found = std::find_if(open.begin(), open.end(), [&](const Product& p) {
        return p.transaction == product.transaction && p.id == product.id;
    });
    if (found == open.end()) return false;
    open.erase(found);
    return true;
}

}  // namespace

void ScriptedInAppStore::Confirm(const Product& product) {
    if (!Close(open_, product)) Log::Debug("store: {} confirmed, but no such purchase is open", product.id);
    // Recorded even when nothing was open, so a second confirmation of the same purchase shows up
    // in Confirmed().
    confirmed_.push_back(product.id);
}

void ScriptedInAppStore::ReportUndelivered(const Product& product, const std::string& reason) {
    if (!Close(open_, product)) Log::Debug("store: {} reported undelivered, but no such purchase is open", product.id);
    // As with Confirm, the answer is kept whether or not it closed a purchase.
    undelivered_.push_back(product.id + ": " + reason);
}

std::vector<std::string> ScriptedInAppStore::Open() const {
    std::vector<std::string> ids;
    for (const Product& p : open_) ids.push_back(p.id);
    return ids;
}

}  // namespace engine
