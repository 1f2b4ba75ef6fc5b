#include "ui/Wallet.h"

#include <algorithm>
#include <climits>

namespace {

constexpr int kCarry = 100;  // coins of one kind that make one of the next

int HeldInInt(long long value) { return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX)); }

// Makes a short `smaller` whole again by breaking as few `larger` coins as it needs.
void BreakInto(long long& smaller, long long& larger) {
    if (smaller >= 0) return;
    const long long broken = (-smaller + kCarry - 1) / kCarry;
    smaller += broken * kCarry;
    larger -= broken;
}

// Works on copies of the three counts and writes them back only when everything was paid.
bool PayAmounts(std::vector<Coin>& coins, long long bronzeDue, long long silverDue, long long goldDue) {
    if (coins.size() <= WalletIndex::kGold) return false;
    long long bronze = coins[WalletIndex::kBronze].Count;
    long long silver = coins[WalletIndex::kSilver].Count;
    long long gold = coins[WalletIndex::kGold].Count;
    if (bronze < 0 || silver < 0 || gold < 0) return false;

    bronze -= bronzeDue;
    silver -= silverDue;
    gold -= goldDue;
    // Bronze first: the silver it breaks may in turn be made of gold.
    BreakInto(bronze, silver);
    BreakInto(silver, gold);
    if (gold < 0) return false;

    coins[WalletIndex::kBronze].Count = HeldInInt(bronze);
    coins[WalletIndex::kSilver].Count = HeldInInt(silver);
    coins[WalletIndex::kGold].Count = HeldInInt(gold);
    return true;
}

}  // namespace

void CarryCoins(std::vector<Coin>& coins) {
    for (size_t i = WalletIndex::kBronze; i < WalletIndex::kGold && i + 1 < coins.size(); ++i) {
        const int count = coins[i].Count;
        coins[i + 1].AddCount((count - count % kCarry) / kCarry);
        coins[i].Count = count % kCarry;
    }
}

std::optional<size_t> WalletEntryOf(ItemTagEquip coinType) {
    switch (coinType) {
        case ItemTagEquip::BronzeCoin: return WalletIndex::kBronze;
        case ItemTagEquip::SilverCoin: return WalletIndex::kSilver;
        case ItemTagEquip::GoldCoin: return WalletIndex::kGold;
        default: return std::nullopt;
    }
}

bool PayBreakingCoins(std::vector<Coin>& coins, const CoinPrice& price) {
    return PayAmounts(coins, price.bronze, price.silver, price.gold);
}

bool PayBreakingCoins(std::vector<Coin>& coins, const std::vector<Price>& price) {
    long long due[WalletIndex::kRubies] = {};
    for (const Price& entry : price)
        if (const auto index = WalletEntryOf(entry.coinType)) due[*index] += entry.coinCount;
    return PayAmounts(coins, due[WalletIndex::kBronze], due[WalletIndex::kSilver], due[WalletIndex::kGold]);
}

bool PayRubies(std::vector<Coin>& coins, int price) {
    if (coins.size() <= WalletIndex::kRubies || coins[WalletIndex::kRubies].Count < price) return false;
    coins[WalletIndex::kRubies].Count -= price;
    return true;
}
