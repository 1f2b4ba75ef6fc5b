#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "JourneyRun.h"
#include "TempDir.h"
#include "engine/storage/Prefs.h"

using Json = nlohmann::json;

namespace {

// A port on which nothing listens: the guest plays offline.
const char* kNoServer = "127.0.0.1:9";
const std::string kWolfPoint = "World/SpawnPoints/wolf_1";  // at (70, 0, -26)
const std::string kWolf = kWolfPoint + "/Wolf";
const std::string kPlayerModel = "World/transformPlayerParent/LocalPlayer/skin";

// The objects each run of `command` listed, in order of the runs.
std::vector<std::vector<Json>> Listings(const Journey& j, const std::string& command) {
    std::vector<std::vector<Json>> runs;
    for (size_t i = 0; i < j.commands.size() && i < j.listed.size(); ++i)
        if (j.commands[i] == command) runs.push_back(j.listed[i]);
    return runs;
}

bool HasComponent(const Json& object, const std::string& kind) {
    const Json& kinds = object["components"];
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

size_t CountWith(const std::vector<Json>& objects, const std::string& kind) {
    return static_cast<size_t>(
        std::count_if(objects.begin(), objects.end(), [&](const Json& o) { return HasComponent(o, kind); }));
}

// The wolf's line in one listing of its spawn point; null when the point holds no wolf.
Json WolfIn(const std::vector<Json>& objects) {
    for (const Json& o : objects)
        if (o.value("path", "") == "/" + kWolf) return o;
    return Json();
}

// The times at which each `until` starting with `prefix` held.
std::vector<double> TimesOf(const Journey& j, const std::string& prefix) {
    std::vector<double> times;
    for (size_t i = 0; i < j.commands.size() && i < j.answers.size(); ++i)
        if (j.commands[i].rfind(prefix, 0) == 0) times.push_back(j.answers[i].value("time", -1.0));
    return times;
}

}  // namespace

class CreatureJourneys : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Prefs::Open(Data());
        engine::Prefs::SetString("local_data_license", "true");
        engine::Prefs::SetString("settings_language", "en");
        engine::Prefs::Save();
        engine::Prefs::Close();
    }

    std::string Data() const { return dir / "data"; }
    // Offline, seeded, with the developer key that restores health and energy.
    Journey Run(const std::vector<std::string>& commands) const {
        return Journey::Run({"--headless", "--data-dir", Data(), "--server", kNoServer, "--seed", "7", "--developer"},
                            GuestIntoTheWorld(commands), dir.str());
    }

    TempDir dir;
};

TEST_F(CreatureJourneys, AWolfFoughtToDeathLeavesItsLootAndCountsAsAKill) {
    const std::string attack = "tap buttonAttack", closeIn = "until " + kWolf + " near " + kPlayerModel + " 2.6 10";
    std::vector<std::string> commands{"dump", "goto " + kPlayerGhost + " 74 0 -18",  // nine from the wolf's point
                                      "until " + kPlayerGhost + " near 74 0 -18 0.5 30"};
    // The wolf circles between its bites and leaves the targeting range, which ends the combat
    // stance while the combat buttons stay: the interact button then puts them away, and the next
    // tap draws the sword again. So every other blow is refused, the buttons being hidden; and once
    // the wolf lies dead it comes no closer. P keeps the player alive and rested, and the player
    // walks back to the spot each time, as the bites knock it away from the wolf's home.
    for (int blow = 0; blow < 40; ++blow)
        for (const std::string& step : {std::string("key p down"), std::string("frames 1"), std::string("key p up"),
                                        "goto " + kPlayerGhost + " 74 0 -18", closeIn,
                                        std::string("tap buttonInteract"), attack, std::string("wait 1"),
                                        "dump " + kWolfPoint})
            commands.push_back(step);
    for (const char* step : {"dump", "wait 0.5", "prefs"}) commands.emplace_back(step);
    const Journey j = Run(commands);
    ASSERT_EQ(j.answers.size(), j.commands.size()) << j.run.stderrText;
    size_t struck = 0;
    for (size_t i = 0; i < j.commands.size(); ++i) {
        const bool ok = j.answers[i].value("ok", false);
        if (j.commands[i] == attack) {
            struck += ok ? 1 : 0;
            if (!ok) {
                EXPECT_EQ(j.answers[i]["error"],
                          "hidden or not interactable: /UI/canvasGame/moduleController/ButtomsCombatTrue/buttonAttack");
            }
        } else if (j.commands[i] != closeIn) {
            EXPECT_TRUE(ok) << j.commands[i] << " -> " << j.answers[i].dump();
        }
    }
    EXPECT_GE(struck, 10u);

    // The wolf's health, dump by dump, until the first wolf is found dead.
    std::vector<double> health;
    bool died = false;
    for (const std::vector<Json>& listing : Listings(j, "dump " + kWolfPoint)) {
        const Json wolf = WolfIn(listing);
        ASSERT_TRUE(wolf.is_object()) << "the wolf or its corpse";
        health.push_back(wolf["health"].get<double>());
        if ((died = wolf["dead"].get<bool>())) break;
    }
    ASSERT_TRUE(died) << "fought to death";
    ASSERT_GE(health.size(), 2u);
    EXPECT_EQ(health.front(), 60) << "the wolf unit's health";
    EXPECT_TRUE(std::is_sorted(health.rbegin(), health.rend())) << "a wolf heals only by eating";
    EXPECT_GT(health[health.size() - 2], 0.0);
    EXPECT_LE(health.back(), 0.0) << "it dies as its health reaches 0";

    const std::vector<std::vector<Json>> world = Listings(j, "dump");
    ASSERT_EQ(world.size(), 2u);
    EXPECT_GT(CountWith(world[1], "LootData"), CountWith(world[0], "LootData")) << "a container for the wolf";
    EXPECT_GT(CountWith(world[1], "InteractiveLootZone"), CountWith(world[0], "InteractiveLootZone"))
        << "with its pickup button";

    // The local save keeps the progress form: the wolf unit's kills (id 10) and all kills.
    const std::string progress = j.AnswerTo("prefs")["prefs"]["local_data_progress"]["value"].get<std::string>();
    EXPECT_NE(progress.find("Kill[10:"), std::string::npos) << progress;
    EXPECT_NE(progress.find("Kill[15000:"), std::string::npos) << progress;
    EXPECT_EQ(progress.find("Kill[10:0]"), std::string::npos) << progress;
}

TEST_F(CreatureJourneys, AWolfLeftBeyondItsPointsRangeIsRemovedAndRespawnsAfterItsTime) {
    const std::string away = "until " + kWolf + " hidden 60";
    const std::string back = "until " + kWolf + " shown 120";
    const Journey j = Run({"goto " + kPlayerGhost + " 48 0 -20", "until " + kPlayerGhost + " near 48 0 -20 0.5 30",
                           "dump " + kWolfPoint,
                           // 46 from the wolf's point: beyond the 35 at which a point removes its unit.
                           "goto " + kPlayerGhost + " 26 0 -16", away, "dump " + kWolfPoint,
                           // Back within 30 of the point well before the wolf's 60 seconds are up.
                           "goto " + kPlayerGhost + " 48 0 -20", "until " + kPlayerGhost + " near 48 0 -20 0.5 30",
                           "dump " + kWolfPoint, back, "frames 1", "dump " + kWolfPoint});
    ASSERT_EQ(j.FirstFailure(), "");
    const std::vector<std::vector<Json>> listings = Listings(j, "dump " + kWolfPoint);
    ASSERT_EQ(listings.size(), 4u);
    EXPECT_TRUE(WolfIn(listings[0]).is_object()) << "the wolf of a point within 30";
    EXPECT_TRUE(WolfIn(listings[1]).is_null()) << "removed once the player is beyond 35";
    EXPECT_TRUE(WolfIn(listings[2]).is_null()) << "not yet back when the player returns early";
    const Json respawned = WolfIn(listings[3]);
    ASSERT_TRUE(respawned.is_object());
    EXPECT_EQ(respawned["health"].get<double>(), 60) << "a fresh wolf";
    EXPECT_FALSE(respawned["dead"].get<bool>());

    const double removed = TimesOf(j, away).at(0), returned = TimesOf(j, back).at(0);
    EXPECT_GE(returned - removed, 59.0) << "the wolf unit's respawn time is 60 seconds";
    EXPECT_LE(returned - removed, 62.0);
}
