/*
 * Repairs one worn item at the vendor and checks its price and its new durability. The test seeds
 * a damaged sword and some bronze, opens the sale view, picks the single repair and then taps the
 * sword's cell. The cell's label, the wallet and the final save must tell the same story.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "JourneyRun.h"
#include "TempDir.h"

using Json = nlohmann::ordered_json;

namespace {

const std::string kSaleView = "/UI/canvasGame/moduleVendor/panelSale";
const std::string kCell = kSaleView + "/saleInventoryGrid/cell0";
}  // namespace

class SingleRepairJourneys : public OfflineJourney {
protected:
    // Nomad saved at the start of map_03 with a rusty sword worn down to 40 of 100 (sold for 60
    // bronze) and 95 bronze.
    void SeedCharacter() {
        ASSERT_TRUE(SeedNomad(Data(),
                              {{"settings_language", "en"}, {"local_data_location", "map_03"}, {"local_data_posx", "20"},
                               {"local_data_posz", "4"}, {"local_data_inventoryMain", "101:40:1,"}},
                              {{"local_data_bronze", 95}}));
    }

};

TEST_F(SingleRepairJourneys, ADamagedSwordIsRepairedAtTheVendorForTheWornShareOfItsPrice) {
    SeedCharacter();
    // repairSingleButton comes before the cell, because a plain tap on a sale cell opens the
    // item's window instead. The old label is read first, as the repair overwrites it.
    const std::vector<std::string> repair{
        "tap buttonSaleView",
        "text " + kCell + "/label",
        "tap " + kSaleView + "/repairSingleButton",
        "tap " + kCell,
        "until " + kCell + "/label text=100/100 2",
        "shown ItemInformationSale",
        "text bronzeSaleInvntory",
        "wait 1.5",
        "prefs",
    };
    const Journey j = Run(Then(Then(EnterOfflineAsNomad(), OpenTheVendor()), repair));

    ASSERT_EQ(j.FirstFailure(), "");
    // One value, since the later "until" on this label is a different command and adds no reading.
    EXPECT_EQ(j.TextsOf(kCell + "/label"), (std::vector<std::string>{"40/100"}));
    EXPECT_FALSE(j.AnswerTo("shown ItemInformationSale")["shown"].get<bool>()) << "the repair opens no window";
    // 60 bronze times the worn 0.6 is 36 bronze.
    EXPECT_EQ(j.AnswerTo("text bronzeSaleInvntory")["text"], "59");

    const Json prefs = j.AnswerTo("prefs")["prefs"];
    // 95 bronze less the 36 for the repair.
    EXPECT_EQ(prefs["local_data_bronze"]["value"], 59);
    // The middle number is the durability, raised from 40 to 100.
    EXPECT_EQ(prefs["local_data_inventoryMain"]["value"], "101:100:1,");
}
