/*
 * Passes the reports of a derived store on to the handlers the game set, or to the debug log when
 * the matching handler is empty.
 */
#include "engine/services/InAppStore.h"

#include <utility>

#include "engine/services/Log.h"

namespace engine {

// Both handlers are replaced together, so a caller changing one must pass the other again.
void InAppStore::SetHandlers(Completed completed, Failed failed) {
    completed_ = std::move(completed);
    failed_ = std::move(failed);
}

void InAppStore::ReportCompleted(const Product& product) const {
    if (completed_) completed_(product);
    else Log::Debug("store: purchase of {} completed with nobody listening", product.id);
}

void InAppStore::ReportFailed(const Product& product, const std::string& reason) const {
    if (failed_) failed_(product, reason);
    else Log::Debug("store: purchase of {} failed with nobody listening: {}", product.id, reason);
}

}  // namespace engine
