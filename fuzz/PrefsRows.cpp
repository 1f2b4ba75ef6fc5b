// prefs.sqlite holding any rows in the preferences table: keys, kinds and values of every SQLite
// type, as another version of the client or a hand edit may leave them.
//
// The input is one row a line, three fields separated by tabs (key, kind, value). A field is
// "n" for NULL, "i" + an integer, "f" + a real ("f1e999" is infinity), "x" + hex for a blob,
// "t" + a text; anything else is taken as a text as it stands.

#include "FuzzTarget.h"
#include "PrefsCheck.h"

#include "engine/storage/Preferences.h"
#include "engine/storage/StorageFiles.h"

#include <sqlite3.h>

#include <charconv>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void Bind(sqlite3_stmt* st, int column, std::string_view field) {
    const char tag = field.empty() ? '\0' : field.front();
    const std::string_view rest = field.empty() ? field : field.substr(1);
    if (tag == 'n' && rest.empty()) {
        sqlite3_bind_null(st, column);
        return;
    }
    if (tag == 'i') {
        long long v = 0;
        auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), v);
        if (ec == std::errc{} && end == rest.data() + rest.size()) {
            sqlite3_bind_int64(st, column, v);
            return;
        }
    }
    if (tag == 'f') {
        const std::string digits(rest);
        char* end = nullptr;
        const double v = std::strtod(digits.c_str(), &end);
        if (!digits.empty() && end == digits.c_str() + digits.size()) {
            sqlite3_bind_double(st, column, v);
            return;
        }
    }
    if (tag == 'x' && rest.size() % 2 == 0) {
        std::string bytes;
        bool hex = true;
        for (std::size_t i = 0; hex && i < rest.size(); i += 2) {
            unsigned v = 0;
            auto [end, ec] = std::from_chars(rest.data() + i, rest.data() + i + 2, v, 16);
            hex = ec == std::errc{} && end == rest.data() + i + 2;
            bytes += static_cast<char>(v);
        }
        if (hex) {
            sqlite3_bind_blob(st, column, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
            return;
        }
    }
    const std::string_view text = tag == 't' ? rest : field;
    sqlite3_bind_text(st, column, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

std::vector<std::string_view> Split(std::string_view line, char separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t at = line.find(separator);
        parts.push_back(line.substr(0, at));
        if (at == std::string_view::npos) return parts;
        line.remove_prefix(at + 1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& dir = fuzz::FreshPrefsDir();
    sqlite3* db = nullptr;
    const std::string path = dir + "/" + engine::kPrefsFileName;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) fuzz::Fail("cannot create the file", sqlite3_errmsg(db));
    // The table as the client creates it.
    sqlite3_exec(db, "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value)", nullptr, nullptr,
                 nullptr);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR IGNORE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)", -1, &insert, nullptr);
    for (std::string_view line : Split(fuzz::Text(data, size), '\n')) {
        const std::vector<std::string_view> fields = Split(line, '\t');
        sqlite3_reset(insert);
        sqlite3_clear_bindings(insert);
        for (std::size_t i = 0; i < fields.size() && i < 3; ++i) Bind(insert, static_cast<int>(i + 1), fields[i]);
        sqlite3_step(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);

    fuzz::CheckPrefsRoundTrip(dir);
    return 0;
}
