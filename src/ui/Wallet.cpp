#include "ui/Wallet.h"

#include <algorithm>
#include <climits>

namespace {

constexpr int kCarry = 100;  // coins of one kind that make one of the next

int HeldInInt(long long value) { return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX)); }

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
    if (coins.size() <= WalletIndex::kGold) return false;
    long long bronze = coins[WalletIndex::kBronze].Count;
    long long silver = coins[WalletIndex::kSilver].Count;
    long long gold = coins[WalletIndex::kGold].Count;

    // The silver needed counts the one that will be broken into bronze.
    const long long silverNeeded = price.silver + (bronze < price.bronze ? 1 : 0);
    if (silver < silverNeeded) {
        if (gold < price.gold + 1LL) return false;
        silver += kCarry;
        gold -= 1;
    } else if (gold < price.gold) {
        return false;
    }
    if (bronze < price.bronze) {
        bronze += kCarry;
        silver -= 1;
    }
    bronze -= price.bronze;
    silver -= price.silver;
    gold -= price.gold;
    // One broken coin of each kind is all a payment may use; a price beyond that is refused.
    if (bronze < 0 || silver < 0 || gold < 0) return false;

    coins[WalletIndex::kBronze].Count = HeldInInt(bronze);
    coins[WalletIndex::kSilver].Count = HeldInInt(silver);
    coins[WalletIndex::kGold].Count = HeldInInt(gold);
    return true;
}
