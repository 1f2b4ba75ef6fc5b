#pragma once

#include "engine/storage/PrefValue.h"

#include <memory>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The preferences file: table prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value) in WAL
// mode. Used by one thread at a time.
class PrefsDatabase {
public:
    // Opens or creates the file at `path` and reads it into `loaded`. A corrupt or unreadable file
    // is moved aside and a fresh one started. nullptr when no file can be used at all (the file is
    // then left as it is and the store keeps to memory).
    static std::unique_ptr<PrefsDatabase> Open(const std::string& path, PrefMap& loaded);
    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    // Brings the file from `committed` to `next` in one transaction: rows that changed are
    // written, rows gone are deleted. False (and the file unchanged) when it failed.
    bool Commit(const PrefMap& committed, const PrefMap& next);

private:
    PrefsDatabase(sqlite3* db, sqlite3_stmt* upsert, sqlite3_stmt* remove);
    bool Apply(const std::string& key, const PrefValue* value);
    void ReportFailure(const char* what);

    sqlite3* db_;
    sqlite3_stmt* upsert_;
    sqlite3_stmt* remove_;
    bool failing_ = false;
};

}  // namespace engine
