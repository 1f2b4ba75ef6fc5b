#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "JourneyRun.h"
#include "TempDir.h"

using Json = nlohmann::json;

namespace {

// Whether a buff list text ("id:seconds," per buff) holds buff `id`.
bool HoldsBuff(const std::string& buffs, const std::string& id) {
    return buffs.starts_with(id + ":") || buffs.find("," + id + ":") != std::string::npos;
}

}  // namespace

class QuickUseJourneys : public ::testing::Test {
protected:
    std::string Data() const { return dir / "data"; }
    TempDir dir;
};

TEST_F(QuickUseJourneys, APotionDrunkFromTheQuickSlotShowsItsBuffIcon) {
    // Hurt, with three health potions on the first quick slot.
    ASSERT_TRUE(SeedNomad(Data(), {{"local_data_location", "map_03"},
                                   {"local_data_currentHealth", "-60"},
                                   {"local_data_inventoryConsumable", "301:0:3,"}}));
    const std::vector<std::string> commands = Then(EnterOfflineAsNomad(), {
        // The quick-use cells answer once five seconds in the world have passed.
        "wait 6",
        "dump moduleBuffParent",
        "tap buttonConsumable0",
        "dump moduleBuffParent",
        "wait 1.5",
        "prefs",
    });
    const Journey j = RunOffline(Data(), commands, dir.str());
    ASSERT_EQ(j.FirstFailure(), "");

    const std::vector<std::vector<std::string>> dumps = j.DumpedPaths("dump moduleBuffParent");
    ASSERT_EQ(dumps.size(), 2u);
    const size_t before = dumps[0].size();
    ASSERT_EQ(dumps[1].size(), before + 2) << "one more icon, with its label";

    // The new icon is the last listed one after the tap: the icon, then its label.
    size_t afterTap = j.commands.size() - 1;
    while (afterTap > 0 && j.commands[afterTap] != "dump moduleBuffParent") --afterTap;
    const std::vector<Json>& listed = j.listed.at(afterTap);
    ASSERT_GE(listed.size(), 2u);
    const Json& icon = listed[listed.size() - 2];
    const Json& label = listed.back();
    EXPECT_TRUE(icon.value("path", "").ends_with("/buffIcon")) << icon.dump();
    EXPECT_TRUE(icon.value("active", false));
    EXPECT_EQ(icon.value("sprite", ""), "icon_buff_health_potion");
    EXPECT_EQ(label.value("text", ""), "0:5") << "a new potion buff runs its shortest time, 5 s";

    const Json prefs = j.AnswerTo("prefs")["prefs"];
    EXPECT_EQ(prefs["local_data_inventoryConsumable"]["value"], "301:0:2,") << "one potion drunk";
    EXPECT_TRUE(HoldsBuff(prefs["local_data_buffsActive"]["value"].get<std::string>(), "1"))
        << prefs["local_data_buffsActive"].dump();
    const float health = std::stof(prefs["local_data_currentHealth"]["value"].get<std::string>());
    EXPECT_GT(health, 90) << "40 health, some seconds of regeneration and the potion's 50";
}
