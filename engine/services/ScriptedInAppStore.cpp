#include "engine/services/ScriptedInAppStore.h"

#include "engine/services/ServiceTexts.h"

namespace engine {

ScriptedInAppStore::ScriptedInAppStore(WhenUnscripted mode) {
    if (mode == WhenUnscripted::Unavailable) outcomes_.SetFallback(PurchaseOutcome::Fail(kStoreUnavailable));
}

void ScriptedInAppStore::Purchase(const std::string& productId) {
    purchases_.push_back(productId);
    const PurchaseOutcome outcome = outcomes_.Next();
    const Product product{productId};
    pending_.Post([this, product, outcome] {
        if (outcome.completed) ReportCompleted(product);
        else ReportFailed(product, outcome.reason);
    });
}

}  // namespace engine
