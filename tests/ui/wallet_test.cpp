#include <array>
#include <climits>
#include <vector>

#include <gtest/gtest.h>

#include "ui/Wallet.h"

namespace {

using Counts = std::array<int, 4>;  // bronze, silver, gold, rubies

std::vector<Coin> WalletOf(const Counts& counts) {
    std::vector<Coin> coins;
    for (int count : counts) coins.emplace_back(nullptr, count);
    return coins;
}

Counts CountsOf(const std::vector<Coin>& coins) {
    return {coins.at(0).Count, coins.at(1).Count, coins.at(2).Count, coins.at(3).Count};
}

TEST(Wallet, TheCarryTakesBronzeIntoSilverAndSilverIntoGoldButNeverGoldIntoRubies) {
    struct Case {
        const char* name;
        Counts before, after;
    };
    const std::vector<Case> cases{
        {"bronze completes a carry out of silver", {250, 99, 3, 0}, {50, 1, 4, 0}},
        {"gold and rubies stay", {0, 0, 150, 20}, {0, 0, 150, 20}},
        {"a hundred bronze make a silver", {100, 0, 0, 7}, {0, 1, 0, 7}},
        {"ten thousand bronze make a gold", {10000, 0, 0, 0}, {0, 0, 1, 0}},
        {"99 of each stays", {99, 99, 0, 0}, {99, 99, 0, 0}},
        {"rubies are never carried", {0, 0, 0, 100}, {0, 0, 0, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Coin> coins = WalletOf(c.before);
        CarryCoins(coins);
        EXPECT_EQ(CountsOf(coins), c.after);
    }
}

TEST(Wallet, TheCarryHoldsGoldAtTheTopOfItsRange) {
    std::vector<Coin> coins = WalletOf({0, 500, INT_MAX - 1, 0});
    CarryCoins(coins);
    EXPECT_EQ(CountsOf(coins), (Counts{0, 0, INT_MAX, 0}));
}

TEST(Wallet, SalesCreditBronzeSilverAndGoldButNoRubies) {
    EXPECT_EQ(WalletEntryOf(ItemTagEquip::BronzeCoin), 0u);
    EXPECT_EQ(WalletEntryOf(ItemTagEquip::SilverCoin), 1u);
    EXPECT_EQ(WalletEntryOf(ItemTagEquip::GoldCoin), 2u);
    EXPECT_EQ(WalletEntryOf(ItemTagEquip::Rubies), std::nullopt);
    EXPECT_EQ(WalletEntryOf(ItemTagEquip::EqWeapon), std::nullopt);
}

TEST(Wallet, ARepairBreaksOneGoldAndOneSilverWhereNeededOrIsRefused) {
    struct Case {
        const char* name;
        Counts before;
        CoinPrice price;
        bool paid;
        Counts after;
    };
    const std::vector<Case> cases{
        {"a gold broken, then a silver", {5, 0, 1, 3}, {0, 0, 10}, true, {95, 99, 0, 3}},
        {"too little bronze and nothing to break", {5, 0, 0, 0}, {0, 0, 10}, false, {5, 0, 0, 0}},
        {"breaking a gold would leave too little gold", {0, 30, 2, 0}, {2, 40, 0}, false, {0, 30, 2, 0}},
        {"paid without breaking", {50, 50, 5, 0}, {1, 20, 30}, true, {20, 30, 4, 0}},
        {"exactly the price", {10, 20, 3, 0}, {3, 20, 10}, true, {0, 0, 0, 0}},
        {"nothing to pay", {0, 0, 0, 0}, {0, 0, 0}, true, {0, 0, 0, 0}},
        {"the silver broken into bronze counts", {0, 1, 0, 0}, {0, 1, 10}, false, {0, 1, 0, 0}},
        {"a silver broken without a gold", {0, 2, 0, 0}, {0, 1, 10}, true, {90, 0, 0, 0}},
        {"gold short with silver enough", {0, 50, 0, 0}, {1, 0, 0}, false, {0, 50, 0, 0}},
        // More than one broken coin of a kind would cover: refused rather than left below 0.
        {"silver beyond one broken gold", {0, 10, 5, 0}, {0, 150, 0}, false, {0, 10, 5, 0}},
        {"bronze beyond one broken silver", {0, 5, 0, 0}, {0, 0, 150}, false, {0, 5, 0, 0}},
        {"a count already below 0", {-200, 5, 1, 0}, {0, 0, 0}, false, {-200, 5, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Coin> coins = WalletOf(c.before);
        EXPECT_EQ(PayBreakingCoins(coins, c.price), c.paid);
        EXPECT_EQ(CountsOf(coins), c.after);
    }
}

TEST(Wallet, AWalletWithoutItsGoldEntryPaysNothing) {
    std::vector<Coin> coins{Coin(nullptr, 50), Coin(nullptr, 50)};
    EXPECT_FALSE(PayBreakingCoins(coins, {0, 0, 0}));
    EXPECT_EQ(coins[0].Count, 50);
}

}  // namespace
