/*
 * Keeps secrets in a map and mirrors the map to one file. The constructor loads the file or, when
 * it is unusable, moves it aside; Set and Delete change the map first and then have Write replace
 * the whole file. The map is thus right for this run even when writing fails. One mutex covers the
 * map and the write, so files are written in the order of the changes.
 */
#include "engine/storage/CredentialStore.h"

#include "engine/services/Log.h"
#include "engine/storage/MoveAside.h"
#include "engine/storage/PrivateFile.h"
#include "engine/storage/StorageFiles.h"

#include <filesystem>

namespace engine {

namespace {
constexpr size_t kMaxFileBytes = 1 << 20;
}

CredentialStore::CredentialStore() = default;

CredentialStore::CredentialStore(const std::string& dataDir) : path_(dataDir + "/" + kCredentialsFileName) {
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    // Done before anything is written, while no temporary of this store's own can exist.
    if (int removed = RemoveLeftoverTemporaries(path_))
        Log::Warn("credentials: removed {} temporary file(s) an interrupted write left", removed);
    PrivateRead read = ReadPrivateFile(path_, kMaxFileBytes);
    // No file yet is the normal first start: the store is empty and the first change creates the
    // file.
    if (read.status == PrivateReadStatus::Missing) return;
    std::string why = "cannot be read: " + read.error;
    if (read.status == PrivateReadStatus::Ok) {
        auto decoded = DecodeCredentials(read.bytes);
        if (decoded) {
            secrets_ = std::move(*decoded);
            return;
        }
        why = "is damaged";
    }
    // The next change would replace the file: keep what it holds under another name first.
    std::string movedTo;
    if (MoveAside(path_, movedTo)) {
        Log::Error("credentials: {} {}; moved it to {} and started with no stored credentials", path_, why, movedTo);
    } else {
        // A nonempty reason makes Write refuse, so the file that could not be saved elsewhere is
        // not overwritten.
        unusable_ = why;
        Log::Error("credentials: {} {} and could not be moved aside; credentials hold for this run only", path_, why);
    }
}

std::optional<std::string> CredentialStore::Get(const std::string& name) const {
    std::lock_guard lock(mutex_);
    auto it = secrets_.find(name);
    if (it == secrets_.end()) return std::nullopt;
    return it->second;
}

bool CredentialStore::Set(const std::string& name, const std::string& secret) {
    std::lock_guard lock(mutex_);
    secrets_[name] = secret;
    return Write(secrets_, name, "stored");
}

bool CredentialStore::Delete(const std::string& name) {
    std::lock_guard lock(mutex_);
    // Nothing changed, so the file is not rewritten.
    if (secrets_.erase(name) == 0) return true;
    return Write(secrets_, name, "deleted");
}

// Called with mutex_ held. The result tells whether the change reached the file; what is just the
// verb for the log.
bool CredentialStore::Write(const CredentialMap& secrets, const std::string& name, const char* what) {
    // A store in memory only has no file to fail, so it reports success.
    if (path_.empty()) return true;
    if (!unusable_.empty()) {
        Log::Error("credentials: \"{}\" {} for this run only; {} {} and is left as it is", name, what, path_,
                   unusable_);
        return false;
    }
    std::string error;
    if (!WritePrivateFile(path_, EncodeCredentials(secrets), error)) {
        Log::Error("credentials: \"{}\" {} for this run only; writing {} failed: {}", name, what, path_, error);
        return false;
    }
    Log::Debug("credentials: \"{}\" {}", name, what);
    return true;
}

}  // namespace engine
