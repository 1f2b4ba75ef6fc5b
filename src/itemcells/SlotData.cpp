/*
 * Hands a loot cell's item to the player and empties the cell. TakeLoot checks with the detector,
 * gives the item over and then calls ClearSlot, which passes the cell's pointer to RemoveLoot
 * before resetting it.
 */
#include "itemcells/SlotData.h"

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "state/ItemData.h"

namespace {

// Null when the cell has too few children, so a cell without a mark or count label is cleared
// without them.
engine::GameObject* Child(const engine::GameObject& cell, int index) {
    const engine::Transform* t = cell.transform();
    return index < t->childCount() ? t->GetChild(index)->gameObject() : nullptr;
}

}  // namespace

void SlotData::TakeLoot() {
    LootCellDetector* host = detector.get();
    if (!host || !loot || !host->HoldsLoot(loot)) return;
    const bool coin = loot->config && loot->config->typeItem == ItemType::Coin;
    if (!coin) {
        if (taked) return;
        if (!host->CanAdd(*loot)) {
            host->ShowNoRoom();
            return;
        }
    }
    host->AddNewLoot(*loot);
    // Must come before ClearSlot, which resets loot and would leave nothing to dereference here.
    host->PlayTakeSound(*loot, !coin);
    ClearSlot();
}

void SlotData::ClearSlot() {
    LootCellDetector* host = detector.get();
    if (taked || !host || !host->HasContainer()) return;
    host->RemoveLoot(loot);
    taked = true;
    loot.reset();
    if (auto* image = GetComponent<engine::Image>()) image->sprite = host->EmptyLootCell();
    if (engine::GameObject* mark = Child(*gameObject(), 0)) mark->SetActive(false);
    if (engine::GameObject* count = Child(*gameObject(), 1))
        if (auto* text = count->GetComponentInChildren<engine::Text>(true)) text->text.clear();
    host->CheckLootData();
    host->RedrawInventory();
}
