#include <gtest/gtest.h>
#include <sqlite3.h>

#include <nlohmann/json.hpp>

#include "ClientProcess.h"
#include "TempDir.h"

using json = nlohmann::json;

TEST(ScriptableClient, AnswersEveryCommandWithOneJsonLineAndGoesOnAfterABadOne) {
    TempDir dir;
    ClientRun run = RunClient({"--headless", "--data-dir", dir / "data"}, "dump\nprefs\nfly away\nwait 0.5\nquit\n", dir.str());
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    ASSERT_EQ(run.lines.size(), 5u) << run.stderrText;
    for (const auto& l : run.lines) EXPECT_TRUE(json::accept(l)) << l;
    EXPECT_TRUE(json::parse(run.lines[0])["ok"].get<bool>());
    EXPECT_TRUE(json::parse(run.lines[1]).contains("prefs"));
    json bad = json::parse(run.lines[2]);
    EXPECT_FALSE(bad["ok"].get<bool>());
    EXPECT_NE(bad["error"].get<std::string>().find("fly"), std::string::npos);
    EXPECT_NEAR(json::parse(run.lines[3])["time"].get<double>(), 0.5, 1e-3);
    EXPECT_TRUE(json::parse(run.lines[4])["ok"].get<bool>());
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
    ASSERT_GE(run.lines.size(), 1u);
    json prefs = json::parse(run.lines[0])["prefs"];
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
