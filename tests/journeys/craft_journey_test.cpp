#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "JourneyRun.h"
#include "TempDir.h"

using Json = nlohmann::ordered_json;

namespace {

const std::string kLabel = "/UI/canvasGame/moduleController/buttonInteractLoot/label";
// The no-ads buff's icon, the only buff of the character.
const std::string kNoAdsIcon = "/UI/canvasGame/moduleBuffParent/buffIcon";
const std::string kLater = "2026-01-02T03:30:00Z";

// From the world's start: a walk up to the craft master, who stands at (-4, 0, -4), until the interact
// button offers `prompt`, and a press of it.
std::vector<std::string> TalkToTheCraftMaster(const std::string& prompt) {
    return Then(EnterOfflineAsNomad(), {
                                           "goto " + kPlayerGhost + " -4 0 -2.9",
                                           "until " + kPlayerGhost + " near -4 0 -2.9 0.5 30",
                                           "until " + kLabel + " text=" + prompt + " 10",
                                           "wait 1.2",
                                           "tap buttonInteractLoot",
                                       });
}

}  // namespace

class CraftJourneys : public OfflineJourney {
protected:
    // "Nomad" saved at the village in English with the ore and wood of an iron sword.
    void SeedCharacter() {
        ASSERT_TRUE(SeedNomad(Data(), {{"settings_language", "en"},
                                       {"local_data_location", "map_03"},
                                       {"local_data_posx", "-4"},
                                       {"local_data_posz", "2"},
                                       {"local_data_inventoryResource", "203:0:5,201:0:2,"}}));
    }
    // A run of the client over the same data, its clock starting at `clock`.
    Journey RunAt(const std::string& clock, const std::vector<std::string>& commands) const {
        return Journey::Run({"--headless", "--data-dir", Data(), "--server", "127.0.0.1:9", "--clock", clock}, commands,
                            dir.str());
    }
};

TEST_F(CraftJourneys, AFreeOrderPlacedBeforeQuittingIsCollectedInTheNextRun) {
    SeedCharacter();
    const Journey placed =
        Run(Then(TalkToTheCraftMaster("Talk"),
                 {
                     "until moduleCraft shown 2",
                     "text craftItemName",
                     "text requiredItemCount1",
                     "text requiredItemCount2",
                     "text craftItemCount",
                     "type craftSlider 1",
                     "text craftItemCount",
                     // A video ready puts the no-ads buff aside until the next tick, so the options are offered.
                     "ad watch",
                     "until " + kNoAdsIcon + " hidden 5",
                     "tap buttonCraftItem",
                     "shown craftModuleReward",
                     "text buttonCraftFreeDescription",
                     "tap buttonCraftFree",
                     "shown moduleCraft",
                     "wait 1",
                     "text " + kLabel,
                     "prefs",
                 }));
    ASSERT_EQ(placed.FirstFailure(), "");
    EXPECT_EQ(placed.AnswerTo("text craftItemName")["text"], "Iron sword");
    EXPECT_EQ(placed.AnswerTo("text requiredItemCount1")["text"], "5/5");
    EXPECT_EQ(placed.AnswerTo("text requiredItemCount2")["text"], "2/2");
    EXPECT_EQ(placed.TextsOf("craftItemCount"), (std::vector<std::string>{"0/1", "1 MAX"}));
    EXPECT_TRUE(placed.AnswerTo("shown craftModuleReward")["shown"].get<bool>());
    EXPECT_EQ(placed.AnswerTo("text buttonCraftFreeDescription")["text"], "Crafting time 0 min");
    EXPECT_FALSE(placed.AnswerTo("shown moduleCraft")["shown"].get<bool>());
    const Json prefs = placed.AnswerTo("prefs")["prefs"];
    EXPECT_EQ(prefs["local_data_inventoryResource"]["value"], "203:0:0,201:0:0,");
    // The sword, one of it, at the master, placed at the local time of day, for 40 seconds.
    const std::string workers = prefs["local_data_workers"]["value"];
    EXPECT_TRUE(workers.starts_with("114~1~")) << workers;
    EXPECT_TRUE(workers.ends_with("~40.0!")) << workers;

    const Journey collected = RunAt(kLater, Then(TalkToTheCraftMaster("Pick up order"), {"wait 1.5", "prefs"}));
    ASSERT_EQ(collected.FirstFailure(), "");
    const Json after = collected.AnswerTo("prefs")["prefs"];
    const std::string main = after["local_data_inventoryMain"]["value"];
    EXPECT_NE(main.find("114:"), std::string::npos) << "the sword in the bag: " << main;
    EXPECT_EQ(after["local_data_workers"]["value"], "") << "the entry is free again";
}
