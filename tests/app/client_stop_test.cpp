#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "ClientProcess.h"
#include "ScriptedServer.h"
#include "TempDir.h"
#include "engine/storage/CredentialStore.h"

namespace {

// The stored text of one preference, "" when the file has none.
std::string StoredPreference(const std::string& dataDir, const std::string& key) {
    sqlite3* db = nullptr;
    std::string value;
    if (sqlite3_open_v2((dataDir + "/prefs.sqlite").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &st, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(st) == SQLITE_ROW && sqlite3_column_text(st, 0))
                value = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return value;
}

std::string Bytes(const std::string& path) {
    std::stringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

struct Stop {
    const char* name;
    int signal;  // 0: the end of the input, without quit
    bool realtime;
    int exitCode;
};

void PrintTo(const Stop& stop, std::ostream* out) { *out << stop.name; }

class ClientStop : public ::testing::TestWithParam<Stop> {};

}  // namespace

// The client stopped while it waits for its next command shuts down as after `quit`: what the
// player chose is in the preferences file and the credential store is as it was.
TEST_P(ClientStop, WhileWaitingForACommandFlushesThePreferencesAndKeepsTheCredentials) {
    const Stop stop = GetParam();
    TempDir dir;
    const std::string data = dir / "data";
    engine::CredentialStore(data).Set("token", "tok-kept-4711");
    const std::string credentials = Bytes(data + "/credentials");
    ASSERT_FALSE(credentials.empty());

    std::vector<std::string> args{"--headless", "--data-dir", data};
    if (stop.realtime) args.push_back("--realtime");
    LiveClient client(args, dir.str());
    for (const std::string command : {"until moduleSystemLanguage shown 5", "tap buttonLanguagePt"}) {
        const std::string answer = client.Ask(command);
        ASSERT_NE(answer.find("\"ok\":true"), std::string::npos) << command << " -> " << answer << client.StderrText();
    }
    if (stop.signal) client.Signal(stop.signal);
    else client.CloseInput();

    const std::optional<int> status = client.WaitForExit();
    ASSERT_TRUE(status) << "the client did not stop";
    ASSERT_TRUE(WIFEXITED(*status)) << "ended by signal " << WTERMSIG(*status) << "\n" << client.StderrText();
    EXPECT_EQ(WEXITSTATUS(*status), stop.exitCode) << client.StderrText();
    EXPECT_EQ(StoredPreference(data, "settings_language"), "pt");
    EXPECT_EQ(Bytes(data + "/credentials"), credentials);
    EXPECT_EQ(engine::CredentialStore(data).Get("token"), "tok-kept-4711");
    if (stop.signal) {
        EXPECT_NE(Bytes(data + "/client.log").find("stopping on signal " + std::to_string(stop.signal)),
                  std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ClientStop,
                         ::testing::Values(Stop{"Sigterm", SIGTERM, false, 143}, Stop{"Sigint", SIGINT, false, 130},
                                           Stop{"EndOfInput", 0, false, 0},
                                           Stop{"SigtermInRealtime", SIGTERM, true, 143},
                                           Stop{"SigintInRealtime", SIGINT, true, 130},
                                           Stop{"EndOfInputInRealtime", 0, true, 0}),
                         [](const ::testing::TestParamInfo<Stop>& info) { return std::string(info.param.name); });

// A signal in the middle of a long command ends its frames early: the client stops at once.
TEST(ClientStopDuringACommand, ASignalEndsALongWaitAndTheClientShutsDown) {
    TempDir dir;
    const std::string data = dir / "data";
    auto auth = nettest::ScriptedServer::Node();
    LiveClient client({"--headless", "--data-dir", data, "--server", "127.0.0.1:" + std::to_string(auth->port())},
                      dir.str());
    // Over eleven days of game time; frames run only for commands here, so the client's version
    // request (one second into the game) shows the wait is under way.
    ASSERT_TRUE(client.Send("wait 1000000"));
    const auto asked = auth->WaitFor("event", 1, std::chrono::seconds(30));
    EXPECT_EQ(asked[asked.size() - 1]["event"], "clientData");
    client.Signal(SIGTERM);

    const std::optional<int> status = client.WaitForExit();
    ASSERT_TRUE(status) << "the wait went on";
    ASSERT_TRUE(WIFEXITED(*status)) << "ended by signal " << WTERMSIG(*status);
    EXPECT_EQ(WEXITSTATUS(*status), 143);
    const std::optional<std::string> answer = client.ReadLine(std::chrono::seconds(5));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->rfind("{\"ok\":true", 0), 0u) << *answer;
}
