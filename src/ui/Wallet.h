#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "state/Coin.h"
#include "state/CoinPrice.h"
#include "state/ConfigEntries.h"
#include "state/Enumerations.h"

// The live wallet's entries by index.
struct WalletIndex {
    static constexpr size_t kBronze = 0;
    static constexpr size_t kSilver = 1;
    static constexpr size_t kGold = 2;
    static constexpr size_t kRubies = 3;
};

// Carries 100 bronze into a silver and 100 silver into a gold, bronze first so that its carry can
// complete one out of silver; gold is never carried into rubies.
void CarryCoins(std::vector<Coin>& coins);

// The wallet entry a sale price of `coinType` is credited to; none for rubies and anything else.
std::optional<size_t> WalletEntryOf(ItemTagEquip coinType);

// The one payment with change: pays `price` from the wallet, breaking as many gold coins into 100
// silver each and silver coins into 100 bronze each as the smaller coin is short of, and no more. A
// price the wallet cannot cover in full, or a wallet already holding a count below 0, is refused:
// false, and the wallet is unchanged. No count is ever left below 0.
bool PayBreakingCoins(std::vector<Coin>& coins, const CoinPrice& price);
// Takes `price` rubies when the wallet holds that many; false, and the wallet unchanged, otherwise or
// without a ruby entry.
bool PayRubies(std::vector<Coin>& coins, int price);
// The same payment for a price given as entries: the bronze, silver and gold entries together, in
// full or not at all; entries of any other coin (rubies) are not paid here.
bool PayBreakingCoins(std::vector<Coin>& coins, const std::vector<Price>& price);
