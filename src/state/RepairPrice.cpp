/*
 * Prices repairs in bronze: Share scales an item's SaleValue by the durability it has lost, Split
 * cuts a total into coins, and Stored turns one coin part into an int. Shares keep their fraction,
 * so several can be summed before Split drops what is below one bronze.
 */
#include "state/RepairPrice.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

long long BronzePerCoin(ItemTagEquip coin) {
    switch (coin) {
        case ItemTagEquip::BronzeCoin: return 1;
        case ItemTagEquip::SilverCoin: return 100;
        case ItemTagEquip::GoldCoin: return 10000;
        default: return 0;
    }
}

}  // namespace

float RepairPrice::SaleValue(const ItemData& definition) {
    float value = 0;
    // The product is taken in long long because 214749 gold coins in bronze already exceed the int
    // range.
    for (const Price& price : definition.salePrice)
        value += static_cast<float>(static_cast<long long>(price.coinCount) * BronzePerCoin(price.coinType));
    return value;
}

float RepairPrice::Share(const ItemData* definition, int durability) {
    if (!definition || definition->durability <= 0) return 0;
    const float max = static_cast<float>(definition->durability);
    const float left = static_cast<float>(std::clamp(durability, 0, definition->durability));
    // With a maximum of 200, 50 left and a value of 1000 this is 150 / 200 * 1000 = 750.
    return (max - left) / max * SaleValue(*definition);
}

RepairPrice::Coins RepairPrice::Split(float total) {
    // 12345.6 gives 1 gold and leaves 2345.6, gives 23 silver and leaves 45.6, then gives 45
    // bronze.
    Coins coins;
    coins.gold = (total - std::fmod(total, 10000.0f)) / 10000.0f;
    total -= coins.gold * 10000.0f;
    coins.silver = (total - std::fmod(total, 100.0f)) / 100.0f;
    total -= coins.silver * 100.0f;
    coins.bronze = std::trunc(total);
    return coins;
}

int RepairPrice::Stored(float part) {
    // Infinities go to the ends of the int range and NaN, which fails both comparisons, becomes 0.
    if (!std::isfinite(part)) return part > 0 ? INT_MAX : (part < 0 ? INT_MIN : 0);
    const double whole = std::trunc(static_cast<double>(part));
    return static_cast<int>(std::clamp<double>(whole, INT_MIN, INT_MAX));
}
