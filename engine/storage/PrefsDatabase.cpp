/*
 * Loads preferences from an SQLite file and saves them as the differences between two maps. Open
 * runs TryOpen, which checks the file, reads its rows and prepares two statements; an unusable
 * file is renamed away and TryOpen runs once more, while a busy or full one stays in place and
 * yields nullptr. On success the connection and statements pass from an Attempt to the
 * PrefsDatabase, whose destructor frees them. Commit then compares the last saved map with the
 * wanted one and runs Apply for each difference inside one transaction.
 */
#include "engine/storage/PrefsDatabase.h"

#include "engine/services/Log.h"
#include "engine/services/RegularFile.h"
#include "engine/storage/MoveAside.h"

#include <sqlite3.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace engine {

namespace {

namespace fs = std::filesystem;

enum class Outcome {
    Ok,
    Unusable,     // corrupt, unreadable or not ours: move it aside
    Unavailable,  // busy, out of space, I/O trouble: leave it alone
};

// One try at opening the file. The three pointers are owned by hand: Release frees them on
// failure, and on success the PrefsDatabase built from them takes over.
struct Attempt {
    Outcome outcome = Outcome::Ok;
    std::string why;
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
};

Outcome Classify(int rc) {
    // The low byte is the primary code and the higher bits add detail: SQLITE_IOERR_READ is 266,
    // and 266 & 0xff is 10, SQLITE_IOERR. Without the mask such extended codes would fall to the
    // default and the file would be moved aside.
    switch (rc & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM:
        case SQLITE_IOERR:
        case SQLITE_FULL:
        case SQLITE_INTERRUPT:
            return Outcome::Unavailable;
        default:
            return Outcome::Unusable;
    }
}

// One line of at most a few hundred characters, for the log.
std::string Brief(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    if (text.size() > 300) text = text.substr(0, 300) + "...";
    return text;
}

// Statements go before the connection, because sqlite3_close refuses with SQLITE_BUSY while one is
// still open. SQLite ignores null in these calls, so an attempt that stopped halfway can be
// released too.
void Release(Attempt& a) {
    sqlite3_finalize(a.upsert);
    sqlite3_finalize(a.remove);
    sqlite3_close(a.db);
    a.db = nullptr;
    a.upsert = a.remove = nullptr;
}

Attempt Fail(Attempt& a, int rc, const std::string& step) {
    a.outcome = Classify(rc);
    // The message belongs to the connection, so it is copied before Release closes it. Without a
    // connection only the generic text for the code is available.
    a.why = step + ": " + Brief(a.db ? sqlite3_errmsg(a.db) : sqlite3_errstr(rc));
    Release(a);
    return std::move(a);
}

// Reads one row into `loaded`; false (with the reason) when the row does not hold its kind.
bool ReadRow(sqlite3_stmt* row, PrefMap& loaded, std::string& key, std::string& why) {
    const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
    // SQLite lets a TEXT PRIMARY KEY hold NULL, so a row without a key can exist.
    if (!keyText) {
        why = "no key";
        return false;
    }
    // The length comes from sqlite3_column_bytes, not from a terminator, so a key with a zero byte
    // inside survives. It is set before the value is checked so that the caller's warning can name
    // the row.
    key.assign(keyText, static_cast<size_t>(sqlite3_column_bytes(row, 0)));
    sqlite3_int64 kind = sqlite3_column_int64(row, 1);
    // Asked before the value is fetched, since a fetch may convert the column and the type is
    // undefined after that.
    int type = sqlite3_column_type(row, 2);
    switch (kind) {
        case static_cast<int>(PrefKind::Int): {
            sqlite3_int64 v = sqlite3_column_int64(row, 2);
            // SQLite integers have 64 bits: 2147483648 is refused here, where the cast below would
            // change it to another number.
            if (type != SQLITE_INTEGER || v < INT_MIN || v > INT_MAX) {
                why = "kind 0 needs an integer that fits 32 bits";
                return false;
            }
            loaded.insert_or_assign(key, PrefValue{static_cast<int>(v)});
            return true;
        }
        case static_cast<int>(PrefKind::Float):
            // A whole number is accepted as well, so a stored integer 3 loads as 3.0f.
            if (type != SQLITE_FLOAT && type != SQLITE_INTEGER) {
                why = "kind 1 needs a number";
                return false;
            }
            loaded.insert_or_assign(key, PrefValue{static_cast<float>(sqlite3_column_double(row, 2))});
            return true;
        case static_cast<int>(PrefKind::Text): {
            if (type != SQLITE_TEXT) {
                why = "kind 2 needs a text";
                return false;
            }
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
            loaded.insert_or_assign(key, PrefValue{std::string(text, static_cast<size_t>(sqlite3_column_bytes(row, 2)))});
            return true;
        }
        default:
            why = "unknown kind " + std::to_string(kind);
            return false;
    }
}

// The single text a statement answers, or the failing result code.
int QueryText(sqlite3* db, const char* sql, std::string& out) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(st);
    // Only the first row is used. It is copied before the finalize below, which frees the memory
    // the column pointer refers to. A statement without rows gives an empty text and still counts
    // as success.
    if (rc == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        out = text ? text : "";
        rc = SQLITE_OK;
    } else if (rc == SQLITE_DONE) {
        out.clear();
        rc = SQLITE_OK;
    }
    sqlite3_finalize(st);
    return rc;
}

// Everything is read and checked before anything is written, so a file that turns out to be
// unusable is moved aside exactly as it was found.
Attempt TryOpen(const std::string& path, PrefMap& loaded) {
    Attempt a;
    // The database library would open a FIFO or a device as it is and fail on it as an I/O
    // error, which would leave it in place for good.
    a.why = RegularFile::WhyNotRegular(path);
    if (!a.why.empty()) {
        a.outcome = Outcome::Unusable;
        return a;
    }
    int rc = sqlite3_open_v2(path.c_str(), &a.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return Fail(a, rc, "open");
    // Waits up to 2000 ms for another connection's lock before SQLITE_BUSY comes back, which
    // Classify treats as unavailable.
    sqlite3_busy_timeout(a.db, 2000);

    std::string text;
    // The full check: the quick one passes a file whose key index is out of step with its rows,
    // which then fails every later save (and loses what the session set).
    rc = QueryText(a.db, "PRAGMA integrity_check", text);
    if (rc != SQLITE_OK) return Fail(a, rc, "check");
    if (text != "ok") {
        // Released by hand instead of through Fail: the check itself ran without an error, so
        // there is no failing code to classify.
        Release(a);
        a.outcome = Outcome::Unusable;
        a.why = "check: " + Brief(text);
        return a;
    }

    rc = QueryText(a.db, "SELECT name FROM sqlite_master WHERE name = 'prefs'", text);
    if (rc != SQLITE_OK) return Fail(a, rc, "read");
    // Rows gather here and reach `loaded` only after the last step succeeds, so a failed attempt
    // hands no partial set to the caller.
    PrefMap rows;
    // An empty answer means that there is no such table yet, as in a file just created. That is no
    // error: the schema step below makes the table.
    if (!text.empty()) {
        sqlite3_stmt* st = nullptr;
        rc = sqlite3_prepare_v2(a.db, "SELECT key, kind, value FROM prefs", -1, &st, nullptr);
        if (rc != SQLITE_OK) return Fail(a, rc, "read");
        std::string key, why;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            // A bad row costs only itself. It is absent from `loaded`, so a Commit that starts
            // from that map does not delete it; it stays in the file until its key is written
            // again.
            if (!ReadRow(st, rows, key, why)) Log::Warn("preferences: skipped the row \"{}\": {}", key, why);
        }
        sqlite3_finalize(st);
        // The loop also ends on an error, and only SQLITE_DONE proves that every row was seen.
        if (rc != SQLITE_DONE) return Fail(a, rc, "read");
    }

    rc = QueryText(a.db, "PRAGMA journal_mode=WAL", text);
    if (rc != SQLITE_OK) return Fail(a, rc, "journal mode");
    // SQLite answers with the mode now in force. Where WAL is impossible it keeps the old mode
    // without an error, and saving works in that mode too.
    if (text != "wal") Log::Warn("preferences: {} keeps journal mode {} (no WAL here)", path, text);

    char* err = nullptr;
    rc = sqlite3_exec(a.db,
                      "PRAGMA synchronous=NORMAL;"
                      "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value);",
                      nullptr, nullptr, &err);
    // Freed at once, because Fail takes its text from the connection; sqlite3_free accepts null.
    sqlite3_free(err);
    if (rc != SQLITE_OK) return Fail(a, rc, "schema");

    // `excluded` is the row that could not be inserted, so one statement serves both new and
    // existing keys. ON CONFLICT(key) relies on the uniqueness that the primary key gives.
    rc = sqlite3_prepare_v2(a.db,
                            "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
                            "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                            -1, &a.upsert, nullptr);
    if (rc != SQLITE_OK) return Fail(a, rc, "prepare");
    rc = sqlite3_prepare_v2(a.db, "DELETE FROM prefs WHERE key = ?1", -1, &a.remove, nullptr);
    if (rc != SQLITE_OK) return Fail(a, rc, "prepare");

    loaded = std::move(rows);
    return a;
}

// Renames the file (and its journals) out of the way.
bool MoveDatabaseAside(const std::string& path, std::string& movedTo) {
    // The WAL can hold committed pages that the main file lacks, so it travels with it. The -shm
    // file is only an index that SQLite rebuilds, so it is deleted, and its absence is no error.
    if (!MoveAside(path, movedTo, {"-wal", "-journal"})) return false;
    std::error_code ec;
    fs::remove(path + "-shm", ec);
    return true;
}

}  // namespace

std::unique_ptr<PrefsDatabase> PrefsDatabase::Open(const std::string& path, PrefMap& loaded) {
    loaded.clear();
    Attempt a = TryOpen(path, loaded);
    if (a.outcome == Outcome::Unusable) {
        std::string movedTo;
        if (!MoveDatabaseAside(path, movedTo)) {
            Log::Error("preferences: {} is unusable ({}) and could not be moved aside; keeping preferences in memory",
                       path, a.why);
            return nullptr;
        }
        Log::Error("preferences: {} was unusable ({}); moved it to {} and started a fresh store", path, a.why, movedTo);
        // The failed attempt has closed its connection by now, so the path is free for a new file.
        // This is the only retry: a second failure of either kind ends in the branch below.
        a = TryOpen(path, loaded);
    }
    if (a.outcome != Outcome::Ok) {
        Log::Error("preferences: cannot use {} ({}); keeping preferences in memory", path, a.why);
        loaded.clear();
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<PrefsDatabase>(new PrefsDatabase(a.db, a.upsert, a.remove));
}

PrefsDatabase::PrefsDatabase(sqlite3* db, sqlite3_stmt* upsert, sqlite3_stmt* remove)
    : db_(db), upsert_(upsert), remove_(remove) {}

PrefsDatabase::~PrefsDatabase() {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(remove_);
    sqlite3_close(db_);
}

// Writes one row, or deletes it when `value` is null. The key is parameter 1 in both statements.
// Deleting a key that has no row also ends in SQLITE_DONE and counts as success.
bool PrefsDatabase::Apply(const std::string& key, const PrefValue* value) {
    sqlite3_stmt* st = value ? upsert_ : remove_;
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    // SQLITE_STATIC makes SQLite use the caller's bytes without copying them, so key and value
    // must stay alive through the step. The bindings are cleared afterwards so that no pointer to
    // them remains.
    sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (value) {
        sqlite3_bind_int(st, 2, static_cast<int>(KindOf(*value)));
        if (const int* i = std::get_if<int>(value)) {
            sqlite3_bind_int(st, 3, *i);
        } else if (const float* f = std::get_if<float>(value)) {
            sqlite3_bind_double(st, 3, static_cast<double>(*f));
        } else {
            const std::string& text = std::get<std::string>(*value);
            sqlite3_bind_text(st, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        }
    }
    int rc = sqlite3_step(st);
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    return rc == SQLITE_DONE;
}

void PrefsDatabase::ReportFailure(const char* what) {
    // Once per run of failures: a save several times a second must not flood the log.
    if (!failing_) Log::Error("preferences: {} failed: {}; the next save tries again", what, sqlite3_errmsg(db_));
    failing_ = true;
}

bool PrefsDatabase::Commit(const PrefMap& committed, const PrefMap& next) {
    // Walk both sorted maps at once, collecting the rows to write (value) and to delete (null).
    std::vector<std::pair<const std::string*, const PrefValue*>> changes;
    // With committed {a:1, b:2, d:4} and next {a:1, b:3, c:5}, a is equal and skipped, b and c are
    // written and d is deleted. The list points into both maps, so neither may change before the
    // transaction ends.
    auto old = committed.begin();
    auto cur = next.begin();
    while (old != committed.end() || cur != next.end()) {
        if (cur == next.end() || (old != committed.end() && old->first < cur->first)) {
            changes.emplace_back(&old->first, nullptr);
            ++old;
        } else if (old == committed.end() || cur->first < old->first) {
            changes.emplace_back(&cur->first, &cur->second);
            ++cur;
        } else {
            if (!(old->second == cur->second)) changes.emplace_back(&cur->first, &cur->second);
            ++old;
            ++cur;
        }
    }
    if (changes.empty()) return true;

    // IMMEDIATE takes the write lock now, so a competing writer shows up here and not halfway
    // through the rows.
    if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        ReportFailure("starting a save");
        return false;
    }
    for (const auto& [key, value] : changes) {
        if (!Apply(*key, value)) {
            // Reported before the rollback, whose own result would replace the connection's error
            // message.
            ReportFailure("writing a preference");
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            return false;
        }
    }
    if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        ReportFailure("committing a save");
        // A failed COMMIT can leave the transaction open, and the next BEGIN would then fail.
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    if (failing_) Log::Info("preferences: saving works again");
    failing_ = false;
    return true;
}

}  // namespace engine
