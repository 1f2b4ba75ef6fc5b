#include <gtest/gtest.h>

#include "RawDb.h"
#include "TempDir.h"
#include "engine/storage/Preferences.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

using namespace engine;

namespace {

constexpr int kKeys = 40;

std::string Key(int i) { return "key" + std::to_string(i); }

// The highest counter the file holds, or -1 while it holds none.
int CommittedCounter(const std::string& dir) {
    try {
        RawDb raw(dir + "/prefs.sqlite", true);
        auto rows = raw.Rows("SELECT min(value) FROM prefs WHERE kind = 0");
        return rows.empty() || rows[0][0] == "NULL" ? -1 : std::stoi(rows[0][0]);
    } catch (const std::exception&) {
        return -1;  // not created yet
    }
}

// Saves whole snapshots as fast as it can until killed.
[[noreturn]] void SaveUntilKilled(const std::string& dir) {
    Preferences p(dir);
    for (int n = p.GetInt(Key(0)) + 1;; ++n) {
        for (int i = 0; i < kKeys; ++i) p.SetInt(Key(i), n);
        p.SetString("text", std::string(static_cast<size_t>(n % 500), 'x') + std::to_string(n));
        p.Save();
    }
}

// A process of its own (forked, so it is no test of this binary) that saves until killed.
pid_t StartSavingChild(const std::string& dir) {
    const pid_t pid = fork();
    if (pid == 0) SaveUntilKilled(dir);
    return pid;
}

}  // namespace

TEST(PreferencesCrash, AKilledSaverLeavesOneWholeSnapshot) {
    TempDir dir;
    std::mt19937 random(12345);
    int last = 0;
    for (int round = 0; round < 6; ++round) {
        pid_t child = StartSavingChild(dir.path());
        ASSERT_GT(child, 0);
        // Wait until this child has committed some snapshots of its own, then kill it at a
        // varying moment so the kill lands at different points of a commit.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (CommittedCounter(dir.path()) < last + 20 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself";

        Preferences p(dir.path());
        int n = p.GetInt(Key(0));
        ASSERT_GE(n, last + 20) << "round " << round;
        for (int i = 1; i < kKeys; ++i) ASSERT_EQ(p.GetInt(Key(i)), n) << "round " << round << ", key " << i;
        EXPECT_EQ(p.GetString("text"), std::string(static_cast<size_t>(n % 500), 'x') + std::to_string(n));
        last = n;
    }
}
