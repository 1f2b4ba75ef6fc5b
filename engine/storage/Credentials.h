#pragma once

#include "engine/storage/CredentialStore.h"

#include <optional>
#include <string>

namespace engine {

// The process-wide credential store, as the game calls it: `Credentials::Set("token", t)`.
// In memory until `Open` names the data directory.
class Credentials {
public:
    static void Open(const std::string& dataDir);
    static CredentialStore& Store();

    static std::optional<std::string> Get(const std::string& name) { return Store().Get(name); }
    static bool Set(const std::string& name, const std::string& secret) { return Store().Set(name, secret); }
    static bool Delete(const std::string& name) { return Store().Delete(name); }
};

}  // namespace engine
