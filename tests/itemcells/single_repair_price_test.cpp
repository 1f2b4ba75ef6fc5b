/*
 * Checks the single-repair price as a pure calculation on an item definition and a durability. The
 * sale price is added up in bronze (100 to a silver, 10000 to a gold), multiplied by the missing
 * share of the durability, cut to whole bronze and split into coins again.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "itemcells/SingleRepairPrice.h"
#include "state/ItemData.h"

namespace {

ItemData Priced(int maximum, std::vector<Price> salePrice) {
    ItemData d;
    d.durability = maximum;
    d.salePrice = std::move(salePrice);
    return d;
}

TEST(SingleRepairPrice, TheWornShareOfTheSalePriceCutIntoCoins) {
    struct Case {
        const char* name;
        ItemData item;
        int durability;
        CoinPrice price;
    };
    using C = ItemTagEquip;
    // For 40/100, 25000 bronze times 60/100 is 15000, or 1 gold 50 silver. For 1/100, 12345 times
    // 99/100 is 12221.55, cut to 12221, or 1 gold 22 silver 21 bronze.
    const std::vector<Case> cases{
        {"2 gold 50 silver at 40/100", Priced(100, {{C::GoldCoin, 2}, {C::SilverCoin, 50}}), 40, {1, 50, 0}},
        {"12345 bronze at 1/100", Priced(100, {{C::GoldCoin, 1}, {C::SilverCoin, 23}, {C::BronzeCoin, 45}}), 1,
         {1, 22, 21}},
        {"a fraction of a bronze is free", Priced(100, {{C::BronzeCoin, 5}}), 99, {0, 0, 0}},
        {"at its maximum", Priced(100, {{C::GoldCoin, 2}}), 100, {0, 0, 0}},
        {"rubies count for nothing", Priced(50, {{C::Rubies, 90}, {C::SilverCoin, 1}}), 0, {0, 1, 0}},
        {"every entry adds up", Priced(10, {{C::GoldCoin, 1}, {C::GoldCoin, 2}}), 5, {1, 50, 0}},
        {"above the maximum costs nothing", Priced(100, {{C::GoldCoin, 2}}), 150, {0, 0, 0}},
        {"below 0 costs at most the whole price", Priced(100, {{C::GoldCoin, 2}}), -40, {2, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<CoinPrice> price = SingleRepairPrice(c.item, c.durability);
        // Stops here when there is no price, since the lines below dereference it.
        ASSERT_TRUE(price);
        EXPECT_EQ(price->gold, c.price.gold);
        EXPECT_EQ(price->silver, c.price.silver);
        EXPECT_EQ(price->bronze, c.price.bronze);
    }
}

TEST(SingleRepairPrice, AnItemWithoutAMaximumHasNoPrice) {
    EXPECT_FALSE(SingleRepairPrice(Priced(0, {{ItemTagEquip::GoldCoin, 2}}), 0));
    // A negative maximum is refused like 0, even with a durability below it.
    EXPECT_FALSE(SingleRepairPrice(Priced(-5, {{ItemTagEquip::GoldCoin, 2}}), -10));
}

}  // namespace
