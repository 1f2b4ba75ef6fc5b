/*
 * Runs the client as a process of its own, gives it command lines and checks the JSON it prints,
 * its exit code, its standard error and the files it leaves behind. All tests but the last hand
 * their whole input to RunClient and look at the results once the process has ended, so the
 * answers are matched to the commands by position. The last one keeps a LiveClient open and asks
 * it line by line, because something has to happen between two commands. Each test has a TempDir
 * of its own, so no preferences, credentials or log pass from one to another.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "ClientProcess.h"
#include "ScriptedServer.h"
#include "StrayFifo.h"
#include "TempDir.h"

using json = nlohmann::json;

// The answers of a run: every line that carries "ok" (dump's object lines come before its answer).
static std::vector<json> Answers(const ClientRun& run) {
    std::vector<json> answers;
    for (const auto& l : run.lines) {
        // A line that is not JSON makes parse throw, which fails the test that asked.
        json j = json::parse(l);
        if (j.contains("ok")) answers.push_back(j);
    }
    return answers;
}

TEST(ScriptableClient, AnswersEveryCommandWithOneJsonLineAndGoesOnAfterABadOne) {
    TempDir dir;
    // Five commands, so five answers: "fly away" is the third, at index 2, and must be refused
    // without ending the run.
    ClientRun run = RunClient({"--headless", "--data-dir", dir / "data"}, "dump\nprefs\nfly away\nwait 0.5\nquit\n", dir.str());
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    for (const auto& l : run.lines) ASSERT_TRUE(json::accept(l)) << l;
    std::vector<json> answers = Answers(run);
    ASSERT_EQ(answers.size(), 5u) << run.stderrText;
    EXPECT_TRUE(answers[0]["ok"].get<bool>());
    EXPECT_GT(run.lines.size(), 5u);  // the game scene's objects, one line each
    EXPECT_TRUE(answers[1].contains("prefs"));
    EXPECT_FALSE(answers[2]["ok"].get<bool>());
    EXPECT_NE(answers[2]["error"].get<std::string>().find("fly"), std::string::npos);
    // The commands before it must leave the game's time at zero, or the 0.5 seconds of this wait
    // would come out larger.
    EXPECT_NEAR(answers[3]["time"].get<double>(), 0.5, 1e-3);
    EXPECT_TRUE(answers[4]["ok"].get<bool>());
}

TEST(ScriptableClient, ListsSeededPreferencesWithTheirTypes) {
    TempDir dir;
    std::string data = dir / "data";
    std::filesystem::create_directories(data);
    sqlite3* db = nullptr;
    // The file has to exist before the client starts, since the point is what it makes of
    // preferences already stored.
    ASSERT_EQ(sqlite3_open((data + "/prefs.sqlite").c_str(), &db), SQLITE_OK);
    // The kind column decides the type that is listed: 0 gives int, 1 float and 2 text, as the
    // answers below expect. The value column has no declared type, so SQLite keeps 1, 'player1'
    // and 0.5 as the integer, text and real they were inserted as.
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value);"
                           "INSERT INTO prefs VALUES('setting_fps',0,1),('login',2,'player1'),('vol',1,0.5);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // Closed before the client runs, so it has the file to itself.
    sqlite3_close(db);

    ClientRun run = RunClient({"--headless", "--data-dir", data}, "prefs\nquit\n", dir.str());
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    std::vector<json> answers = Answers(run);
    // Stops here when nothing was answered, as answers[0] would then not exist.
    ASSERT_GE(answers.size(), 1u);
    json prefs = answers[0]["prefs"];
    EXPECT_EQ(prefs["setting_fps"], (json{{"type", "int"}, {"value", 1}}));
    EXPECT_EQ(prefs["login"], (json{{"type", "text"}, {"value", "player1"}}));
    EXPECT_EQ(prefs["vol"], (json{{"type", "float"}, {"value", 0.5}}));
}

TEST(ScriptableClient, StartsWhenFifosStandInPlaceOfItsFiles) {
    TempDir dir;
    std::string data = dir / "data";
    std::filesystem::create_directories(data);
    // Opening a FIFO normally blocks until its other end is opened too, so a client that simply
    // opened one of these paths would hang at its start.
    StrayFifo credentials(data + "/credentials"), log(data + "/client.log"), prefs(data + "/prefs.sqlite");

    ClientRun run = RunClient({"--headless", "--data-dir", data}, "prefs\nquit\n", dir.str());
    // Checked before the exit code, so that a start that hung is reported with the file that held
    // it up.
    EXPECT_FALSE(credentials.Rescued()) << "the start waited on the credential FIFO";
    EXPECT_FALSE(log.Rescued()) << "the start waited on the log FIFO";
    EXPECT_FALSE(prefs.Rescued()) << "the start waited on the preferences FIFO";
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_EQ(Answers(run).size(), 2u) << run.stderrText;
    // The three files are treated differently: the log's FIFO stays and logging goes to standard
    // error, while the credentials and the preferences are moved aside.
    for (const char* expected : {"client.log: not a regular file (a FIFO); logging to standard error only",
                                 "credentials cannot be read: not a regular file (a FIFO); moved it to",
                                 "prefs.sqlite was unusable (not a regular file (a FIFO)); moved it to"})
        EXPECT_NE(run.stderrText.find(expected), std::string::npos) << expected << "\n" << run.stderrText;
}

TEST(ScriptableClient, RefusesABadCommandLine) {
    TempDir dir;
    ClientRun run = RunClient({"--server", "nohostport"}, "", dir.str());
    EXPECT_NE(run.exitCode, 0);
    // "nohostport" has no colon and no port, and the message has to name the form that is wanted.
    EXPECT_NE(run.stderrText.find("HOST:PORT"), std::string::npos);
}

TEST(ScriptableClient, RefusesFrameCountsOutOfRangeAndRunsNothing) {
    TempDir dir;
    // Too large, negative, not finite or not whole: each is to be refused before a frame runs. One
    // wanted text, "a b", holds a space itself, so the seconds are what follows its last space.
    const std::vector<std::string> commands = {
        "wait 4e7", "wait 1e300", "wait -1", "wait inf", "wait nan", "frames 4e9", "frames -3", "frames 2.5",
        "until nothing shown 4e7", "until nothing text=a b 4e7", "until nothing hidden -1", "until nothing shown inf",
    };
    std::string input;
    for (const auto& c : commands) input += c + "\n";
    // A valid wait after all the refused ones shows by its time whether any of them ran frames.
    input += "wait 0.25\nquit\n";
    ClientRun run = RunClient({"--headless", "--data-dir", dir / "data"}, input, dir.str());
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    std::vector<json> answers = Answers(run);
    // Twelve refused commands, then the wait and quit: fourteen answers, with the wait's at index
    // 12.
    ASSERT_EQ(answers.size(), commands.size() + 2) << run.stderrText;
    for (size_t i = 0; i < commands.size(); ++i) {
        EXPECT_FALSE(answers[i]["ok"].get<bool>()) << commands[i] << " -> " << answers[i].dump();
        EXPECT_NE(answers[i].value("error", "").find("usage: "), std::string::npos) << commands[i];
        EXPECT_FALSE(answers[i].contains("time")) << commands[i];
    }
    // The two limits agree at 60 frames a second: 1000000000 / 60 is 16666666.7, rounded up to
    // 16666667. At that rate "wait 4e7" would need 2.4 billion frames.
    EXPECT_NE(answers[0]["error"].get<std::string>().find("seconds from 0 to 16666667"), std::string::npos)
        << answers[0].dump();
    EXPECT_NE(answers[5]["error"].get<std::string>().find("from 0 to 1000000000"), std::string::npos)
        << answers[5].dump();
    // Even one earlier frame of 1/60 second would add about 0.017, far more than the 0.001
    // allowed.
    EXPECT_NEAR(answers[commands.size()]["time"].get<double>(), 0.25, 1e-3) << "no frame ran before";
}

TEST(ScriptableClient, ScreenshotWritesANewFileButLeavesAPipeOrALinkAtThePathAlone) {
    TempDir dir;
    const std::string fifo = dir / "pipe.png", link = dir / "link.png", kept = dir / "kept.txt", shot = dir / "shot.png";
    // Nobody reads this pipe, so a client that opened it for writing in the ordinary way would
    // wait for ever.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::ofstream(kept) << "keep me";
    std::filesystem::create_symlink(kept, link);
    ClientRun run = RunClient({"--headless", "--data-dir", dir / "data"},
                              "screenshot " + fifo + "\nscreenshot " + link + "\nscreenshot " + shot + "\nquit\n",
                              dir.str());
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    std::vector<json> answers = Answers(run);
    ASSERT_EQ(answers.size(), 4u) << run.stderrText;
    for (int i : {0, 1}) {
        EXPECT_FALSE(answers[i]["ok"].get<bool>()) << answers[i].dump();
        EXPECT_NE(answers[i].value("error", "").find("not a regular file"), std::string::npos) << answers[i].dump();
    }
    EXPECT_TRUE(answers[2]["ok"].get<bool>()) << answers[2].dump();
    // symlink_status looks at the path itself, so a pipe replaced by an ordinary picture file
    // would show here.
    EXPECT_EQ(std::filesystem::symlink_status(fifo).type(), std::filesystem::file_type::fifo);
    // Both this and the text below are needed: replacing the link would leave the text alone, and
    // writing through the link would leave the link alone.
    EXPECT_EQ(std::filesystem::read_symlink(link), kept);
    std::stringstream text;
    text << std::ifstream(kept).rdbuf();
    EXPECT_EQ(text.str(), "keep me");
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

// What a live server sends between two commands is handled meanwhile: with --realtime, frames
// keep running while the client waits for its next command.
TEST(ScriptableClient, InRealtimeAServerEventTakesEffectWhileNoCommandIsSent) {
    TempDir dir;
    auto auth = nettest::ScriptedServer::Node();
    LiveClient client({"--headless", "--data-dir", dir / "data", "--server",
                       "127.0.0.1:" + std::to_string(auth->port()), "--realtime"},
                      dir.str());
    // The way from a first start to the server list. Each `until` waits for a panel, for at most
    // the seconds given, before the next tap is made on it.
    for (const std::string command : {"until moduleSystemLanguage shown 5", "tap buttonLanguageEn", "tap buttonContinue",
                                      "until moduleSystemLicenseAgreement shown 2", "tap buttonAccept",
                                      "until panelSelectServer shown 2"}) {
        // Every step needs the one before it, so the first that fails ends the test with its
        // command and answer.
        const std::string answer = client.Ask(command);
        ASSERT_NE(answer.find("\"ok\":true"), std::string::npos) << command << " -> " << answer << client.StderrText();
    }
    // The client asks for the version on its own, while no command is sent...
    const json asked = auth->WaitFor("event", 1, std::chrono::seconds(10));
    EXPECT_EQ(asked[asked.size() - 1]["event"], "clientData");
    // The server button must not show yet, or its appearance later would prove nothing about the
    // pushed event.
    const std::string before = client.Ask("shown button_server_data");
    EXPECT_EQ(before.find("\"shown\":true"), std::string::npos) << before;

    // ... and the server's answer comes while the client waits; `shown` itself runs no frame.
    ASSERT_TRUE(auth->Command({{"cmd", "push"},
                               {"event", "clientData"},
                               {"data",
                                {{"clusters", {{{"ip", "127.0.0.1"}, {"port", "9"}, {"status", "online"}}}},
                                 {"current_version", "0"}}}})["ok"]);
    // Measured on the real clock, because the frames that handle the event run in real time and
    // not by command.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    std::string answer;
    while (std::chrono::steady_clock::now() < deadline) {
        answer = client.Ask("shown button_server_data");
        if (answer.find("\"shown\":true") != std::string::npos) break;
    }
    EXPECT_NE(answer.find("\"shown\":true"), std::string::npos) << answer << client.StderrText();
}
