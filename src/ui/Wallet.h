#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "state/Coin.h"
#include "state/CoinPrice.h"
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

// Pays `price`, breaking one gold into 100 silver where the silver is short and then one silver into
// 100 bronze where the bronze is short. A price that this cannot cover, or that would leave any
// count below 0, is refused: false, and the wallet is unchanged.
bool PayBreakingCoins(std::vector<Coin>& coins, const CoinPrice& price);
