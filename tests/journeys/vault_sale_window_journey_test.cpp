/*
 * Checks the item windows of the vault and of the vendor's sale view, together with the moves and
 * sales started from them. Each test seeds a save, enters offline, walks to the keeper or vendor
 * and runs one command list. The screen's state is sampled between the taps, so the place of a
 * "shown" or "text" command decides which moment it describes. The closing "prefs" confirms that
 * the items and coins were stored as the screen showed them.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "JourneyRun.h"
#include "TempDir.h"

using Json = nlohmann::ordered_json;

namespace {

const std::string kVault = "UI/canvasGame/moduleInventoryVault";
// A prefix that takes the cell's index: kStorage + "0" is the first vault cell. kColumn works the
// same way for the carried items beside the vault.
const std::string kStorage = kVault + "/vaultStorageGrid/cell";
const std::string kColumn = kVault + "/vaultInventoryGrid/cell";
const std::string kVaultAttack = "UI/canvasGame/ItemInformationVault/informationWindowDescriptionVault/Attack/value/text";
const std::string kSaleView = "/UI/canvasGame/moduleVendor/panelSale";
const std::string kSaleCell = kSaleView + "/saleInventoryGrid/cell0";

}  // namespace

// Needs nothing beyond its base, as each test seeds its own save.
class VaultSaleWindowJourneys : public OfflineJourney {};

TEST_F(VaultSaleWindowJourneys, TheVaultWindowComparesTheIronSwordAndTheOfferCellAsksItsPrice) {
    // Nomad wears a rusty sword (attack 8) and carries an iron sword (attack 15).
    ASSERT_TRUE(SeedNomad(Data(), {{"settings_language", "en"},
                                   {"local_data_location", "map_03"},
                                   {"local_data_posx", "20"},
                                   {"local_data_posz", "4"},
                                   {"local_data_inventoryEquip", "101:100:1,"},
                                   {"local_data_inventoryMain", "114:150:1,"}}));
    // Storage cell 6 is tapped first and asks for its price. The sword's window is then opened
    // twice, first from the inventory column and, after the transfer, from storage cell 0. Each
    // time the button for the opposite direction is queried, so the two "shown" commands belong to
    // different windows.
    const std::vector<std::string> vault{
        // The vault keeper stands at (6, 0, 14).
        "goto " + kPlayerGhost + " 6 0 12.9",
        "until " + kPlayerGhost + " near 6 0 12.9 0.5 30",
        "until buttonInteractLoot shown 5",
        "tap buttonInteractLoot",
        "until " + kVault + " shown 2",
        "tap " + kStorage + "6",
        "shown panelBuyCellVault",
        "text panelBuyCellRubiesPrice",
        "tap " + kColumn + "0",
        "shown ItemInformationVault",
        "text " + kVaultAttack,
        "text informationWindowPriceSilverVault",
        "shown button_transfer_from_vault_to_inventory",
        "tap button_transfer_from_inventory_to_vault",
        "tap " + kStorage + "0",
        "shown button_transfer_from_inventory_to_vault",
        "text " + kStorage + "0/label",
        "wait 1.2",
        "prefs",
    };
    const Journey j = Run(Then(EnterOfflineAsNomad(), vault));
    ASSERT_EQ(j.FirstFailure(), "");
    EXPECT_TRUE(j.AnswerTo("shown panelBuyCellVault")["shown"].get<bool>());
    EXPECT_EQ(j.AnswerTo("text panelBuyCellRubiesPrice")["text"], "350");
    EXPECT_TRUE(j.AnswerTo("shown ItemInformationVault")["shown"].get<bool>());
    // The sword's own attack, then its difference from the worn one: 15 - 8 = +7, wrapped in a
    // colour tag.
    EXPECT_EQ(j.AnswerTo("text " + kVaultAttack)["text"], "15 | <color=#50E73C>+7</color>");
    EXPECT_EQ(j.AnswerTo("text informationWindowPriceSilverVault")["text"], "35");
    // Asked while the sword was still carried, when it could only go into the vault.
    EXPECT_FALSE(j.AnswerTo("shown button_transfer_from_vault_to_inventory")["shown"].get<bool>());
    EXPECT_FALSE(j.AnswerTo("shown button_transfer_from_inventory_to_vault")["shown"].get<bool>())
        << "the stored sword's window offers only the way out";
    // Current durability over the maximum; the sword keeps its 150 in the vault.
    EXPECT_EQ(j.TextsOf(kStorage + "0/label"), std::vector<std::string>{"150/200"});
    const Json prefs = j.AnswerTo("prefs")["prefs"];
    // The entry arrives unchanged and the main inventory below is empty, so the sword was moved
    // and not copied.
    EXPECT_EQ(prefs["local_data_inventoryVault"]["value"], "114:150:1,");
    EXPECT_EQ(prefs["local_data_inventoryMain"]["value"], "");
}

TEST_F(VaultSaleWindowJourneys, AStackSoldWholeAtTheVendorPaysItsPriceAtOnce) {
    // Nomad carries seven broken blades (8 bronze each) and 95 bronze.
    ASSERT_TRUE(SeedNomad(Data(),
                          {{"settings_language", "en"}, {"local_data_location", "map_03"}, {"local_data_posx", "20"},
                           {"local_data_posz", "4"}, {"local_data_inventoryMain", "801:0:7,"}},
                          {{"local_data_bronze", 95}}));
    // The prices are read while the item window is open, before buttonSaleAll closes it. The
    // wallet is read before and after the sale with the same command, and the cell's label just
    // after it.
    const std::vector<std::string> sale{
        "tap buttonSaleView",
        "text bronzeSaleInvntory",
        "tap " + kSaleCell,
        "until ItemInformationSale shown 2",
        "text informationWindowPriceBronzeSale",
        "text informationWindowPriceBronzeSaleAll",
        "shown informationWindowPriceGoldSaleAllLine",
        "tap buttonSaleAll",
        "wait 0.2",
        "shown ItemInformationSale",
        "text " + kSaleCell + "/label",
        "text bronzeSaleInvntory",
        "text silverSaleInventory",
        "wait 1.5",
        "prefs",
    };
    const Journey j = Run(Then(Then(EnterOfflineAsNomad(), OpenTheVendor()), sale));
    ASSERT_EQ(j.FirstFailure(), "");
    EXPECT_EQ(j.AnswerTo("text informationWindowPriceBronzeSale")["text"], "8");
    // Seven blades at 8 bronze each make 56.
    EXPECT_EQ(j.AnswerTo("text informationWindowPriceBronzeSaleAll")["text"], "56");
    // A sum of 56 bronze has no gold part, so the gold line stays hidden.
    EXPECT_FALSE(j.AnswerTo("shown informationWindowPriceGoldSaleAllLine")["shown"].get<bool>());
    EXPECT_FALSE(j.AnswerTo("shown ItemInformationSale")["shown"].get<bool>());
    // The label is read once, after the sale, and is blank because the whole stack has gone.
    EXPECT_EQ(j.TextsOf(kSaleCell + "/label"), std::vector<std::string>{""});
    // 95 + 56 bronze: one silver carried, 51 bronze left.
    EXPECT_EQ(j.TextsOf("bronzeSaleInvntory"), (std::vector<std::string>{"95", "51"}));
    EXPECT_EQ(j.AnswerTo("text silverSaleInventory")["text"], "1");
    const Json prefs = j.AnswerTo("prefs")["prefs"];
    // The stored wallet matches the screen: 151 bronze is kept as 1 silver and 51 bronze.
    EXPECT_EQ(prefs["local_data_bronze"]["value"], 51);
    EXPECT_EQ(prefs["local_data_silver"]["value"], 1);
    // Selling the whole stack removes its entry, with no "801:0:0," left behind.
    EXPECT_EQ(prefs["local_data_inventoryMain"]["value"], "");
}
