#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ClientProcess.h"
#include "TempDir.h"

using json = nlohmann::json;

// The client as a user meets it: it starts in the loading scene, is in the game scene by the first
// command, and the settings window opens from the menu, applies a choice and re-texts the interface.
TEST(ClientShell, TheSettingsWindowWorksInTheLoadedGameScene) {
    TempDir dir;
    const std::string script =
        "shown VorraLoadingScript\n"
        "shown moduleSettings\n"
        "tap buttonSettingsMenu\n"
        "shown moduleSettings\n"
        "shown buttonProfile\n"
        "tap buttonGraphicUltra\n"
        "tap buttonSoundOff\n"
        "tap tabLanguage\n"
        "tap buttonLanguageEN\n"
        "text UI/canvasSettings/moduleSettings/title\n"
        "shown panelSettings\n"
        "prefs\n"
        "quit\n";
    ClientRun run = RunClient({"--headless", "--data-dir", dir / "data"}, script, dir.str());
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    std::vector<json> answers;
    for (const auto& line : run.lines) answers.push_back(json::parse(line));
    ASSERT_EQ(answers.size(), 13u) << run.stderrText;

    EXPECT_FALSE(answers[0]["ok"].get<bool>());  // the loading scene is gone
    EXPECT_FALSE(answers[1]["shown"].get<bool>());
    EXPECT_TRUE(answers[2]["ok"].get<bool>()) << answers[2];
    EXPECT_TRUE(answers[3]["shown"].get<bool>());
    EXPECT_FALSE(answers[4]["shown"].get<bool>());  // a game-only tab, opened from the menu
    for (int i : {5, 6, 7, 8}) EXPECT_TRUE(answers[i]["ok"].get<bool>()) << i << " " << answers[i];
    EXPECT_EQ(answers[9]["text"], "Settings");
    EXPECT_FALSE(answers[10]["shown"].get<bool>());
    const json& prefs = answers[11]["prefs"];
    EXPECT_EQ(prefs["setting_graphic"], (json{{"type", "int"}, {"value", 1}}));
    EXPECT_EQ(prefs["setting_sound"], (json{{"type", "int"}, {"value", 1}}));
    EXPECT_EQ(prefs["settings_language"], (json{{"type", "text"}, {"value", "en"}}));
}
