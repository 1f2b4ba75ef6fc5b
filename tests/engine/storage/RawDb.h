/*
 * Holds one SQLite connection for the life of the object and turns a failed open, statement or
 * query into std::runtime_error. Exec discards any result; Rows collects the whole result as text.
 */
#pragma once

#include <sqlite3.h>

#include <stdexcept>
#include <string>
#include <vector>

// Direct SQL on a preferences file, as a tool would read or seed it.
class RawDb {
public:
    explicit RawDb(const std::string& path, bool readOnly = false) {
        // Read-only mode does not create the file, so a missing one throws.
        int flags = readOnly ? SQLITE_OPEN_READONLY : (SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
            // The message lives in the handle, so it is copied before the close. The close is
            // needed here because a constructor that throws gets no destructor call.
            std::string why = sqlite3_errmsg(db_);
            sqlite3_close(db_);
            throw std::runtime_error("open " + path + ": " + why);
        }
        // Waits up to 2 seconds on another connection's lock instead of failing at once.
        sqlite3_busy_timeout(db_, 2000);
    }
    ~RawDb() { sqlite3_close(db_); }
    RawDb(const RawDb&) = delete;
    RawDb& operator=(const RawDb&) = delete;

    void Exec(const std::string& sql) {
        char* err = nullptr;
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
            std::string why = err ? err : "?";
            sqlite3_free(err);
            throw std::runtime_error(sql + ": " + why);
        }
    }

    // Every row of the query, each column as text ("NULL" for null).
    std::vector<std::vector<std::string>> Rows(const std::string& sql) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
            throw std::runtime_error(sql + ": " + sqlite3_errmsg(db_));
        std::vector<std::vector<std::string>> rows;
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            std::vector<std::string> row;
            for (int i = 0; i < sqlite3_column_count(st); ++i) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
                // Taking the length from SQLite keeps text with zero bytes inside whole.
                row.push_back(text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(st, i))) : "NULL");
            }
            rows.push_back(std::move(row));
        }
        // Copied before finalizing, which must itself come before the throw so that the statement
        // is released.
        std::string why = sqlite3_errmsg(db_);
        sqlite3_finalize(st);
        if (rc != SQLITE_DONE) throw std::runtime_error(sql + ": " + why);
        return rows;
    }

private:
    sqlite3* db_ = nullptr;
};
