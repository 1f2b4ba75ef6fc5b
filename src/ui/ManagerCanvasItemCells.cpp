/*
 * Answers what the item cells ask of the canvas, fetching the state from its singleton again on
 * every call. While that singleton is absent the lookups give null or false, so a caller tests the
 * result before using it.
 */
#include "itemcells/SlotData.h"
#include "ui/ManagerCanvas.h"
#include "ui/PlayersLanguage.h"
#include "ui/MenuState.h"
#include "ui/SaleViewState.h"
#include "ui/Wallet.h"
#include "world/player/LocalPlayerData.h"

Language ManagerCanvas::WindowLanguage() const {
    return PlayersLanguage();
}

// Reads the selected character in MenuState, whereas LiveEquipment reads LocalPlayerData; the two
// are separate stores.
const ItemList* ManagerCanvas::WornItems() const {
    MenuState* state = MenuState::instance.get();
    const CustomComponents::Character* character = state ? state->SelectedCharacter().get() : nullptr;
    return character ? character->inventoryEquip.get() : nullptr;
}

bool ManagerCanvas::RepairSingleMode() const {
    SaleViewState* state = SaleViewState::instance.get();
    return state && state->FlagRepairSingle();
}

ItemList* ManagerCanvas::LiveMainInventory() {
    LocalPlayerData* live = LocalPlayerData::instance.get();
    return live && live->inventoryMain ? live->inventoryMain.get() : nullptr;
}

// The result points into LocalPlayerData itself and must not be kept beyond that object's life.
std::vector<std::shared_ptr<InventoryEquipment>>* ManagerCanvas::LiveEquipment() {
    LocalPlayerData* live = LocalPlayerData::instance.get();
    return live ? &live->inventoryEquipment : nullptr;
}

bool ManagerCanvas::PayRepairPrice(const CoinPrice& price) { return PayBreakingCoins(Coins, price); }

void ManagerCanvas::RedrawSaleView() {
    LoadInventoryMainSale();
    LoadInventoryEquipmentSale();
    LoadMyCoins();
}
