/*
 * Plays two purchases at a vendor as whole offline runs: a saved character is seeded, a list of
 * text commands is run, and the recorded answers are read back. Seeding has to come before Run,
 * because the run starts from those saved values. The results are then judged from the saved
 * wallet and inventory that the closing "prefs" command reports.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "JourneyRun.h"
#include "TempDir.h"

using Json = nlohmann::ordered_json;

namespace {

const std::string kVendor = "/UI/canvasGame/moduleVendor";

}  // namespace

class VendorJourneys : public OfflineJourney {
protected:
    // Nomad saved at the start of map_03 with an empty inventory and these coins.
    void SeedCharacter(int bronze, int silver, int gold) {
        // A fatal assertion leaves just this helper, so after a failed seed the test body still
        // goes on to its run.
        ASSERT_TRUE(SeedNomad(Data(),
                              {{"settings_language", "en"}, {"local_data_location", "map_03"}, {"local_data_posx", "20"},
                               {"local_data_posz", "4"}, {"local_data_inventoryMain", ""}},
                              {{"local_data_bronze", bronze}, {"local_data_silver", silver}, {"local_data_gold", gold}}));
    }
};

TEST_F(VendorJourneys, ASwordBoughtFromTheVendorIsPaidWithChangeOutOfAGold) {
    SeedCharacter(30, 0, 1);
    const std::vector<std::string> buy{
        // The vendor's list opens on its first good, the rusty sword for 2 silver.
        "text " + kVendor + "/itemInformationWindowName",
        "text " + kVendor + "/itemInformationWindowPriceSilverLine/itemInformationWindowPriceSilverHolder1/"
                            "itemInformationWindowPriceSilverHolder2/itemInformationWindowPriceSilver",
        "tap itemInformationWindowButtonBuyItem",
        "wait 1.5",
        "prefs",
    };
    const Journey j = Run(Then(Then(EnterOfflineAsNomad(), OpenTheVendor()), buy));

    ASSERT_EQ(j.FirstFailure(), "");
    EXPECT_EQ(j.TextsOf(kVendor + "/itemInformationWindowName"), (std::vector<std::string>{"Rusty sword"}));
    const Json prefs = j.AnswerTo("prefs")["prefs"];
    // One gold broken into 100 silver, 2 of them paid.
    EXPECT_EQ(prefs["local_data_gold"]["value"], 0);
    EXPECT_EQ(prefs["local_data_silver"]["value"], 98);
    // The 30 bronze take no part in the payment or the change.
    EXPECT_EQ(prefs["local_data_bronze"]["value"], 30);
    EXPECT_EQ(prefs["local_data_inventoryMain"]["value"], "101:100:1,");
}

TEST_F(VendorJourneys, ASwordTheWalletCannotPayForStaysWithTheVendor) {
    // One silver is below the price of 2, and the 99 bronze must not make up the difference.
    SeedCharacter(99, 1, 0);
    const Journey j = Run(Then(Then(EnterOfflineAsNomad(), OpenTheVendor()),
                               {"tap itemInformationWindowButtonBuyItem", "wait 1.5", "prefs"}));

    // A refused purchase is not a failed step: the tap itself has to work, and the refusal shows
    // in the unchanged saved values.
    ASSERT_EQ(j.FirstFailure(), "");
    const Json prefs = j.AnswerTo("prefs")["prefs"];
    EXPECT_EQ(prefs["local_data_silver"]["value"], 1);
    EXPECT_EQ(prefs["local_data_bronze"]["value"], 99);
    EXPECT_EQ(prefs["local_data_inventoryMain"]["value"], "");
}
