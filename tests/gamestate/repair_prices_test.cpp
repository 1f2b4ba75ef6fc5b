#include <climits>
#include <memory>
#include <vector>

#include "GameSceneFixture.h"
#include "engine/ui/Text.h"
#include "state/ItemData.h"
#include "state/RepairPrice.h"

namespace {

ItemDataRef Priced(int max, std::vector<Price> sale) {
    auto d = std::make_shared<ItemData>();
    d->durability = max;
    d->salePrice = std::move(sale);
    return d;
}

}  // namespace

TEST(RepairPriceTest, SharesOfTheSaleValue) {
    struct Case {
        int max;
        int durability;
        std::vector<Price> sale;
        float share;
    };
    const std::vector<Case> cases = {
        {100, 40, {{ItemTagEquip::SilverCoin, 1}, {ItemTagEquip::BronzeCoin, 50}}, 90},
        {100, 100, {{ItemTagEquip::BronzeCoin, 50}}, 0},
        {100, 0, {{ItemTagEquip::GoldCoin, 2}}, 20000},
        {100, 50, {{ItemTagEquip::Rubies, 40}, {ItemTagEquip::BronzeCoin, 10}}, 5},
        {0, 0, {{ItemTagEquip::BronzeCoin, 50}}, 0},      // no maximum: nothing to repair
        {-5, 3, {{ItemTagEquip::BronzeCoin, 50}}, 0},
        {100, 140, {{ItemTagEquip::BronzeCoin, 50}}, 0},  // above the maximum counts as no wear
        {100, -20, {{ItemTagEquip::BronzeCoin, 50}}, 50},
    };
    for (const Case& c : cases) {
        ItemDataRef d = Priced(c.max, c.sale);
        EXPECT_FLOAT_EQ(RepairPrice::Share(d.get(), c.durability), c.share) << c.durability << "/" << c.max;
    }
    EXPECT_EQ(RepairPrice::Share(nullptr, 10), 0);
}

TEST(RepairPriceTest, SplitsATotalIntoCoins) {
    const RepairPrice::Coins coins = RepairPrice::Split(1234567);
    EXPECT_EQ(coins.gold, 123);
    EXPECT_EQ(coins.silver, 45);
    EXPECT_EQ(coins.bronze, 67);
    EXPECT_EQ(RepairPrice::Split(21.2f).bronze, 21);
    EXPECT_EQ(RepairPrice::Stored(3e12f), INT_MAX);
}

class RepairPricesTest : public TickTest {
protected:
    void SetUp() override { EnterWorld(); }
};

TEST_F(RepairPricesTest, AllEquipmentFromTheWornNumbers) {
    ItemDataRef sword = Priced(100, {{ItemTagEquip::SilverCoin, 1}, {ItemTagEquip::BronzeCoin, 50}});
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
    ItemDataRef plank = Priced(100, {{ItemTagEquip::BronzeCoin, 53}});
    character().inventoryMain->push_back(std::make_shared<::Item>(plank, 1, 80));
    character().inventoryMain->push_back(std::make_shared<::Item>(plank, 1, 80));
    data().CheckRepairPriceAllInventory();
    EXPECT_EQ(data().repairPriceAllInventoryBronzeCoin, 21);
    EXPECT_EQ(canvas().bronzeRepairInvntory->text, "21");
}

TEST_F(RepairPricesTest, AnItemWithoutAMaximumAddsNothing) {
    ItemDataRef sword = Priced(100, {{ItemTagEquip::BronzeCoin, 50}});
    character().inventoryMain->push_back(std::make_shared<::Item>(sword, 1, 50));
    character().inventoryMain->push_back(std::make_shared<::Item>(Item(201), 12, 0));  // wood: no durability
    data().CheckRepairPriceAllInventory();
    EXPECT_EQ(data().repairPriceAllInventoryBronzeCoin, 25);
    EXPECT_EQ(canvas().bronzeRepairInvntory->text, "25");
}

TEST_F(RepairPricesTest, LongTextsOnTheInventoryScreenShowZeroAndTheWalletIsWritten) {
    ItemDataRef treasure = Priced(100, {{ItemTagEquip::GoldCoin, 100000}});
    character().inventoryMain->push_back(std::make_shared<::Item>(treasure, 1, 0));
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
