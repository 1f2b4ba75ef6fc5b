#include <gtest/gtest.h>

#include "TempDir.h"
#include "engine/storage/CredentialStore.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Short, so that a write is mostly its system calls (create, write, sync, rename) and most kills
// land inside one.
std::string Secret(char which) { return std::string(1, which) + std::string(60, which == 'A' ? 'a' : 'b'); }

const char* const kPassword = "pw-kept-through-every-kill";

// Writes the token as A, then B, then A... until killed; one byte on `progress` after each write
// (dropped while the parent is not reading, so the child never waits on it).
[[noreturn]] void WriteUntilKilled(const std::string& dir, int progress) {
    CredentialStore store(dir);
    store.Set("password", kPassword);
    const std::string secrets[2] = {Secret('A'), Secret('B')};
    for (int n = 0;; ++n) {
        store.Set("token", secrets[n % 2]);
        char done = 'w';
        (void)::write(progress, &done, 1);
    }
}

// A writer in a process of its own (forked, so it is no test of this binary), killed and reaped
// when the round ends however it ends.
class Writer {
public:
    explicit Writer(const std::string& dir) {
        int fds[2];
        if (::pipe(fds) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(fds[0]);
            ::fcntl(fds[1], F_SETFL, O_NONBLOCK);
            WriteUntilKilled(dir, fds[1]);
        }
        ::close(fds[1]);
        progress_ = fds[0];
    }
    ~Writer() {
        Kill();
        if (progress_ >= 0) ::close(progress_);
    }

    bool started() const { return pid_ > 0; }

    // Waits (at most 30 s) until the child reports `count` more finished writes.
    bool WaitForWrites(int count) {
        while (count > 0) {
            pollfd p{progress_, POLLIN, 0};
            if (::poll(&p, 1, 30'000) <= 0) return false;
            char chunk[64];
            ssize_t n = ::read(progress_, chunk, sizeof chunk);
            if (n <= 0) return false;
            count -= static_cast<int>(n);
        }
        return true;
    }

    // Whether the kill ended it (rather than the child ending by itself).
    bool Kill() {
        if (pid_ <= 0) return false;
        ::kill(pid_, SIGKILL);
        int status = 0;
        const bool reaped = ::waitpid(pid_, &status, 0) == pid_;
        pid_ = -1;
        return reaped && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

private:
    pid_t pid_ = -1;
    int progress_ = -1;
};

std::vector<std::string> FilesIn(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
    return names;
}

}  // namespace

TEST(CredentialCrash, AWriterKilledAtAnyMomentLeavesTheOldOrTheNewSecretWholeAndNoCopyBeside) {
    TempDir dir;
    std::mt19937 random(20240611);
    for (int round = 0; round < 100; ++round) {
        SCOPED_TRACE(round);
        Writer writer(dir.path());
        ASSERT_TRUE(writer.started());
        ASSERT_TRUE(writer.WaitForWrites(1 + static_cast<int>(random() % 4)));
        // Kill at a varying moment after a finished write, so the kill falls at different steps of
        // the next one (creating, writing, syncing, renaming). A spin, not a sleep: the point is
        // the moment, not a wait for something.
        const auto moment = std::chrono::steady_clock::now() + std::chrono::microseconds(random() % 1000);
        while (std::chrono::steady_clock::now() < moment) {
        }
        ASSERT_TRUE(writer.Kill()) << "the writer ended by itself";

        CredentialStore store(dir.path());
        const std::optional<std::string> token = store.Get("token");
        ASSERT_TRUE(token) << "no token at all";
        EXPECT_TRUE(*token == Secret('A') || *token == Secret('B'))
            << "a token of " << token->size() << " bytes that is neither secret whole";
        EXPECT_EQ(store.Get("password"), kPassword);
        struct stat st {};
        ASSERT_EQ(::stat(dir.file("credentials").c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u);
        // What an interrupted write left beside it (a copy of a secret) is gone once the store opened.
        EXPECT_EQ(FilesIn(dir.path()), std::vector<std::string>{"credentials"});
    }
}
