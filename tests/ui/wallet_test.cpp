/*
 * Exercises the wallet arithmetic on plain vectors of coins, without a scene: carrying small coins
 * into larger ones, mapping a coin's tag to its wallet entry, and paying a price by breaking
 * larger coins. Each table row names a wallet before and after; the helpers turn the numbers into
 * coins and back so that whole wallets can be compared at once. One silver is 100 bronze and one
 * gold is 100 silver, while rubies stand apart and are never converted. A refused payment must
 * leave every count as it was.
 */
#include <array>
#include <climits>
#include <vector>

#include <gtest/gtest.h>

#include "ui/Wallet.h"

namespace {

using Counts = std::array<int, 4>;  // bronze, silver, gold, rubies

std::vector<Coin> WalletOf(const Counts& counts) {
    std::vector<Coin> coins;
    // The entries get a null first argument, as the arithmetic under test needs the counts alone.
    // The order is that of Counts.
    for (int count : counts) coins.emplace_back(nullptr, count);
    return coins;
}

Counts CountsOf(const std::vector<Coin>& coins) {
    // Uses at(), so a wallet of fewer than four entries throws here; a test with a shorter wallet
    // has to read its coins directly.
    return {coins.at(0).Count, coins.at(1).Count, coins.at(2).Count, coins.at(3).Count};
}

TEST(Wallet, TheCarryTakesBronzeIntoSilverAndSilverIntoGoldButNeverGoldIntoRubies) {
    struct Case {
        const char* name;
        Counts before, after;
    };
    // The first row needs the carries in order, bronze before silver: 250 bronze leave 50 and give
    // 2 silver, 99 + 2 = 101 silver leave 1 and give 1 gold. With silver carried first, 101 silver
    // would remain.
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
    // 500 silver are worth 5 gold, but there is room for just one more. The count stops at INT_MAX
    // instead of overflowing, and the silver is used up all the same.
    std::vector<Coin> coins = WalletOf({0, 500, INT_MAX - 1, 0});
    CarryCoins(coins);
    EXPECT_EQ(CountsOf(coins), (Counts{0, 0, INT_MAX, 0}));
}

TEST(Wallet, SalesCreditBronzeSilverAndGoldButNoRubies) {
    EXPECT_EQ(WalletEntryOf(ItemTagEquip::BronzeCoin), 0u);
    EXPECT_EQ(WalletEntryOf(ItemTagEquip::SilverCoin), 1u);
    EXPECT_EQ(WalletEntryOf(ItemTagEquip::GoldCoin), 2u);
    // Rubies do have a fourth place in the wallet, yet they map to no entry here, just like a tag
    // that is no coin at all.
    EXPECT_EQ(WalletEntryOf(ItemTagEquip::Rubies), std::nullopt);
    EXPECT_EQ(WalletEntryOf(ItemTagEquip::EqWeapon), std::nullopt);
}

TEST(Wallet, APaymentBreaksGoldAndSilverWhereNeededOrIsRefused) {
    struct Case {
        const char* name;
        Counts before;
        CoinPrice price;
        bool paid;
        Counts after;
    };
    // A price lists gold, silver, bronze, the reverse of the wallet's order. In the first row 10
    // bronze are due with 5 at hand: the gold becomes 100 silver, one of those becomes 100 bronze,
    // and 5 + 100 - 10 = 95 bronze and 99 silver remain.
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
        // A price beyond one broken coin breaks as many as it needs, never leaving a count below 0.
        {"silver beyond one broken gold", {0, 10, 5, 0}, {0, 150, 0}, true, {0, 60, 3, 0}},
        {"bronze beyond one broken silver", {0, 5, 0, 0}, {0, 0, 150}, true, {50, 3, 0, 0}},
        {"bronze beyond every silver, out of gold", {20, 1, 1, 0}, {0, 0, 250}, true, {70, 98, 0, 0}},
        {"silver beyond what the gold can make", {0, 10, 1, 0}, {0, 150, 0}, false, {0, 10, 1, 0}},
        {"bronze beyond what silver and gold make", {30, 1, 0, 0}, {0, 0, 150}, false, {30, 1, 0, 0}},
        {"a count already below 0", {-200, 5, 1, 0}, {0, 0, 0}, false, {-200, 5, 1, 0}},
    };
    // Coins are broken by the shortfall, rounded up. For 250 bronze out of 20 the missing 230 take
    // 3 silver: 320 - 250 = 70 bronze, and 1 + 100 - 3 = 98 silver after the gold is broken. A
    // wallet that already holds a negative count is refused, even for a price of zero.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Coin> coins = WalletOf(c.before);
        EXPECT_EQ(PayBreakingCoins(coins, c.price), c.paid);
        EXPECT_EQ(CountsOf(coins), c.after);
    }
}

namespace {

Price Bronze(int n) { return {ItemTagEquip::BronzeCoin, n}; }
Price Silver(int n) { return {ItemTagEquip::SilverCoin, n}; }
Price Gold(int n) { return {ItemTagEquip::GoldCoin, n}; }
Price Rubies(int n) { return {ItemTagEquip::Rubies, n}; }

}  // namespace

// Prices given as entries, among them the orders that a payment entry by entry, each breaking at most
// one coin, left partly unpaid or below 0: each now pays in full or is refused with nothing taken.
TEST(Wallet, APriceOfEntriesIsPaidInFullOrNotAtAll) {
    struct Case {
        const char* name;
        Counts before;
        std::vector<Price> price;
        bool paid;
        Counts after;
    };
    // Entries for the same coin are added up before anything is paid: twice 60 bronze is 120,
    // which 60 bronze cannot cover, while 100 bronze and a silver leave 200 - 120 = 80. The order
    // of the entries therefore makes no difference. Ruby entries are skipped, so a price of rubies
    // alone succeeds without taking any.
    const std::vector<Case> cases{
        {"bronze out of a silver", {30, 2, 0, 0}, {Bronze(50)}, true, {80, 1, 0, 0}},
        {"bronze out of a gold", {30, 0, 1, 0}, {Bronze(50)}, true, {80, 99, 0, 0}},
        {"silver out of a gold", {0, 3, 2, 0}, {Silver(10)}, true, {0, 93, 1, 0}},
        {"the only gold cannot pay bronze and gold", {0, 0, 1, 0}, {Bronze(50), Gold(1)}, false, {0, 0, 1, 0}},
        {"no gold left for the gold entry", {0, 13, 1, 0}, {Bronze(7), Silver(18), Gold(1)}, false, {0, 13, 1, 0}},
        {"bronze, silver and gold in full", {0, 13, 2, 0}, {Bronze(7), Silver(18), Gold(1)}, true, {93, 94, 0, 0}},
        {"gold alone", {0, 0, 1, 0}, {Gold(1)}, true, {0, 0, 0, 0}},
        {"gold first, then bronze it cannot cover", {0, 0, 1, 0}, {Gold(1), Bronze(50)}, false, {0, 0, 1, 0}},
        {"silver first, then bronze beyond the silver", {0, 1, 0, 0}, {Silver(1), Bronze(150)}, false, {0, 1, 0, 0}},
        {"two bronze entries each covered alone", {60, 0, 0, 0}, {Bronze(60), Bronze(60)}, false, {60, 0, 0, 0}},
        {"two bronze entries out of a silver", {100, 1, 0, 0}, {Bronze(60), Bronze(60)}, true, {80, 0, 0, 0}},
        {"bronze once below 0, now refused", {0, 1, 0, 0}, {Bronze(150)}, false, {0, 1, 0, 0}},
        {"bronze once below 0, now two silver", {0, 2, 0, 0}, {Bronze(150)}, true, {50, 0, 0, 0}},
        {"silver once below 0, now refused", {0, 10, 1, 0}, {Silver(150)}, false, {0, 10, 1, 0}},
        {"silver once below 0, now two gold", {0, 10, 2, 0}, {Silver(150)}, true, {0, 60, 0, 0}},
        {"gold short after silver", {0, 0, 1, 0}, {Silver(5), Gold(1)}, false, {0, 0, 1, 0}},
        {"rubies are not paid here", {10, 0, 0, 3}, {Bronze(10), Rubies(5)}, true, {0, 0, 0, 3}},
        {"rubies alone take nothing", {10, 0, 0, 3}, {Rubies(5)}, true, {10, 0, 0, 3}},
        {"an empty price takes nothing", {10, 0, 0, 3}, {}, true, {10, 0, 0, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Coin> coins = WalletOf(c.before);
        // The result and the wallet are checked together, since a refusal that had already broken
        // a coin would return the right answer and still leave wrong counts.
        EXPECT_EQ(PayBreakingCoins(coins, c.price), c.paid);
        EXPECT_EQ(CountsOf(coins), c.after);
    }
}

TEST(Wallet, EntriesAddUpBeyondTheRangeOfOneCount) {
    std::vector<Coin> coins = WalletOf({0, 0, INT_MAX, 0});
    // Each entry fits an int but their sum does not, so the total has to be held in a wider type.
    EXPECT_TRUE(PayBreakingCoins(coins, {Bronze(INT_MAX), Bronze(INT_MAX)}));
    // 4294967294 bronze: 42949673 silver broken, 6 bronze back; those silver from 429497 gold, 27 back.
    EXPECT_EQ(CountsOf(coins), (Counts{6, 27, INT_MAX - 429497, 0}));
}

TEST(Wallet, AWalletWithoutItsGoldEntryPaysNothing) {
    // Two entries reach only as far as silver. Even a price of zero, which a full wallet pays, is
    // refused here.
    std::vector<Coin> coins{Coin(nullptr, 50), Coin(nullptr, 50)};
    EXPECT_FALSE(PayBreakingCoins(coins, {0, 0, 0}));
    EXPECT_EQ(coins[0].Count, 50);
}

}  // namespace
