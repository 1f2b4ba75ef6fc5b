/*
 * Prices and carries out the repair of a single item from the sale view. A tap either opens the
 * sale window or, in single-repair mode, reaches RepairSingle, which finds the live record behind
 * the cell, prices it with SingleRepairPrice, takes the payment and only then restores the
 * durability.
 */
#include <algorithm>
#include <climits>
#include <cmath>

#include "itemcells/SaleCellScreen.h"
#include "itemcells/SingleRepairPrice.h"
#include "itemcells/SlotData.h"

namespace {

constexpr float kBronzePerSilver = 100.0f;
constexpr float kBronzePerGold = 10000.0f;

long long BronzeRate(ItemTagEquip coin) {
    switch (coin) {
        case ItemTagEquip::BronzeCoin: return 1;
        case ItemTagEquip::SilverCoin: return 100;
        case ItemTagEquip::GoldCoin: return 10000;
        // Entries of any other type add nothing to the price.
        default: return 0;
    }
}

// A whole-valued float as a coin count, held in the int range.
int Coins(float whole) {
    // Written as a negated test so that NaN also gives 0.
    if (!(whole > 0)) return 0;
    // INT_MAX rounds up to 2147483648 as a float, so the test must be >=; casting that value to
    // int would be undefined.
    return whole >= static_cast<float>(INT_MAX) ? INT_MAX : static_cast<int>(whole);
}

}  // namespace

std::optional<CoinPrice> SingleRepairPrice(const ItemData& item, int durability) {
    if (item.durability <= 0) return std::nullopt;
    float price = 0;  // in bronze
    for (const Price& entry : item.salePrice)
        price += static_cast<float>(BronzeRate(entry.coinType) * entry.coinCount);
    // Subtracts in long long because a negative durability could overflow int. Durability 25 of
    // 100 gives 0.75.
    const float worn = std::clamp(
        static_cast<float>(static_cast<long long>(item.durability) - durability) / static_cast<float>(item.durability),
        0.0f, 1.0f);
    const float cost = std::max(worn * price, 0.0f);

    // Taking the remainder off first makes each division come out whole. A cost of 12345.6 gives 1
    // gold, leaving 2345.6, then 23 silver, leaving 45.6, then 45 bronze.
    const float gold = (cost - std::fmod(cost, kBronzePerGold)) / kBronzePerGold;
    const float rest = cost - kBronzePerGold * gold;
    const float silver = (rest - std::fmod(rest, kBronzePerSilver)) / kBronzePerSilver;
    const float bronze = std::trunc(rest - kBronzePerSilver * silver);
    return CoinPrice{Coins(gold), Coins(silver), Coins(bronze)};
}

void SlotData::LoadItemInformationSale() {
    SaleCellScreen* screen = SaleCellScreen::instance.get();
    if (!loot || !screen) return;
    if (screen->RepairSingleMode()) RepairSingle(SaleGrid::Inventory);
    else screen->LoadItemInformationSale(*this);
}

void SlotData::LoadItemInformationEquipSale() {
    SaleCellScreen* screen = SaleCellScreen::instance.get();
    if (!loot || !screen) return;
    if (screen->RepairSingleMode()) RepairSingle(SaleGrid::Worn);
    else screen->LoadItemInformationEquipSale(*this);
}

void SlotData::RepairSingle(SaleGrid grid) {
    SaleCellScreen* screen = SaleCellScreen::instance.get();
    if (!loot || !loot->config || !screen) return;
    const ItemDataRef& definition = loot->config;

    // The owned record the cell shows: the cell of the inventory grid holds a copy of its stack.
    int* owned = nullptr;
    if (grid == SaleGrid::Inventory) {
        if (ItemList* main = screen->LiveMainInventory())
            for (const auto& stack : *main)
                if (stack && stack->config == definition && stack->durability == loot->durability) {
                    owned = &stack->durability;
                    break;
                }
    } else if (auto* equipment = screen->LiveEquipment()) {
        for (const auto& slot : *equipment)
            if (slot && slot->item == definition && slot->durability == loot->durability) {
                owned = &slot->durability;
                break;
            }
    }

    CoinPrice price;
    if (owned) {
        const std::optional<CoinPrice> due = SingleRepairPrice(*definition, *owned);
        if (!due) return;
        price = *due;
    }
    if (!screen->PayRepairPrice(price)) return;
    if (owned) {
        *owned = definition->durability;
        // The lookup above matches on the cell's durability, so the cell's item has to change
        // together with the record.
        loot->durability = definition->durability;
    }
    if (grid == SaleGrid::Inventory) screen->ShowRepairNotice(price);
    screen->RedrawSaleView();
}
