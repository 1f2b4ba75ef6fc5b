#pragma once

#include "engine/storage/CredentialFile.h"

#include <mutex>
#include <optional>
#include <string>

namespace engine {

// Named secrets (the password, the sign-in token) in their own file `credentials` in the data
// directory, readable by the user alone and replaced atomically on every change. Values never
// reach the log; only names do. A damaged or unreadable file is moved aside (as the preferences
// are) and the store starts empty.
class CredentialStore {
public:
    // A store in memory only.
    CredentialStore();
    explicit CredentialStore(const std::string& dataDir);

    std::optional<std::string> Get(const std::string& name) const;
    // False when the file could not be written; the value then holds for this run only.
    bool Set(const std::string& name, const std::string& secret);
    // As Set; deleting a missing name succeeds.
    bool Delete(const std::string& name);

    bool Persistent() const { return !path_.empty(); }

private:
    bool Write(const CredentialMap& secrets, const std::string& name, const char* what);

    std::string path_;
    std::string unusable_;  // why the file found at start could be neither read nor moved aside
    mutable std::mutex mutex_;
    CredentialMap secrets_;
};

}  // namespace engine
