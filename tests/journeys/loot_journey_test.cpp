/*
 * Plays the client headless against two scripted servers and checks that loot reaches the data it
 * reports. The authorization server's answers are prepared before the run, and its cluster list
 * points the client at the game server. Journey::Run then works through the command list: sign-in,
 * walk to the loot, interact, wait out the bar, tap the first loot cell. Afterwards the tests read
 * the commands' answers for what the screen showed, and the game server's setUserData events for
 * what was reported.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "JourneyRun.h"
#include "JourneySteps.h"
#include "ScriptedServer.h"
#include "TempDir.h"

using nettest::ScriptedServer;
using Json = nlohmann::ordered_json;

namespace {

const std::string kSlot0 = "/UI/canvasMenu/moduleMenuAccount/panelSelectCharacter/slot0/label";
const std::string kGhost = "World/transformPlayerParent/LocalPlayer/ghost";
const std::string kPrompt = "/UI/canvasGame/moduleController/buttonInteractLoot/label";
const std::string kLootWindow = "/UI/canvasGame/moduleTakeLoot";
std::string LootCell(int i) { return kLootWindow + "/slots/slot" + std::to_string(i); }

using journey::Answer;

// The authorization server lists `game` and signs "walker1" in with "Hero1", saved at (x, 0, z).
void AnswerSignIn(ScriptedServer& auth, const ScriptedServer& game, const std::string& x, const std::string& z) {
    // The client learns the game server's port from this cluster entry, since the command line
    // carries just the authorization server's. It goes out as text, hence std::to_string.
    Answer(auth, "clientData", "clientData",
           Json{{"clusters", {{{"ip", "127.0.0.1"}, {"port", std::to_string(game.port())}, {"status", "online"}}}},
                {"current_version", "0"}});
    Answer(auth, "authorization", "authorization",
           Json{{"login", "walker1"},
                {"password", "secret1"},
                {"token", "tok-1"},
                {"characters",
                 {{{"name", "Hero1"}, {"skin", "texture_skin_01"}, {"location", "map_06"}, {"posx", x},
                   {"posy", "0"}, {"posz", z}, {"rotx", "0"}, {"roty", "0"}, {"rotz", "0"}}}}});
}

// Into the world as the signed-in "Hero1", then `then`.
std::vector<std::string> IntoTheWorld(const std::vector<std::string>& then) {
    // The slot label must read Hero1 before startButton is tapped, so the character list has
    // arrived by then. The commands in `then` start once the loading screen has gone.
    std::vector<std::string> commands = journey::FirstStartSignIn();
    commands.insert(commands.end(),
                    {"until " + kSlot0 + " text=Hero1 10", "wait 0.2", "tap startButton", "until moduleLoadWorld hidden 5"});
    commands.insert(commands.end(), then.begin(), then.end());
    return commands;
}

// Whether an inventory text ("id:durability:count," per stack) holds a stack of item `id`.
bool HoldsItem(const std::string& inventory, int id) {
    // The colon closes the id, so a search for 20 does not match a stack of item 205.
    const std::string entry = std::to_string(id) + ":";
    // Compares at entry starts alone, so a count or durability equal to the id cannot match. In
    // "701:0:1,205:0:4," `at` goes from 0 to 8, where "205:" matches. A trailing comma puts `at`
    // at the end of the text and ends the loop; a last entry without one leaves through the break.
    // Empty text holds nothing.
    for (size_t at = 0; at < inventory.size();) {
        if (inventory.compare(at, entry.size(), entry) == 0) return true;
        const size_t end = inventory.find(',', at);
        if (end == std::string::npos) break;
        at = end + 1;
    }
    return false;
}

class LootJourneys : public ::testing::Test {
protected:
    std::vector<std::string> Args(const ScriptedServer& auth) const {
        return {"--headless", "--data-dir", dir / "data", "--server", "127.0.0.1:" + std::to_string(auth.port()),
                "--realtime"};
    }
    // GoogleTest builds a new fixture for each test, so the tests do not share a data directory.
    TempDir dir;
};

TEST_F(LootJourneys, AHerbIsGatheredOverTheBarAndReachesTheReportedResources) {
    auto auth = ScriptedServer::Node();
    auto game = ScriptedServer::Node();
    // Three units from the herb bush at (14, 0, 12).
    AnswerSignIn(*auth, *game, "14", "9");
    // The plain "shown" after "wait 3" samples the loot window while the 4-second bar should still
    // be running, and the "until" after it waits for the window to open. Swapping the two would
    // lose the check that the bar delays the loot.
    const Journey j = Journey::Run(
        Args(*auth),
        IntoTheWorld({"goto " + kGhost + " 14 0 11",
                      "until buttonInteractLoot shown 5", "text " + kPrompt, "tap buttonInteractLoot",
                      "until /UI/canvasGame/moduleInteractiveBarResource/chield shown 1", "wait 3", "shown " + kLootWindow,
                      "until " + kLootWindow + " shown 3", "tap " + LootCell(0), "until " + kLootWindow + " hidden 2",
                      "wait 1"}),
        dir.str());
    ASSERT_EQ(j.FirstFailure(), "");
    EXPECT_EQ(j.AnswerTo("text " + kPrompt)["text"], "Get");
    EXPECT_FALSE(j.AnswerTo("shown " + kLootWindow)["shown"].get<bool>()) << "not before its 4 seconds";
    const std::vector<Json> reports = journey::Events(*game, "setUserData");
    // front() and back() are undefined on an empty vector, so the test stops here if nothing was
    // reported.
    ASSERT_FALSE(reports.empty());
    // The first report must lack the herb; otherwise finding it in the last one would not prove
    // that it was gathered.
    EXPECT_FALSE(HoldsItem(reports.front()["inventoryResource"], 205));
    EXPECT_TRUE(HoldsItem(reports.back()["inventoryResource"], 205)) << reports.back()["inventoryResource"];
}

TEST_F(LootJourneys, AChestOpensAfterItsBarAndItsCoinsReachTheReportedWallet) {
    auto auth = ScriptedServer::Node();
    auto game = ScriptedServer::Node();
    // In the house, whose east corner holds the chest at (-13.5, 0, -12).
    AnswerSignIn(*auth, *game, "-16", "-9");
    // The same sampling as for the herb, with a longer bar: the window is asked for after 4
    // seconds, before the 5 are over, and then awaited for up to 3 more.
    const Journey j = Journey::Run(
        Args(*auth),
        IntoTheWorld({"goto " + kGhost + " -13.5 0 -10.8",
                      "until buttonInteractLoot shown 5", "text " + kPrompt, "tap buttonInteractLoot", "wait 4",
                      "shown " + kLootWindow, "until " + kLootWindow + " shown 3", "tap " + LootCell(0), "wait 1.5"}),
        dir.str());
    ASSERT_EQ(j.FirstFailure(), "");
    EXPECT_EQ(j.AnswerTo("text " + kPrompt)["text"], "Open");
    EXPECT_FALSE(j.AnswerTo("shown " + kLootWindow)["shown"].get<bool>()) << "not before its 5 seconds";
    const std::vector<Json> reports = journey::Events(*game, "setUserData");
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.front()["bronze"], "0");
    // The chest's first row is 10 to 29 bronze coins, always dropped.
    const int bronze = std::stoi(reports.back()["bronze"].get<std::string>());
    // The first report had 0 bronze, so the last one holds the chest's coins alone. Both ends of
    // the range pass.
    EXPECT_GE(bronze, 10);
    EXPECT_LE(bronze, 29);
}

}  // namespace
