#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "JourneyRun.h"
#include "TempDir.h"

using Json = nlohmann::ordered_json;

namespace {

const std::string kSlot0 = "/UI/canvasMenu/moduleMenuAccount/panelSelectCharacter/slot0/label";
const std::string kGhost = "World/transformPlayerParent/LocalPlayer/ghost";
const std::string kSaleView = "/UI/canvasGame/moduleVendor/panelSale";
const std::string kCell = kSaleView + "/saleInventoryGrid/cell0";
// A port on which nothing listens: the client plays offline from the local save.
const char* kNoServer = "127.0.0.1:9";

}  // namespace

class SingleRepairJourneys : public ::testing::Test {
protected:
    // A character saved at the start with a rusty sword worn down to 40 of 100 (sold for 60 bronze)
    // and 95 bronze.
    void SeedCharacter() {
        SeedLocalSave(Data(),
                      {{"local_data_license", "true"}, {"settings_language", "en"}, {"login", "smith1"},
                       {"local_data_login", "smith1"}, {"local_data_name", "Mender"},
                       {"local_data_skin", "texture_skin_01"}, {"local_data_location", "map_03"},
                       {"local_data_posx", "20"}, {"local_data_posz", "4"},
                       {"local_data_inventoryMain", "101:40:1,"}},
                      {{"local_data_bronze", 95}}, "secret1");
    }

    Journey Run(const std::vector<std::string>& commands) const {
        return Journey::Run({"--headless", "--data-dir", Data(), "--server", kNoServer, "--clock",
                             "2026-01-02T03:04:05Z"},
                            commands, dir.str());
    }

    std::string Data() const { return dir / "data"; }
    TempDir dir;
};

TEST_F(SingleRepairJourneys, ADamagedSwordIsRepairedAtTheVendorForTheWornShareOfItsPrice) {
    SeedCharacter();
    const Journey j = Run({
        "wait 0.2",
        "tap buttonSignIn",
        "until " + kSlot0 + " text=Mender 2",
        "wait 0.2",
        "tap startButton",
        "until moduleLoadWorld hidden 5",
        "wait 1.5",
        // The vendor stands at (-6, 0, 10); the player stops in front of him.
        "goto " + kGhost + " -6 0 8.9",
        "until " + kGhost + " near -6 0 8.9 0.5 60",
        "until buttonInteractLoot shown 5",
        "tap buttonInteractLoot",
        "until moduleVendor shown 2",
        "tap buttonSaleView",
        "text " + kCell + "/label",
        "tap " + kSaleView + "/repairSingleButton",
        "tap " + kCell,
        "until " + kCell + "/label text=100/100 2",
        "shown ItemInformationSale",
        "text bronzeSaleInvntory",
        "wait 1.5",
        "prefs",
    });

    ASSERT_EQ(j.FirstFailure(), "");
    EXPECT_EQ(j.TextsOf(kCell + "/label"), (std::vector<std::string>{"40/100"}));
    EXPECT_FALSE(j.AnswerTo("shown ItemInformationSale")["shown"].get<bool>()) << "the repair opens no window";
    // 60 bronze times the worn 0.6 is 36 bronze.
    EXPECT_EQ(j.AnswerTo("text bronzeSaleInvntory")["text"], "59");

    const Json prefs = j.AnswerTo("prefs")["prefs"];
    EXPECT_EQ(prefs["local_data_bronze"]["value"], 59);
    EXPECT_EQ(prefs["local_data_inventoryMain"]["value"], "101:100:1,");
}
