/*
 * Moves a seeded sword and a stack of potions between the bag, the equipment, a quick slot and the
 * vault, and checks both the labels on screen and the saved lists. Each test seeds the same
 * character, plays one offline session through a list of commands, and examines the answers once
 * the session is over. A command may appear several times in a script; TextsOf then gives its
 * texts in order, so a pair of expected values reads as before and after. Cell numbers follow the
 * order of the saved lists, so an item that leaves the bag changes the cell of those behind it.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "JourneyRun.h"
#include "TempDir.h"

using Json = nlohmann::ordered_json;

namespace {

// A port on which nothing listens: the client plays offline from the local save.
const char* kNoServer = "127.0.0.1:9";

const std::string kInventory = "UI/canvasGame/moduleInventory";
// A prefix, to which the tests append the cell's number: kGrid + "0" is the first cell of the bag.
const std::string kGrid = kInventory + "/inventoryGrid/cell";
const std::string kAttack = kInventory + "/panelCharacteristics/Attack/value";
const std::string kQuickSlot0 = kInventory + "/quickSlots/slotConsumable0";
const std::string kWeaponSlot = kInventory + "/equipmentSlots/EqWeapon";

// Offline entry from the stored pair; a game second later the characteristics are shown.
const std::vector<std::string> kEnter = Then(EnterOfflineAsNomad(), {"wait 1.2"});

}  // namespace

class InventoryJourneys : public ::testing::Test {
protected:
    // A character saved with a rusty sword and three health potions in its bag.
    void SeedCharacter() {
        // An entry is id, durability and count: one sword (101) with durability 100, then three
        // potions (301). They fill cells 0 and 1 in this order, and the tests tap them by these
        // positions, so reordering the entries breaks the scripts.
        ASSERT_TRUE(SeedNomad(Data(), {{"local_data_location", "map_03"},
                                       {"local_data_posx", "20"},
                                       {"local_data_posz", "4"},
                                       {"local_data_inventoryMain", "101:100:1,301:0:3,"}}));
    }

    Journey Run(const std::vector<std::string>& commands) const {
        return Journey::Run({"--headless", "--data-dir", Data(), "--server", kNoServer, "--clock",
                             "2026-01-02T03:04:05Z"},
                            commands, dir.str());
    }

    std::string Data() const { return dir / "data"; }
    TempDir dir;
};

TEST_F(InventoryJourneys, EquippingTheSwordRaisesTheAttack) {
    SeedCharacter();
    const Journey j = Run(Then(kEnter, {
                                           "tap buttonInventory",
                                           "wait 0.1",
                                           "text " + kGrid + "0/label",
                                           "text " + kAttack,
                                           "tap " + kGrid + "0",
                                           "shown ButtonEquip",
                                           "tap ButtonEquip",
                                           "wait 1.2",
                                           "text " + kAttack,
                                           "text " + kGrid + "0/label",
                                           "prefs",
                                       }));
    ASSERT_EQ(j.FirstFailure(), "");
    // The same cell is read twice. At first it holds the sword, whose label is its durability;
    // once the sword is worn, the potions move up from cell 1 and the label is their count.
    EXPECT_EQ(j.TextsOf(kGrid + "0/label"), (std::vector<std::string>{"100/100", "3"}));
    // The player's attack of 10, then with the sword's 8 more.
    EXPECT_EQ(j.TextsOf(kAttack), (std::vector<std::string>{"7.7-12.2", "13.9-22.0"}));
    EXPECT_TRUE(j.AnswerTo("shown ButtonEquip")["shown"].get<bool>());
    const Json prefs = j.AnswerTo("prefs")["prefs"];
    // The entry moves from one list to the other unchanged, durability included.
    EXPECT_EQ(prefs["local_data_inventoryEquip"]["value"], "101:100:1,");
    EXPECT_EQ(prefs["local_data_inventoryMain"]["value"], "301:0:3,");
}

TEST_F(InventoryJourneys, APotionGoesOntoAQuickSlotAndBackIntoTheBag) {
    SeedCharacter();
    const Journey j = Run(Then(kEnter, {
                                           "tap buttonInventory",
                                           "wait 0.1",
                                           "tap " + kGrid + "1",
                                           "tap ButtonEquipConsumable",
                                           "text " + kQuickSlot0 + "/label",
                                           "wait 1.2",
                                           "prefs",
                                           "tap " + kQuickSlot0,
                                           "shown ButtonUnEquip",
                                           "tap ButtonUnEquip",
                                           "text " + kGrid + "1/label",
                                       }));
    ASSERT_EQ(j.FirstFailure(), "");
    // The whole stack of three goes onto the slot, not a single potion.
    EXPECT_EQ(j.TextsOf(kQuickSlot0 + "/label"), std::vector<std::string>{"3"});
    // The preferences are read between the two moves, so these lists show the potions on the quick
    // slot and the sword alone in the bag. The return is checked by the label below.
    EXPECT_EQ(j.AnswerTo("prefs")["prefs"]["local_data_inventoryConsumable"]["value"], "301:0:3,");
    EXPECT_EQ(j.AnswerTo("prefs")["prefs"]["local_data_inventoryMain"]["value"], "101:100:1,");
    EXPECT_EQ(j.TextsOf(kGrid + "1/label"), std::vector<std::string>{"3"}) << "the potions are back in the bag";
}

TEST_F(InventoryJourneys, TheSwordGoesIntoTheVaultAndComesBack) {
    const std::string ghost = "World/transformPlayerParent/LocalPlayer/ghost";
    const std::string vault = "UI/canvasGame/moduleInventoryVault";
    const std::string storage = vault + "/vaultStorageGrid/cell";
    const std::string column = vault + "/vaultInventoryGrid/cell";
    SeedCharacter();
    // The character starts at (20, 4), about 16.6 from the spot in front of the keeper, so the
    // script waits for the arrival and then for the interact button before it taps. The vault
    // window must be shown before its cells are read. The first `prefs` follows the deposit and
    // the second the withdrawal.
    const Journey j = Run(Then(kEnter, {
                                           // The vault keeper stands at (6, 0, 14).
                                           "goto " + ghost + " 6 0 12.9",
                                           "until " + ghost + " near 6 0 12.9 0.5 30",
                                           "until buttonInteractLoot shown 5",
                                           "tap buttonInteractLoot",
                                           "until " + vault + " shown 2",
                                           "text " + storage + "6/rubies_icon/rubies_cost",
                                           "tap " + column + "0",
                                           "tap button_transfer_from_inventory_to_vault",
                                           "text " + storage + "0/label",
                                           "text " + column + "0/label",
                                           "wait 0.3",
                                           "prefs",
                                           "tap " + storage + "0",
                                           "tap button_transfer_from_vault_to_inventory",
                                           "text " + storage + "0/label",
                                           "text " + column + "1/label",
                                           "wait 0.3",
                                           "prefs",
                                       }));
    ASSERT_EQ(j.FirstFailure(), "");
    EXPECT_EQ(j.TextsOf(storage + "6/rubies_icon/rubies_cost"), std::vector<std::string>{"350"});
    // The vault's first cell shows the sword's durability after the deposit and an empty label
    // after the withdrawal.
    EXPECT_EQ(j.TextsOf(storage + "0/label"), (std::vector<std::string>{"100/100", ""}));
    EXPECT_EQ(j.TextsOf(column + "0/label"), std::vector<std::string>{"3"}) << "the potions moved up";
    // The sword comes back behind the potions, in cell 1 instead of the cell 0 it left.
    EXPECT_EQ(j.TextsOf(column + "1/label"), std::vector<std::string>{"100/100"}) << "the sword is back";

    // The script asks for the preferences twice and both answers matter, so they are collected in
    // order instead of being looked up by command.
    std::vector<nlohmann::json> saves;
    for (const nlohmann::json& answer : j.answers)
        if (answer.contains("prefs")) saves.push_back(answer["prefs"]);
    ASSERT_EQ(saves.size(), 2u);
    EXPECT_EQ(saves[0]["local_data_inventoryVault"]["value"], "101:100:1,");
    EXPECT_EQ(saves[0]["local_data_inventoryMain"]["value"], "301:0:3,");
    EXPECT_EQ(saves[1]["local_data_inventoryVault"]["value"], "");
    // The bag's order is now the reverse of the seed's, matching the cells read above.
    EXPECT_EQ(saves[1]["local_data_inventoryMain"]["value"], "301:0:3,101:100:1,");
}
