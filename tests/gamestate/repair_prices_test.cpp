/*
 * Checks the repair totals for worn equipment and for the main inventory, both as stored numbers
 * and as the texts on the canvas. PricedItem gives a definition with a maximum durability and a
 * price; a test places such an item with less durability, runs the matching check and compares.
 * The price is charged in proportion to the lost durability and the total is cut to whole coins.
 */
#include <memory>
#include <vector>

#include "GameSceneFixture.h"
#include "engine/ui/Text.h"
#include "state/ItemData.h"
#include "state/RepairPrice.h"

class RepairPricesTest : public TickTest {
protected:
    void SetUp() override { EnterWorld(); }
};

TEST_F(RepairPricesTest, AllEquipmentFromTheWornNumbers) {
    // One silver counts as 100 bronze, so the full price is 150 bronze. With 60 of 100 durability
    // lost, that gives 90, which stays below one silver.
    ItemDataRef sword = PricedItem(100, {{ItemTagEquip::SilverCoin, 1}, {ItemTagEquip::BronzeCoin, 50}});
    live().inventoryEquipment.at(0)->item = sword;
    live().inventoryEquipment.at(0)->durability = 40;
    data().CheckRepairPriceAllEquip();
    EXPECT_EQ(data().repairPriceAllEquipGoldCoin, 0);
    EXPECT_EQ(data().repairPriceAllEquipSilverCoin, 0);
    EXPECT_EQ(data().repairPriceAllEquipBronzeCoin, 90);
    EXPECT_EQ(canvas().bronzeRepairEquip->text, "90");
    EXPECT_EQ(canvas().silverRepairEquip->text, "0");
}

TEST_F(RepairPricesTest, FractionsAreCutOnceOnTheTotal) {
    ItemDataRef plank = PricedItem(100, {{ItemTagEquip::BronzeCoin, 53}});
    character().inventoryMain->push_back(std::make_shared<::Item>(plank, 1, 80));
    // Each plank costs 53 * 20 / 100 = 10.6, together 21.2, cut to 21. Cutting each one first
    // would give 20.
    character().inventoryMain->push_back(std::make_shared<::Item>(plank, 1, 80));
    data().CheckRepairPriceAllInventory();
    EXPECT_EQ(data().repairPriceAllInventoryBronzeCoin, 21);
    EXPECT_EQ(canvas().bronzeRepairInvntory->text, "21");
}

TEST_F(RepairPricesTest, AnItemWithoutAMaximumAddsNothing) {
    ItemDataRef sword = PricedItem(100, {{ItemTagEquip::BronzeCoin, 50}});
    character().inventoryMain->push_back(std::make_shared<::Item>(sword, 1, 50));
    // Without a maximum there is no worn share to compute, so this entry must be left out. The
    // sword alone gives half of 50.
    character().inventoryMain->push_back(std::make_shared<::Item>(Item(201), 12, 0));  // wood: no durability
    data().CheckRepairPriceAllInventory();
    EXPECT_EQ(data().repairPriceAllInventoryBronzeCoin, 25);
    EXPECT_EQ(canvas().bronzeRepairInvntory->text, "25");
}

TEST_F(RepairPricesTest, LongTextsOnTheInventoryScreenShowZeroAndTheWalletIsWritten) {
    ItemDataRef treasure = PricedItem(100, {{ItemTagEquip::GoldCoin, 100000}});
    // At durability 0 the full price is due.
    character().inventoryMain->push_back(std::make_shared<::Item>(treasure, 1, 0));
    // The wallet is set on the character, and the same price check has to write it to the sale
    // texts.
    character().coinRubies = 40;
    character().coinGold = 7;
    character().coinSilver = 99;
    character().coinBronze = 12;
    data().CheckRepairPriceAllInventory();
    EXPECT_EQ(data().repairPriceAllInventoryGoldCoin, 100000) << "stored as computed";
    EXPECT_EQ(canvas().goldRepairInventory->text, "0") << "100000 is too long for the screen";
    EXPECT_EQ(canvas().rubiesSaleInventory->text, "40");
    EXPECT_EQ(canvas().goldSaleInventory->text, "7");
    EXPECT_EQ(canvas().silverSaleInventory->text, "99");
    EXPECT_EQ(canvas().bronzeSaleInvntory->text, "12");
}
