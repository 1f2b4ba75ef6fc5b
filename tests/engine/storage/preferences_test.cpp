/*
 * Checks the key-value store by what it leaves behind: a first store writes, then a second one on
 * the same directory, or plain SQL through RawDb, reads the result. The writing store usually
 * lives in an inner block, so it is gone before the file is opened again. Tests that read
 * client.log send it to a directory of its own, apart from the store's files. Files the store
 * cannot use are built by hand first, and the tests then look for them under their new name.
 */
#include <gtest/gtest.h>

#include "Eventually.h"
#include "FileText.h"
#include "RawDb.h"
#include "TempDir.h"
#include "engine/services/Log.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Prefs.h"

#include <sys/stat.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <filesystem>

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Sorted because a directory iterator gives its entries in no specified order.
std::vector<std::string> FilesIn(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> MovedAside(const std::string& dir) {
    std::vector<std::string> names;
    // rfind with start position 0 can match only at the very beginning, so this is a prefix test:
    // prefs.sqlite itself and its journal files do not count.
    for (const auto& name : FilesIn(dir))
        if (name.rfind("prefs.sqlite.corrupt-", 0) == 0) names.push_back(name);
    return names;
}

}  // namespace

TEST(Preferences, ValuesOfEveryKindSurviveAReopen) {
    TempDir dir;
    // The "nul" text passes its length, 6 + 1 + 5 = 12, because a string built from the bare
    // literal would end at the zero byte and test only "before".
    const std::vector<std::pair<std::string, std::string>> texts = {
        {"quotes", "He said \"hi\" and 'bye'"},
        {"sql", "'); DROP TABLE prefs; --"},
        {"unicode", "Привет — ✓ 🎮 São Paulo"},
        {"newlines", "line1\nline2\r\n\tend\n"},
        {"nul", std::string("before\0after", 12)},
        {"empty", ""},
    };
    const std::vector<std::pair<std::string, int>> ints = {{"min", INT_MIN}, {"max", INT_MAX}, {"zero", 0}, {"neg", -1}};
    const std::vector<std::pair<std::string, float>> floats = {
        {"pi", 3.14159265f}, {"tiny", FLT_MIN}, {"huge", FLT_MAX}, {"negative", -2.5e-7f}};
    {
        Preferences p(dir.path());
        ASSERT_TRUE(p.Persistent());
        for (const auto& [k, v] : texts) p.SetString(k, v);
        for (const auto& [k, v] : ints) p.SetInt(k, v);
        for (const auto& [k, v] : floats) p.SetFloat(k, v);
        p.SetString("ключ с пробелом\n", "key texts are free too");
        p.Save();
    }
    Preferences p(dir.path());
    // The defaults in these three loops differ from the stored values, so a lost key cannot pass
    // for a stored one. With a default of "" or 0, losing "empty" or "zero" would go unnoticed.
    for (const auto& [k, v] : texts) EXPECT_EQ(p.GetString(k, "missing"), v) << k;
    for (const auto& [k, v] : ints) EXPECT_EQ(p.GetInt(k, 12345), v) << k;
    for (const auto& [k, v] : floats) EXPECT_EQ(p.GetFloat(k, 1.0f), v) << k;  // exact: stored as a double
    EXPECT_EQ(p.GetString("ключ с пробелом\n"), "key texts are free too");
    // 6 texts, 4 ints, 4 floats and the one key with a space and a line break make 15.
    EXPECT_EQ(p.List().size(), texts.size() + ints.size() + floats.size() + 1);
}

TEST(Preferences, MissingKeysAndKeysOfAnotherTypeReadTheDefault) {
    Preferences p;  // in memory
    EXPECT_FALSE(p.Persistent());
    EXPECT_EQ(p.GetInt("none"), 0);
    EXPECT_EQ(p.GetFloat("none"), 0.0f);
    EXPECT_EQ(p.GetString("none"), "");
    EXPECT_EQ(p.GetInt("none", 7), 7);
    EXPECT_EQ(p.GetString("none", "dflt"), "dflt");
    EXPECT_FALSE(p.HasKey("none"));

    // The text looks like a number on purpose: a read of another type must give the default and
    // not convert "5" to 5.
    p.SetString("k", "5");
    EXPECT_EQ(p.GetInt("k"), 0);
    EXPECT_EQ(p.GetInt("k", 9), 9);
    EXPECT_EQ(p.GetFloat("k", 1.5f), 1.5f);
    p.SetInt("k", 5);  // the type follows the last set
    EXPECT_EQ(p.GetInt("k"), 5);
    EXPECT_EQ(p.GetString("k"), "");
    EXPECT_EQ(p.GetFloat("k"), 0.0f);
    p.SetFloat("k", 0.25f);
    EXPECT_EQ(p.GetFloat("k"), 0.25f);
    EXPECT_EQ(p.GetInt("k", -1), -1);
    // Three sets of three types went to one key, and a key holds one value, so one entry is left,
    // of the type set last.
    ASSERT_EQ(p.List().size(), 1u);
    EXPECT_EQ(p.List()[0].Kind(), PrefKind::Float);

    EXPECT_TRUE(p.HasKey("k"));
    p.DeleteKey("k");
    // Deleting a key that does not exist is allowed and changes nothing.
    p.DeleteKey("never there");
    EXPECT_FALSE(p.HasKey("k"));
    EXPECT_EQ(p.GetFloat("k"), 0.0f);
}

// Three stores in turn work on one directory, and what a store finds comes from the file its
// predecessor left.
TEST(Preferences, TypeChangesDeletionsAndDeleteAllReachTheFile) {
    TempDir dir;
    {
        Preferences p(dir.path());
        p.SetInt("a", 1);
        p.SetInt("b", 2);
        p.SetString("c", "three");
        p.Save();
    }
    {
        Preferences p(dir.path());
        p.SetString("a", "now a text");
        p.DeleteKey("b");
        p.Save();
    }
    {
        Preferences p(dir.path());
        EXPECT_EQ(p.GetString("a"), "now a text");
        // The change from int to text must replace the old row's kind as well, or the 1 would
        // still be readable here.
        EXPECT_EQ(p.GetInt("a"), 0);
        EXPECT_FALSE(p.HasKey("b"));
        EXPECT_EQ(p.GetString("c"), "three");
        // The clear and the new value go out in one save, so their order matters: a clear applied
        // after the set would lose "after".
        p.DeleteAll();
        p.SetInt("after", 1);  // what a guest entry does: clear, then write anew
        p.Save();
    }
    Preferences p(dir.path());
    auto list = p.List();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].key, "after");
    RawDb raw(dir.file("prefs.sqlite"), true);
    // Counted in the file itself, since the store skips rows it cannot read and its own listing
    // would not show such leftovers.
    EXPECT_EQ(raw.Rows("SELECT count(*) FROM prefs")[0][0], "1");
}

TEST(Preferences, TheNewestOfManyQuickSavesWins) {
    TempDir dir;
    {
        Preferences p(dir.path());
        for (int i = 0; i <= 2000; ++i) {
            p.SetInt("counter", i);
            p.SetString("text", "value " + std::to_string(i));
            // 2000 = 3 * 666 + 2, so the last round deletes the key that rounds 1998 and 1999 had
            // set. If an older snapshot landed last, the key would be back.
            if (i % 3 == 2) p.DeleteKey("sometimes");  // so also in the last round
            else p.SetInt("sometimes", i);
            p.Save();
        }
    }
    Preferences p(dir.path());
    EXPECT_EQ(p.GetInt("counter"), 2000);
    EXPECT_EQ(p.GetString("text"), "value 2000");
    EXPECT_FALSE(p.HasKey("sometimes"));
}

TEST(Preferences, CloseWritesUnsavedValuesAndLaterChangesStayInMemory) {
    TempDir dir;
    {
        Preferences p(dir.path());
        p.SetInt("unsaved", 42);
        // No Save came before, so the 42 can reach the file only through Close.
        p.Close();
        EXPECT_FALSE(p.Persistent());
        p.SetInt("after close", 1);
        // With the file closed this Save has nothing to write to. It must neither fail nor open
        // the file again, which the second store confirms by not finding the key.
        p.Save();
        EXPECT_EQ(p.GetInt("after close"), 1);  // still readable
    }
    Preferences p(dir.path());
    EXPECT_EQ(p.GetInt("unsaved"), 42);
    EXPECT_FALSE(p.HasKey("after close"));
}

TEST(Preferences, TheFileFollowsTheDocumentedLayoutInWalMode) {
    TempDir dir;
    {
        Preferences p(dir.path());
        p.SetInt("setting_fps", 2);
        p.SetFloat("volume", 0.5f);
        p.SetString("settings_language", "pt");
        p.Save();
    }
    RawDb raw(dir.file("prefs.sqlite"), true);
    // WAL mode is recorded in the database file, so a different connection sees it too.
    EXPECT_EQ(raw.Rows("PRAGMA journal_mode")[0][0], "wal");
    // typeof gives the storage class SQLite really used, which the text form of a value would
    // hide: an integer 2 and a text '2' both read back as "2". In key order "setting_fps" comes
    // before "settings_language" because '_' sorts before 's'.
    auto rows = raw.Rows("SELECT key, kind, typeof(value), value FROM prefs ORDER BY key");
    std::vector<std::vector<std::string>> expected = {
        {"setting_fps", "0", "integer", "2"},
        {"settings_language", "2", "text", "pt"},
        {"volume", "1", "real", "0.5"},
    };
    EXPECT_EQ(rows, expected);
}

TEST(Preferences, SeededRowsLoadAndRowsThatDoNotHoldTheirKindAreSkipped) {
    TempDir dir;
    {
        RawDb raw(dir.file("prefs.sqlite"));
        // The value column has no declared type, so SQLite keeps what is inserted without
        // converting it, and a row can contradict its kind. 1099511627776 is 2^40, a proper
        // integer for SQLite but beyond the range of int.
        raw.Exec("CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value);"
                 "INSERT INTO prefs VALUES('int', 0, 7), ('float', 1, 2.5), ('whole float', 1, 3),"
                 " ('text', 2, 'hello'),"
                 " ('unknown kind', 7, 'x'), ('int as text', 0, 'abc'), ('too big', 0, 1099511627776),"
                 " ('text as int', 2, 5), ('null value', 0, NULL)");
    }
    Preferences p(dir.path());
    EXPECT_EQ(p.GetInt("int"), 7);
    EXPECT_EQ(p.GetFloat("float"), 2.5f);
    // A whole number stored as an integer is still a valid float, unlike the mismatches below.
    EXPECT_EQ(p.GetFloat("whole float"), 3.0f);
    EXPECT_EQ(p.GetString("text"), "hello");
    for (const char* skipped : {"unknown kind", "int as text", "too big", "text as int", "null value"})
        EXPECT_FALSE(p.HasKey(skipped)) << skipped;
    // Nine rows were seeded and five are skipped. One bad row does not cost the others, and the
    // file stays in use.
    EXPECT_EQ(p.List().size(), 4u);
}

// One way to spoil prefs.sqlite. The name becomes part of the test's name, so it may hold only
// letters, digits and underscores.
struct UnusableFile {
    const char* name;
    // Writes the file and returns its exact bytes, to compare with the moved file later. As a
    // plain function pointer it takes only lambdas without captures.
    std::string (*make)(const TempDir&);
};

class PreferencesUnusableFile : public ::testing::TestWithParam<UnusableFile> {};

TEST_P(PreferencesUnusableFile, IsMovedAsideWithALogLineAndAFreshStoreOpens) {
    TempDir dir, logs;
    std::string original = GetParam().make(dir);
    Log::Init(logs.path());
    {
        Preferences p(dir.path());
        EXPECT_TRUE(p.Persistent());
        EXPECT_TRUE(p.List().empty());
        // There is no Save here: the value must reach the fresh file when the store is destroyed.
        p.SetInt("fresh", 1);
    }
    Log::Init("");

    auto aside = MovedAside(dir.path());
    ASSERT_EQ(aside.size(), 1u);
    // Compared inside EXPECT_TRUE, since EXPECT_EQ would print both files, thousands of raw bytes,
    // on a mismatch.
    EXPECT_TRUE(ReadWholeFile(dir.file(aside[0])) == original) << "the moved file is not the original";
    EXPECT_NE(ReadWholeFile(logs.file("client.log")).find("moved it to"), std::string::npos);
    Preferences again(dir.path());
    EXPECT_EQ(again.GetInt("fresh"), 1);
    // Still one: the second open accepted the fresh file and moved nothing.
    EXPECT_EQ(MovedAside(dir.path()).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PreferencesUnusableFile,
    ::testing::Values(
        UnusableFile{"GarbageBytes",
                     [](const TempDir& d) {
                         std::string bytes;
                         // A fixed pattern, so each run gets the same bytes. The first is 13,
                         // which already differs from the 'S' that opens an SQLite file.
                         for (int i = 0; i < 5000; ++i) bytes += static_cast<char>((i * 7919 + 13) % 256);
                         WriteWholeFile(d.file("prefs.sqlite"), bytes);
                         return bytes;
                     }},
        UnusableFile{"ForeignTable",
                     [](const TempDir& d) {
                         { RawDb(d.file("prefs.sqlite")).Exec("CREATE TABLE prefs(name TEXT, data BLOB)"); }
                         // A sound database whose table has the right name but other columns. The
                         // temporary RawDb is gone by the end of its statement, before the file is
                         // read.
                         return ReadWholeFile(d.file("prefs.sqlite"));
                     }},
        UnusableFile{"DamagedPages",
                     [](const TempDir& d) {
                         {
                             RawDb raw(d.file("prefs.sqlite"));
                             // With a rollback journal the committed rows are in the main file. In
                             // WAL mode some could still sit in the side file, and the bytes read
                             // below would be incomplete.
                             raw.Exec("PRAGMA journal_mode=DELETE;"
                                      "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value);");
                             // One transaction around the loop saves a commit for each of the 400
                             // inserts. Their 100-character texts alone take 40000 bytes, so the
                             // table spans many pages.
                             raw.Exec("BEGIN");
                             for (int i = 0; i < 400; ++i)
                                 raw.Exec("INSERT INTO prefs VALUES('key" + std::to_string(i) + "', 2, '" +
                                          std::string(100, 'x') + "')");
                             raw.Exec("COMMIT");
                         }
                         std::string bytes = ReadWholeFile(d.file("prefs.sqlite"));
                         // Page 1, with the file header and the schema, stays whole, so the file
                         // still looks like a database and the damage shows only on reading
                         // further. The first stretch overwritten is bytes 4104 to 4167, in a leaf
                         // page the cell pointers right after its 8-byte header.
                         for (size_t i = 4096 + 8; i < bytes.size(); i += 4096)  // every page after the first
                             for (size_t j = 0; j < 64 && i + j < bytes.size(); ++j) bytes[i + j] = '\xAB';
                         WriteWholeFile(d.file("prefs.sqlite"), bytes);
                         return bytes;
                     }},
        UnusableFile{"KeyIndexOutOfStepWithTheRows",
                     [](const TempDir& d) {
                         std::string indexPage;
                         {
                             RawDb raw(d.file("prefs.sqlite"));
                             // The page size must be set before the first table is created to take
                             // effect, and the offsets computed below rely on it.
                             raw.Exec("PRAGMA journal_mode=DELETE; PRAGMA page_size=4096;"
                                      "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value);"
                                      "INSERT INTO prefs VALUES('alpha', 0, 1), ('beta', 0, 2);");
                             // SQLite makes this index by itself for the TEXT primary key. Two
                             // short keys fit in its root page, so that is the only page to look
                             // at.
                             indexPage = raw.Rows("SELECT rootpage FROM sqlite_master WHERE type = 'index'")[0][0];
                         }
                         // The index entry of "beta" says "betb": the pages stay well formed.
                         std::string bytes = ReadWholeFile(d.file("prefs.sqlite"));
                         // SQLite numbers pages from 1: a root page of 3, for example, starts at
                         // byte 8192.
                         const size_t page = (std::stoul(indexPage) - 1) * 4096;
                         // The key is also stored in the table's own page. Starting at the index
                         // page and refusing a match beyond it makes sure that the index copy is
                         // the one changed.
                         const size_t at = bytes.find("beta", page);
                         EXPECT_TRUE(at != std::string::npos && at < page + 4096) << "no key in the index page";
                         // Same length and still sorted after "alpha", so the index is valid by
                         // itself and only a comparison with the rows shows the fault.
                         bytes[at + 3] = 'b';
                         WriteWholeFile(d.file("prefs.sqlite"), bytes);
                         return bytes;
                     }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Preferences, WhatIsNoRegularFileIsMovedAsideWithTheReasonAndAFreshStoreOpens) {
    struct Case {
        const char* what;
        void (*make)(const std::string& path);
        fs::file_type kind;
        std::string reason;
    };
    const Case cases[] = {
        {"a FIFO", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }, fs::file_type::fifo,
         "(not a regular file (a FIFO)); moved it to"},
        {"a directory", [](const std::string& p) { fs::create_directory(p); }, fs::file_type::directory,
         "(not a regular file (a directory)); moved it to"},
    };
    for (const Case& c : cases) {
        TempDir dir, logs;
        c.make(dir.file("prefs.sqlite"));
        Log::Init(logs.path());
        {
            Preferences p(dir.path());
            EXPECT_TRUE(p.Persistent()) << c.what;
            p.SetInt("fresh", 1);
        }
        Log::Init("");
        auto aside = MovedAside(dir.path());
        ASSERT_EQ(aside.size(), 1u) << c.what;
        // Checks the type and not the content: reading a FIFO without a writer would block. The
        // same kind of entry under the new name shows that it was renamed, not copied.
        EXPECT_EQ(fs::symlink_status(dir.file(aside[0])).type(), c.kind) << c.what;
        EXPECT_NE(ReadWholeFile(logs.file("client.log")).find(c.reason), std::string::npos) << c.what;
        EXPECT_EQ(Preferences(dir.path()).GetInt("fresh"), 1) << c.what;
    }
}

TEST(Preferences, TheListingGivesEveryKeyWithItsKindInKeyOrder) {
    Preferences p;
    // Set in the order b, c, a, so the sorted listing cannot be mere insertion order.
    p.SetString("b", "text");
    p.SetInt("c", 3);
    p.SetFloat("a", 1.5f);
    auto list = p.List();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].key, "a");
    EXPECT_EQ(list[0].Kind(), PrefKind::Float);
    EXPECT_EQ(std::get<float>(list[0].value), 1.5f);
    EXPECT_EQ(list[1].key, "b");
    EXPECT_EQ(list[1].Kind(), PrefKind::Text);
    EXPECT_EQ(std::get<std::string>(list[1].value), "text");
    EXPECT_EQ(list[2].key, "c");
    EXPECT_EQ(list[2].Kind(), PrefKind::Int);
    EXPECT_EQ(std::get<int>(list[2].value), 3);
}

TEST(Prefs, TheProcessWideStoreOpensSavesAndReopens) {
    TempDir dir;
    Prefs::Open(dir.path());
    Prefs::SetInt("setting_sound", 1);
    Prefs::SetString("login", "player");
    Prefs::Save();
    Prefs::Close();
    // Closing ends the link to the file but keeps the values in memory.
    EXPECT_EQ(Prefs::GetInt("setting_sound"), 1);

    Prefs::Open(dir.path());
    // This value does come from the file, as the store was opened anew.
    EXPECT_EQ(Prefs::GetInt("setting_sound"), 1);
    EXPECT_EQ(Prefs::GetString("login"), "player");
    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("login"));
    Prefs::Close();
}

TEST(Preferences, ADataDirectoryThatCannotHoldFilesLeavesAWorkingStoreInMemory) {
    TempDir dir;
    WriteWholeFile(dir.file("not a directory"), "x");
    // The path names a regular file, so nothing can be created beneath it. The store must neither
    // throw nor, as the last check shows, touch that file.
    Preferences p(dir.file("not a directory"));
    EXPECT_FALSE(p.Persistent());
    p.SetInt("k", 1);
    p.Save();
    EXPECT_EQ(p.GetInt("k"), 1);
    EXPECT_EQ(ReadWholeFile(dir.file("not a directory")), "x");
}

namespace {

// The text value of `key` in the file, or "" while it has none (or cannot be read just now).
std::string StoredText(const std::string& file, const std::string& key) {
    // While a test polls, the file may be missing or busy, so a failed read counts as "no value
    // yet" and the caller tries again. A stored empty text gives the same "".
    try {
        RawDb raw(file, true);
        auto rows = raw.Rows("SELECT value FROM prefs WHERE key = '" + key + "'");
        return rows.empty() ? "" : rows[0][0];
    } catch (const std::exception&) {
        return "";
    }
}

size_t Occurrences(const std::string& text, const std::string& part) {
    size_t n = 0;
    // Moves on by one character, so overlapping matches count too: "aa" occurs twice in "aaa".
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

}  // namespace

TEST(Preferences, ASaveRefusedByALockedFileReachesItWithTheNextSave) {
    TempDir dir, logs;
    const std::string file = dir.file("prefs.sqlite");
    Log::Init(logs.path());
    {
        Preferences p(dir.path());
        p.SetString("language", "en");
        p.Save();
        // Polled, because the file may change only some time after Save returns.
        ASSERT_TRUE(Eventually([&] { return StoredText(file, "language") == "en"; }));

        // Round 1: the next save brings a value of its own; round 2: it brings nothing new.
        for (int round = 1; round <= 2; ++round) {
            SCOPED_TRACE(round);
            const std::string language = round == 1 ? "de" : "fr";
            {
                RawDb other(file);
                // In WAL mode this lock keeps other writers out but lets readers in, which is why
                // StoredText can still see the old value below.
                other.Exec("BEGIN EXCLUSIVE");
                p.SetString("language", language);
                p.SetInt("volume", round * 10);
                // In round 1 there is no such key yet. In round 2 it is in the file from round 1,
                // so the refused snapshot carries a deletion as well.
                p.DeleteKey("gone");
                p.Save();
                // The log runs through both rounds, so the count is 1 and then 2. Waiting for it
                // proves that the save was tried while the lock was held; releasing earlier could
                // let it succeed.
                ASSERT_TRUE(Eventually([&] {
                    return Occurrences(ReadWholeFile(logs.file("client.log")), "starting a save failed") ==
                           static_cast<size_t>(round);
                })) << "the save met the lock";
                EXPECT_EQ(StoredText(file, "language"), round == 1 ? "en" : "de");
                other.Exec("ROLLBACK");
            }
            if (round == 1) p.SetString("gone", "soon");
            // In round 2 nothing was set since the refused save. A store that took the refused
            // snapshot for written would find nothing to do here, and "fr" would never arrive.
            p.Save();
            ASSERT_TRUE(Eventually([&] { return StoredText(file, "language") == language; }))
                << "the refused snapshot reached the file";
            RawDb raw(file, true);
            // The whole refused snapshot must arrive, not just the language: the other int, and in
            // round 2 the deletion.
            EXPECT_EQ(raw.Rows("SELECT value FROM prefs WHERE key = 'volume'")[0][0], round == 1 ? "10" : "20");
            EXPECT_EQ(raw.Rows("SELECT count(*) FROM prefs WHERE key = 'gone'")[0][0], round == 1 ? "1" : "0");
        }
    }
    Log::Init("");
    EXPECT_NE(ReadWholeFile(logs.file("client.log")).find("saving works again"), std::string::npos);
    Preferences again(dir.path());
    EXPECT_EQ(again.GetString("language"), "fr");
    EXPECT_EQ(again.GetInt("volume"), 20);
    EXPECT_FALSE(again.HasKey("gone"));
}
