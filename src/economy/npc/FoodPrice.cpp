/*
 * Reduces a price to its bronze and silver and pays that from a wallet. The test runs the real
 * payment on a copy, so the two follow the same rules.
 */
#include "economy/npc/FoodPrice.h"

#include "state/SaturatingInt.h"
#include "ui/Wallet.h"

std::optional<CoinPrice> FoodCoinPrice(const std::vector<Price>& price) {
    std::optional<CoinPrice> charged;
    for (const Price& entry : price) {
        if (entry.coinType != ItemTagEquip::BronzeCoin && entry.coinType != ItemTagEquip::SilverCoin) continue;
        // Created at the first charged entry, so gold alone leaves it empty, while an entry of 0
        // bronze still counts as a price.
        if (!charged) charged = CoinPrice{};
        int& coins = entry.coinType == ItemTagEquip::BronzeCoin ? charged->bronze : charged->silver;
        // Entries of one coin add up: 30 and 20 bronze charge 50.
        coins = SaturatingAdd(coins, entry.coinCount);
    }
    return charged;
}

bool CanPayFood(const std::vector<Coin>& wallet, const std::vector<Price>& price) {
    std::vector<Coin> trial = wallet;
    return PayFood(trial, price);
}

bool PayFood(std::vector<Coin>& wallet, const std::vector<Price>& price) {
    const std::optional<CoinPrice> charged = FoodCoinPrice(price);
    return charged && PayBreakingCoins(wallet, *charged);
}
