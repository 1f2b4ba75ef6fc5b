/*
 * Keeps the played character's buffs and quick-use items in step with the screen and the live
 * inventory. UpdateBuffs is a step of the one-second tick: durations and cool-downs fall by 1 per
 * call, so calling it more often makes them run out faster. RefreshMyInventory rebuilds the
 * character's lists from the live slots, then fills the quick-use buttons from the new consumable
 * list. Both do nothing without a selected character, and both write the buttons through
 * PutOnCell, where a null definition with count 0 empties a cell.
 */
#include <memory>
#include <string>

#include "economy/shop/ManagerMarket.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "itemcells/SlotData.h"
#include "state/AssetLookup.h"
#include "state/BuffData.h"
#include "state/BuffLabel.h"
#include "state/ItemData.h"
#include "state/NewBuff.h"
#include "gamestate/ManagerData.h"
#include "ui/BuffInformation.h"
#include "ui/ManagerCanvas.h"
#include "world/player/LocalPlayerData.h"

namespace {

constexpr float kBonusBuffTime = 2;

// Puts the item on a cell, changing its own stack (a quick-use cell's stack is its own copy).
void PutOnCell(SlotData& cell, ItemDataRef definition, int count) {
    if (!cell.loot) cell.loot = std::make_shared<Item>();
    cell.loot->config = std::move(definition);
    cell.loot->count = count;
}

SlotData* CellOf(const engine::Ref<engine::GameObject>& object) {
    engine::GameObject* cell = object.get();
    return cell ? cell->GetComponent<SlotData>() : nullptr;
}


}  // namespace

void ManagerData::UpdateBuffs() {
    if (!selectedCharacter) return;
    auto& buffs = selectedCharacter->activeBuffs;
    const BuffData* noAds = noAdsBuff.get();

    if (noAds) {
        bool held = false;
        for (const auto& buff : buffs) held = held || (buff && buff->id == noAds->id);
        if (!held) {
            auto buff = NewBuff(noAdsBuff, noAds->maxDuratation);
            // The icon is made before the push, because the move leaves `buff` null.
            if (ManagerCanvas* canvas = ManagerCanvas::instance.get())
                canvas->ShowBuffIcon(*buff, std::string(GameStateTexts::kBuffVip));
            buffs.push_back(std::move(buff));
        }
    }

    ManagerMarket* market = ManagerMarket::instance.get();
    const BuffData* duration = market ? market->buffDuratation.get() : nullptr;
    for (const auto& buff : buffs) {
        if (!buff) continue;
        const bool isNoAds = noAds && buff->id == noAds->id;
        engine::GameObject* icon = buff->gObject.get();
        if (isNoAds) {
            // Refilled before the countdown below, so this buff stays within one step of its full
            // duration and does not wear away.
            buff->duratation = noAds->maxDuratation;
            if (icon) icon->SetActive(true);
        }
        // A buff counts down only while its icon is shown; one without an icon waits for it.
        if (!icon || !icon->activeSelf()) continue;
        // Tested before the subtraction: at 2 left the bonus is on and the duration becomes 1; on
        // the next call 1 is not above 1, so the bonus goes to 0.
        if (duration && buff->id == duration->id && account)
            account->bonusBuffTime = buff->duratation > 1 ? kBonusBuffTime : 0;
        buff->duratation -= 1;
        const std::optional<std::string> label = BuffLabel(buff->duratation, buff->count, isNoAds);
        if (!label) {
            icon->SetActive(false);  // run out: it stays in the list
            buff->duratation = 0;
            continue;
        }
        if (auto* info = icon->GetComponent<BuffInformation>()) info->SetLabel(*label);
    }

    if (ManagerCanvas* canvas = ManagerCanvas::instance.get())
        for (const auto& button : canvas->buttonsConsumableActive)
            if (SlotData* cell = CellOf(button); cell && cell->coldown > 0) cell->coldown -= 1;

    if (LocalPlayerData* live = LocalPlayerData::instance.get()) {
        for (const auto& entry : live->inventorySupport) {
            // An emptied entry stays in the list, so the entries after it keep their positions.
            if (!entry || entry->count > 0) continue;
            if (SlotData* cell = CellOf(entry->slot)) PutOnCell(*cell, nullptr, 0);
            entry->item.reset();
            entry->count = 0;
        }
    }
}

void ManagerData::RefreshMyInventory() {
    LocalPlayerData* live = LocalPlayerData::instance.get();
    if (!selectedCharacter || !live) return;

    auto equipment = std::make_shared<ItemList>();
    for (const auto& slot : live->inventoryEquipment)
        if (slot && slot->item) equipment->push_back(std::make_shared<Item>(slot->item, 1, slot->durability));
    // Empty slots are skipped, so the list is packed: slots holding A, nothing and B give A, B,
    // which land on buttons 0 and 1.
    auto consumables = std::make_shared<ItemList>();
    for (const auto& slot : live->inventorySupport)
        if (slot && slot->item) consumables->push_back(std::make_shared<Item>(slot->item, slot->count));

    selectedCharacter->inventoryEquip = equipment;
    selectedCharacter->inventoryConsumable = consumables;
    // From here on the character and the live inventories share these two lists.
    if (live->inventoryMain) selectedCharacter->inventoryMain = live->inventoryMain;
    // A null live list leaves the character's own list in place.
    if (live->inventoryResource) selectedCharacter->inventoryResource = live->inventoryResource;

    ManagerCanvas* canvas = ManagerCanvas::instance.get();
    if (!canvas) return;
    const auto& buttons = canvas->buttonsConsumableActive;
    for (size_t k = 0; k < buttons.size(); ++k) {
        SlotData* cell = CellOf(buttons[k]);
        if (!cell) continue;
        engine::Image* image = cell->GetComponent<engine::Image>();
        // The plain cell picture goes on first; a filled button replaces it below, an empty one
        // keeps it.
        if (image) image->sprite = cell->filledCellLoot;
        if (k < consumables->size()) {
            // The list holds only items made above from slots with a definition, which is why
            // neither pointer is checked here.
            const Item& item = *(*consumables)[k];
            PutOnCell(*cell, item.config, item.count);
            if (image) image->sprite = SpriteNamed(item.config->prefabItemIcon2D);
        } else {
            // An empty button holds no item, so it cannot be used.
            PutOnCell(*cell, nullptr, 0);
        }
    }
}
