/*
 * Takes items into the local player's possessions and answers beforehand whether one fits.
 * AddNewLoot sends coins to the wallet reached through the intake screen and the rest to one of
 * two lists, filling stacks before it appends an entry. CanAdd predicts that outcome against the
 * selected character's cell counts. Both choose the list by the same storage test and match stacks
 * by `config`, so a change to one must be mirrored in the other. AddNewLoot does not ask CanAdd
 * itself.
 */
#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "shell/PlayersLanguage.h"
#include "state/ItemData.h"
#include "state/ItemName.h"
#include "world/player/ItemIntakeScreen.h"
#include "world/player/LocalPlayerData.h"
#include "world/player/PlayerSession.h"

namespace {

// The result indexes the wallet vector, so these numbers must follow the order of its coins; -1
// marks a tag that has no entry there.
int WalletIndex(ItemTagEquip coin) {
    switch (coin) {
        case ItemTagEquip::BronzeCoin: return 0;
        case ItemTagEquip::SilverCoin: return 1;
        case ItemTagEquip::GoldCoin: return 2;
        case ItemTagEquip::Rubies: return 3;
        default: return -1;
    }
}

// Saturates at the int limits, where a plain cast would wrap.
int Clamped(std::int64_t n) {
    return static_cast<int>(std::clamp<std::int64_t>(n, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Reads `loot.count`, so it has to run before the top-up reduces it, and `*loot.config`, so the
// caller tests that first.
void ShowNotice(const Item& loot) {
    ItemIntakeScreen* screen = ItemIntakeScreen::instance.get();
    if (!screen) return;
    const Language language = PlayersLanguage();
    std::string text = std::to_string(loot.count);
    text.insert(text.begin(), '+');
    text.append(" ").append(ItemName(*loot.config, language));
    screen->ShowIntakeNotice(text);
}

}  // namespace

void LocalPlayerData::AddNewLoot(Item& loot, bool show) {
    // An unknown id has nothing to take; a count below 1 (a damaged list text) would eat into the
    // stacks or the wallet it tops up.
    if (!loot.config || loot.count <= 0) return;
    const ItemDataRef& definition = loot.config;
    if (show) ShowNotice(loot);

    if (definition->typeItem == ItemType::Coin) {
        ItemIntakeScreen* screen = ItemIntakeScreen::instance.get();
        const int index = WalletIndex(definition->typeSlot);
        if (!screen || index < 0) return;
        std::vector<Coin>& wallet = screen->Wallet();
        if (static_cast<size_t>(index) < wallet.size()) wallet[index].AddCount(loot.count);
        return;
    }

    // `Universal` items have no inventory of their own and live with the main items.
    const std::shared_ptr<ItemList>& list =
        definition->backpackStorage == Backpack::Resource ? inventoryResource : inventoryMain;
    if (!list) return;

    if (!list->empty() && definition->stack != 1) {
        const int stack = definition->stack;
        for (const auto& entry : *list) {
            if (!entry || entry->config != definition || entry->count >= stack) continue;
            // Summed in 64 bits, as two int counts can exceed int. With a stack of 20, an entry of
            // 15 and 8 coming in, the sum 23 fills the entry and leaves 3 for the next one.
            const std::int64_t sum = std::int64_t{entry->count} + loot.count;
            if (sum < stack) {
                entry->count = static_cast<int>(sum);
                loot.count = 0;
                return;
            }
            entry->count = stack;
            loot.count = Clamped(sum - stack);
            if (loot.count == 0) return;
        }
    }
    list->push_back(std::make_shared<Item>(definition, loot.count, loot.durability));
}

bool LocalPlayerData::CanAdd(const Item& item) const {
    if (!item.config) return false;  // nothing could be stored
    const ItemData& definition = *item.config;
    if (definition.backpackStorage == Backpack::Universal) return true;

    PlayerSession* session = PlayerSession::instance.get();
    const CustomComponents::Character* character = session ? session->SelectedCharacter().get() : nullptr;
    if (!character) return false;
    // The lists intake fills: a screen's redraw may have replaced the live lists before the game
    // tick points the character's own at them again.
    const bool resource = definition.backpackStorage == Backpack::Resource;
    const ItemList* list = (resource ? inventoryResource : inventoryMain).get();
    const int cells = resource ? character->inventoryResourceCount : character->inventoryMainCount;
    const std::int64_t held = list ? static_cast<std::int64_t>(list->size()) : 0;

    if (held < cells) return true;
    if (held > cells || definition.stack == 1) return false;

    // The inventory is exactly full here, so only free room in stacks counts: 8 items against
    // stacks of 20 holding 15 and 17 go from 8 to 3 to 0 and fit.
    std::int64_t rest = item.count;
    if (rest <= 0) return true;
    if (!list) return false;
    for (const auto& entry : *list) {
        if (!entry || entry->config != item.config || entry->count >= definition.stack) continue;
        rest -= std::int64_t{definition.stack} - entry->count;
        if (rest <= 0) return true;
    }
    return false;
}
