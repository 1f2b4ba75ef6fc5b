/*
 * Sells one item of a stack to the vendor and follows the money from the screen into the save. The
 * test seeds a character, signs in through the menu, walks up to the vendor and reads the wallet
 * and the stack's label before and after the sale. The closing "prefs" shows whether the stored
 * wallet and inventory agree with the screen.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "JourneyRun.h"
#include "TempDir.h"

using Json = nlohmann::ordered_json;

namespace {

const std::string kSlot0 = "/UI/canvasMenu/moduleMenuAccount/panelSelectCharacter/slot0/label";
const std::string kSaleView = "/UI/canvasGame/moduleVendor/panelSale";
}  // namespace

class SellingJourneys : public OfflineJourney {
protected:
    // A character saved at the start with three broken blades (8 bronze each) and 95 bronze.
    void SeedCharacter() {
        // With 95 bronze, a single blade at 8 takes the wallet past 100, so one sale is enough to
        // show the carry into silver.
        SeedLocalSave(Data(),
                      {{"local_data_license", "true"}, {"settings_language", "en"}, {"login", "trader1"},
                       {"local_data_login", "trader1"}, {"local_data_name", "Peddler"},
                       {"local_data_skin", "texture_skin_01"}, {"local_data_location", "map_03"},
                       {"local_data_posx", "20"}, {"local_data_posz", "4"}, {"local_data_inventoryMain", "801:0:3,"}},
                      {{"local_data_bronze", 95}}, "secret1");
    }

};

TEST_F(SellingJourneys, ABladeSoldToTheVendorFillsTheWallet) {
    SeedCharacter();
    // Start is tapped once the first slot shows the seeded name, and the vendor steps follow after
    // the loading screen has gone.
    const std::vector<std::string> enter{
        "wait 0.2",
        "tap buttonSignIn",
        "until " + kSlot0 + " text=Peddler 2",
        "wait 0.2",
        "tap startButton",
        "until moduleLoadWorld hidden 5",
    };
    // The wallet and the cell label are each read twice with the same command, around the tap on
    // buttonSaleOne. TextsOf returns both readings in order, so the first is the state before the
    // sale.
    const Journey j = Run(Then(Then(enter, OpenTheVendor()), {
        "tap buttonSaleView",
        "text bronzeSaleInvntory",
        "text " + kSaleView + "/saleInventoryGrid/cell0/label",
        "tap " + kSaleView + "/saleInventoryGrid/cell0",
        "until ItemInformationSale shown 2",
        "text informationWindowNameSale",
        "tap buttonSaleOne",
        "wait 0.2",
        "shown ItemInformationSale",
        "text " + kSaleView + "/saleInventoryGrid/cell0/label",
        "text bronzeSaleInvntory",
        "text silverSaleInventory",
        "wait 1.5",
        "prefs",
    }));

    ASSERT_EQ(j.FirstFailure(), "");
    const std::vector<std::string> wallet = j.TextsOf("bronzeSaleInvntory");
    // Guards the two indexed reads of the wallet below.
    ASSERT_EQ(wallet.size(), 2u);
    EXPECT_EQ(wallet[0], "95");
    EXPECT_EQ(j.AnswerTo("text informationWindowNameSale")["text"], "Broken blade");
    const std::vector<std::string> cell = j.TextsOf(kSaleView + "/saleInventoryGrid/cell0/label");
    EXPECT_EQ(cell, (std::vector<std::string>{"3", "2"}));
    EXPECT_FALSE(j.AnswerTo("shown ItemInformationSale")["shown"].get<bool>());
    // 95 + 8 bronze carried into a silver.
    EXPECT_EQ(wallet[1], "3");
    EXPECT_EQ(j.AnswerTo("text silverSaleInventory")["text"], "1");

    const Json prefs = j.AnswerTo("prefs")["prefs"];
    // The carry has to be stored as well as displayed: 103 bronze is kept as 1 silver and 3
    // bronze.
    EXPECT_EQ(prefs["local_data_bronze"]["value"], 3);
    EXPECT_EQ(prefs["local_data_silver"]["value"], 1);
    // The stack's last number, its count, drops from 3 to 2; the rest of the entry is unchanged.
    EXPECT_EQ(prefs["local_data_inventoryMain"]["value"], "801:0:2,");
}
