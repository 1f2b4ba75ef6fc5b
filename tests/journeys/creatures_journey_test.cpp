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

// The objects each run of `command` listed, in order of the runs.
std::vector<std::vector<Json>> Listings(const Journey& j, const std::string& command) {
    std::vector<std::vector<Json>> runs;
    for (size_t i = 0; i < j.commands.size() && i < j.listed.size(); ++i)
        if (j.commands[i] == command) runs.push_back(j.listed[i]);
    return runs;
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
