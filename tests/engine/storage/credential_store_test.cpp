/*
 * Tests the store that keeps named secrets in one file, "credentials", inside a data directory. A
 * typical test changes a CredentialStore on a TempDir, then opens another on the same directory to
 * see what reached the disk. A change replaces the file as a whole, and a file that cannot be read
 * or decoded is moved aside under a "credentials.corrupt-" name, with a line in the log saying
 * where. The helpers look at the directory from outside the store, and the last test pins down the
 * text format itself.
 */
#include <gtest/gtest.h>

#include "FileText.h"
#include "StrayFifo.h"
#include "TempDir.h"
#include "engine/services/Log.h"
#include "engine/storage/CredentialFile.h"
#include "engine/storage/CredentialStore.h"
#include "engine/storage/Credentials.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <set>

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Sorted because directory_iterator gives the entries in no fixed order.
std::vector<std::string> FilesIn(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Searching backwards from position 0 can match only at the start, so this is a prefix test; the
// rest of the name is left open.
std::vector<std::string> MovedAside(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& name : FilesIn(dir))
        if (name.rfind("credentials.corrupt-", 0) == 0) names.push_back(name);
    return names;
}

// Masking with 07777 keeps the setuid, setgid and sticky bits as well, so equality with 0600 also
// shows that none of them is set. If stat fails, the test is marked failed and the zeroed struct
// gives 0.
mode_t ModeOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(stat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

// A file renamed over another brings its own inode, while one rewritten in place keeps the old
// number. Comparing the two tells which happened.
ino_t InodeOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(stat(path.c_str(), &st), 0) << path;
    return st.st_ino;
}

// Sets a umask for the scope of one test.
class UmaskScope {
public:
    // umask returns the mask it replaces, which the destructor puts back. The mask belongs to the
    // whole process, so without that later tests would create their files under it.
    explicit UmaskScope(mode_t mask) : old_(umask(mask)) {}
    ~UmaskScope() { umask(old_); }

private:
    mode_t old_;
};

}  // namespace

TEST(CredentialStore, SecretsOfAnyBytesSurviveAReopen) {
    TempDir dir;
    // The password's length, 20, is given because a zero byte inside it would otherwise end the
    // string early. The newlines and the "end 0" and "end 1" texts imitate the file's own lines,
    // and would confuse a reader if they were stored raw.
    const CredentialMap secrets = {
        {"password", std::string("p@ss \"word\"\n\0\xff end 1", 20)},
        {"token", "eyJhbGciOi.JIUzI1NiJ9.sig"},
        {"empty", ""},
        {"name with space\nand newline", "end 0\n"},
    };
    {
        CredentialStore store(dir.path());
        EXPECT_TRUE(store.Persistent());
        for (const auto& [name, value] : secrets) EXPECT_TRUE(store.Set(name, value));
        EXPECT_TRUE(store.Set("token", "replaced"));
        EXPECT_TRUE(store.Set("gone", "x"));
        EXPECT_TRUE(store.Delete("gone"));
        // Deleting a name that is not there counts as success.
        EXPECT_TRUE(store.Delete("never there"));
    }
    CredentialStore store(dir.path());
    for (const auto& [name, value] : secrets) {
        // This one was replaced after the loop that wrote the map, so it is checked separately
        // below.
        if (name == "token") continue;
        EXPECT_EQ(store.Get(name), value) << name;
    }
    EXPECT_EQ(store.Get("token"), "replaced");
    EXPECT_EQ(store.Get("gone"), std::nullopt);
    EXPECT_EQ(store.Get("never there"), std::nullopt);
}

TEST(CredentialStore, TheFileIsTheUsersAloneEvenUnderAPermissiveUmask) {
    TempDir dir;
    // With a mask of 0 the system takes no permission away, so 0600 has to come from the store
    // itself, both for the first file and for its replacement.
    UmaskScope open(0);
    CredentialStore store(dir.path());
    const std::string path = dir.file("credentials");
    ASSERT_TRUE(store.Set("password", "secret-1"));
    EXPECT_EQ(ModeOf(path), 0600u);
    ASSERT_TRUE(store.Set("token", "secret-2"));
    EXPECT_EQ(ModeOf(path), 0600u);
}

TEST(CredentialStore, EachChangeReplacesTheFileAndLeavesNoTemporaryBehind) {
    TempDir dir;
    CredentialStore store(dir.path());
    ASSERT_TRUE(store.Set("password", "one"));
    const std::string path = dir.file("credentials");
    for (int i = 0; i < 5; ++i) {
        ino_t before = InodeOf(path);
        ASSERT_TRUE(store.Set("token", "value " + std::to_string(i)));
        EXPECT_NE(InodeOf(path), before) << "rewritten in place rather than replaced";
    }
    ASSERT_TRUE(store.Delete("token"));
    EXPECT_EQ(FilesIn(dir.path()), std::vector<std::string>{"credentials"});
}

TEST(CredentialStore, AFileOthersCouldReadIsNarrowedWhenOpened) {
    TempDir dir;
    { ASSERT_TRUE(CredentialStore(dir.path()).Set("token", "t")); }
    const std::string path = dir.file("credentials");
    ASSERT_EQ(chmod(path.c_str(), 0644), 0);
    CredentialStore store(dir.path());
    EXPECT_EQ(store.Get("token"), "t");
    // No Set follows the chmod, so the narrower mode can come only from opening or reading.
    EXPECT_EQ(ModeOf(path), 0600u);
}

TEST(CredentialStore, AWriteThatFailsKeepsTheValueForThisRunAndLeavesNoTemporary) {
    TempDir dir;
    CredentialStore store(dir.path());
    // Made after the store has opened, so it gets in the way of the write and not of the first
    // read.
    fs::create_directory(dir.file("credentials"));  // nothing can be renamed over a directory
    EXPECT_EQ(store.Get("token"), std::nullopt);
    // False says the secret did not reach the disk; the Get below still finds it in memory.
    EXPECT_FALSE(store.Set("token", "t"));
    EXPECT_EQ(store.Get("token"), "t");
    // The one entry left is the directory made above, not a file.
    EXPECT_EQ(FilesIn(dir.path()), std::vector<std::string>{"credentials"});
}

TEST(CredentialStore, ADataDirectoryThatCannotHoldFilesKeepsSecretsForThisRun) {
    TempDir dir;
    WriteWholeFile(dir.file("not a directory"), "x");
    // The path names a regular file, so nothing can be created beneath it.
    CredentialStore store(dir.file("not a directory"));
    EXPECT_FALSE(store.Set("token", "t"));
    EXPECT_EQ(store.Get("token"), "t");
}

TEST(CredentialStore, AStoreInMemoryKeepsSecretsWithoutAFile) {
    CredentialStore store;
    EXPECT_FALSE(store.Persistent());
    // With no directory there is no write that could fail, so this returns true, unlike the two
    // failed saves above.
    EXPECT_TRUE(store.Set("token", "t"));
    EXPECT_EQ(store.Get("token"), "t");
    EXPECT_TRUE(store.Delete("token"));
    EXPECT_EQ(store.Get("token"), std::nullopt);
}

TEST(Credentials, TheProcessWideStoreReadsWhatWasWritten) {
    TempDir dir;
    Credentials::Open(dir.path());
    ASSERT_TRUE(Credentials::Set("token", "abc"));
    // Opening the same directory again plays the part of a new run: the value, and later its
    // absence, is expected to come from the file.
    Credentials::Open(dir.path());
    EXPECT_EQ(Credentials::Get("token"), "abc");
    EXPECT_TRUE(Credentials::Delete("token"));
    Credentials::Open(dir.path());
    EXPECT_EQ(Credentials::Get("token"), std::nullopt);
}

// The name becomes part of the test's name, where GoogleTest accepts only unique names of letters,
// digits and underscores.
struct DamagedCase {
    const char* name;
    std::string content;
};

// The cases break the rules of the format: a header line, then a name and a value in lower-case
// hex with a space between, then "end" and the number of entries. CountTooSmall holds one entry
// but says 0; OddHex has the five digits 61626, which do not make whole bytes.
class CredentialStoreDamaged : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(CredentialStoreDamaged, ReadsAsEmptyIsKeptAsideAndCanBeWrittenAnew) {
    TempDir dir, logs;
    WriteWholeFile(dir.file("credentials"), GetParam().content);
    // Set up before the store opens, since opening is what finds the damage. The log has a
    // directory of its own, apart from the store's files.
    Log::Init(logs.path());
    {
        CredentialStore store(dir.path());
        EXPECT_EQ(store.Get("token"), std::nullopt);
        EXPECT_EQ(store.Get("password"), std::nullopt);
        EXPECT_TRUE(store.Set("token", "fresh"));
    }
    Log::Init("");
    EXPECT_EQ(CredentialStore(dir.path()).Get("token"), "fresh");
    auto aside = MovedAside(dir.path());
    // Just one: neither writing "fresh" nor opening the store again may move anything further
    // aside.
    ASSERT_EQ(aside.size(), 1u);
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing raw bytes.
    EXPECT_TRUE(ReadWholeFile(dir.file(aside[0])) == GetParam().content) << "the kept file is not the original";
    EXPECT_NE(ReadWholeFile(logs.file("client.log")).find("is damaged; moved it to " + dir.file(aside[0])),
              std::string::npos);
}

// "token" = 746f6b656e, "abc" = 616263
INSTANTIATE_TEST_SUITE_P(
    Cases, CredentialStoreDamaged,
    ::testing::Values(DamagedCase{"Empty", ""},
                      DamagedCase{"Garbage", std::string("\x00\x9f\xffgarbage\n\x01", 13)},
                      DamagedCase{"WrongHeader", "credentials 2\n746f6b656e 616263\nend 1\n"},
                      DamagedCase{"NoEnd", "credentials 1\n746f6b656e 616263\n"},
                      DamagedCase{"CutInALine", "credentials 1\n746f6b656e 6162"},
                      DamagedCase{"CountTooSmall", "credentials 1\n746f6b656e 616263\nend 0\n"},
                      DamagedCase{"CountNotANumber", "credentials 1\n746f6b656e 616263\nend one\n"},
                      DamagedCase{"OddHex", "credentials 1\n746f6b656e 61626\nend 1\n"},
                      DamagedCase{"NotHex", "credentials 1\n746f6b656e zz6263\nend 1\n"},
                      DamagedCase{"UpperCaseHex", "credentials 1\n746F6B656E 616263\nend 1\n"},
                      DamagedCase{"NoSeparator", "credentials 1\n746f6b656e616263\nend 1\n"},
                      DamagedCase{"TwiceTheSameName",
                                  "credentials 1\n746f6b656e 616263\n746f6b656e 616263\nend 2\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CredentialStore, TwoDamagedFilesInTheSameSecondAreBothKept) {
    TempDir dir;
    WriteWholeFile(dir.file("credentials"), "first");
    { CredentialStore store(dir.path()); }
    // The first file has been moved away, so this creates a new one. If its move chose the same
    // name as the first, it would replace that file and only one would be left.
    WriteWholeFile(dir.file("credentials"), "second");
    { CredentialStore store(dir.path()); }
    auto aside = MovedAside(dir.path());
    ASSERT_EQ(aside.size(), 2u);
    // Compared as a set, because the order of the names need not tell which file was damaged
    // first.
    std::set<std::string> kept = {ReadWholeFile(dir.file(aside[0])), ReadWholeFile(dir.file(aside[1]))};
    EXPECT_EQ(kept, (std::set<std::string>{"first", "second"}));
}

TEST(CredentialStore, AFifoInPlaceOfTheFileIsMovedAsideWithoutWaitingOnIt) {
    TempDir dir, logs;
    Log::Init(logs.path());
    {
        StrayFifo fifo(dir.file("credentials"));
        // A plain open for reading would block on a FIFO until some process opened it for writing,
        // so the store has to recognise it without such a wait.
        CredentialStore store(dir.path());
        EXPECT_FALSE(fifo.Rescued()) << "the store waited on the FIFO";
        EXPECT_TRUE(store.Set("token", "fresh"));
    }
    Log::Init("");
    EXPECT_EQ(CredentialStore(dir.path()).Get("token"), "fresh");
    auto aside = MovedAside(dir.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(fs::symlink_status(dir.file(aside[0])).type(), fs::file_type::fifo);
    EXPECT_NE(ReadWholeFile(logs.file("client.log"))
                  .find(dir.file("credentials") + " cannot be read: not a regular file (a FIFO); moved it to " +
                        dir.file(aside[0])),
              std::string::npos);
}

TEST(CredentialStore, WhatCannotBeReadIsMovedAsideAsItWas) {
    // make puts the unreadable thing at the path, kind is the type it must still have after the
    // move, and reason is what the log must give. The lambdas capture nothing, which lets them
    // convert to a plain function pointer.
    struct Case {
        const char* what;
        void (*make)(const std::string& path);
        fs::file_type kind;
        std::string reason;
    };
    // The link's target is never created, so it dangles. The large file is one byte over the
    // limit: (1 << 20) + 1 = 1048577 against 1048576.
    const Case cases[] = {
        {"a directory", [](const std::string& p) { fs::create_directory(p); }, fs::file_type::directory,
         "cannot be read: not a regular file (a directory)"},
        {"a link", [](const std::string& p) { fs::create_symlink("elsewhere", p); }, fs::file_type::symlink,
         "cannot be read: not a regular file (a symbolic link)"},
        {"a file too large", [](const std::string& p) { WriteWholeFile(p, std::string((1 << 20) + 1, 'x')); },
         fs::file_type::regular, "cannot be read: larger than 1048576 bytes"},
    };
    for (const Case& c : cases) {
        TempDir dir, logs;
        c.make(dir.file("credentials"));
        Log::Init(logs.path());
        {
            CredentialStore store(dir.path());
            EXPECT_TRUE(store.Set("token", "fresh")) << c.what;
        }
        Log::Init("");
        EXPECT_EQ(CredentialStore(dir.path()).Get("token"), "fresh") << c.what;
        auto aside = MovedAside(dir.path());
        ASSERT_EQ(aside.size(), 1u) << c.what;
        // symlink_status looks at the link itself; status would follow it and report that nothing
        // is there.
        EXPECT_EQ(fs::symlink_status(dir.file(aside[0])).type(), c.kind) << c.what;
        EXPECT_NE(ReadWholeFile(logs.file("client.log")).find(c.reason + "; moved it to"), std::string::npos)
            << c.what;
    }
}

TEST(CredentialFile, EncodesToTheDocumentedLinesAndBack) {
    CredentialMap secrets = {{"token", "abc"}, {"", std::string("\0\n", 2)}};
    std::string text = EncodeCredentials(secrets);
    // The empty name encodes to nothing, so its line starts with the separating space; its value,
    // a zero byte and a newline, becomes 000a. It comes before token although it was listed
    // second, and the last line counts both entries.
    EXPECT_EQ(text, "credentials 1\n 000a\n746f6b656e 616263\nend 2\n");
    EXPECT_EQ(DecodeCredentials(text), secrets);
    // A map without entries still survives the round trip, whereas an empty text is one of the
    // damaged cases above.
    EXPECT_EQ(DecodeCredentials(EncodeCredentials({})), CredentialMap{});
}
