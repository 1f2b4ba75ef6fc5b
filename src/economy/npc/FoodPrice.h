#pragma once

#include <optional>
#include <vector>

#include "state/Coin.h"
#include "state/CoinPrice.h"
#include "state/ConfigEntries.h"

// What the barman charges for a food: its bronze and silver entries, summed. A gold entry is shown in
// the eat window but never charged, nor is a rubies entry. None when the price has neither a bronze nor
// a silver entry: such a food cannot be bought.
std::optional<CoinPrice> FoodCoinPrice(const std::vector<Price>& price);

// Whether `wallet` pays every charged entry of `price`, breaking larger coins where needed; the wallet
// is not changed.
bool CanPayFood(const std::vector<Coin>& wallet, const std::vector<Price>& price);

// Pays every charged entry of `price` from `wallet`, or refuses (false) and leaves it unchanged.
bool PayFood(std::vector<Coin>& wallet, const std::vector<Price>& price);
