/*
 * Checks the repair price. Share takes the worn part of the maximum durability and applies it to
 * the sale value counted in bronze, Split breaks a total into coins, and Stored brings it into the
 * int range.
 */
#include <climits>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "SampleRecords.h"
#include "state/ItemData.h"
#include "state/RepairPrice.h"

TEST(RepairPriceTest, SharesOfTheSaleValue) {
    struct Case {
        int max;
        int durability;
        std::vector<Price> sale;
        float share;
    };
    // First case: 60 of 100 is worn and the sale value is 100 + 50 bronze, so the share is 0.6 *
    // 150 = 90. Rubies add nothing, and a durability below zero counts as fully worn.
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
        ItemDataRef d = PricedItem(c.max, c.sale);
        EXPECT_FLOAT_EQ(RepairPrice::Share(d.get(), c.durability), c.share) << c.durability << "/" << c.max;
    }
    EXPECT_EQ(RepairPrice::Share(nullptr, 10), 0);
}

TEST(RepairPriceTest, SplitsATotalIntoCoins) {
    // 1234567 is 123 * 10000 + 45 * 100 + 67.
    const RepairPrice::Coins coins = RepairPrice::Split(1234567);
    EXPECT_EQ(coins.gold, 123);
    EXPECT_EQ(coins.silver, 45);
    EXPECT_EQ(coins.bronze, 67);
    EXPECT_EQ(RepairPrice::Split(21.2f).bronze, 21);
    EXPECT_EQ(RepairPrice::Stored(3e12f), INT_MAX);
}
