#include <gtest/gtest.h>
#include <sqlite3.h>

#include <nlohmann/json.hpp>

#include "ClientProcess.h"
#include "TempDir.h"

using json = nlohmann::json;

// The answers of a run: every line that carries "ok" (dump's object lines come before its answer).
static std::vector<json> Answers(const ClientRun& run) {
    std::vector<json> answers;
    for (const auto& l : run.lines) {
        json j = json::parse(l);
        if (j.contains("ok")) answers.push_back(j);
    }
    return answers;
}

TEST(ScriptableClient, AnswersEveryCommandWithOneJsonLineAndGoesOnAfterABadOne) {
    TempDir dir;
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
    EXPECT_NEAR(answers[3]["time"].get<double>(), 0.5, 1e-3);
    EXPECT_TRUE(answers[4]["ok"].get<bool>());
}

TEST(ScriptableClient, ListsSeededPreferencesWithTheirTypes) {
    TempDir dir;
    std::string data = dir / "data";
    std::filesystem::create_directories(data);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((data + "/prefs.sqlite").c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value);"
                           "INSERT INTO prefs VALUES('setting_fps',0,1),('login',2,'player1'),('vol',1,0.5);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    ClientRun run = RunClient({"--headless", "--data-dir", data}, "prefs\nquit\n", dir.str());
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    std::vector<json> answers = Answers(run);
    ASSERT_GE(answers.size(), 1u);
    json prefs = answers[0]["prefs"];
    EXPECT_EQ(prefs["setting_fps"], (json{{"type", "int"}, {"value", 1}}));
    EXPECT_EQ(prefs["login"], (json{{"type", "text"}, {"value", "player1"}}));
    EXPECT_EQ(prefs["vol"], (json{{"type", "float"}, {"value", 0.5}}));
}

TEST(ScriptableClient, RefusesABadCommandLine) {
    TempDir dir;
    ClientRun run = RunClient({"--server", "nohostport"}, "", dir.str());
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.stderrText.find("HOST:PORT"), std::string::npos);
}
