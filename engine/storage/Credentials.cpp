/*
 * Holds the one process-wide credential store, created in memory on first use.
 */
#include "engine/storage/Credentials.h"

#include <memory>

namespace engine {

namespace {
std::unique_ptr<CredentialStore>& Current() {
    static std::unique_ptr<CredentialStore> store = std::make_unique<CredentialStore>();
    return store;
}
}  // namespace

// Destroys the previous store: references from Store end here, and its secrets are not carried
// over.
void Credentials::Open(const std::string& dataDir) { Current() = std::make_unique<CredentialStore>(dataDir); }

CredentialStore& Credentials::Store() { return *Current(); }

}  // namespace engine
