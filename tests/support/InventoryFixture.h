#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "GameSceneFixture.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "itemcells/SlotData.h"
#include "state/ItemData.h"
#include "ui/ButtonLabel.h"
#include "ui/TextLifeTime.h"

// A character in the world with 5 main and 5 resource cells, no items, and the inventory and vault
// screens of the game scene shown to draw them on.
class InventoryTest : public TickTest {
protected:
    InventoryTest() {
        EnterWorld();
        character().inventoryMainCount = 5;
        character().inventoryResourceCount = 5;
        character().vaultCount = 6;
        // Their cells take taps while the screens show.
        canvas().moduleInventory->SetActive(true);
        canvas().moduleInventoryVault->SetActive(true);
    }

    // A stack of the default pack's item `id`.
    std::shared_ptr<::Item> Stack(int id, int count, int durability) const {
        return std::make_shared<::Item>(Item(id), count, durability);
    }
    std::shared_ptr<::Item> Stack(int id, int count = 1) const { return std::make_shared<::Item>(Item(id), count); }

    void SetMain(const ItemList& stacks) const { *live().inventoryMain = stacks; }
    void SetResource(const ItemList& stacks) const { *live().inventoryResource = stacks; }
    // `n` stacks of the non-stacking rusty sword.
    ItemList Swords(int n) const {
        ItemList swords;
        for (int i = 0; i < n; ++i) swords.push_back(Stack(101));
        return swords;
    }

    static SlotData& CellAt(const std::vector<engine::Ref<engine::GameObject>>& cells, size_t i) {
        return *cells.at(i)->GetComponent<SlotData>();
    }
    SlotData& GridCell(size_t i) const { return CellAt(canvas().cellsInventory, i); }
    SlotData& SlotCell(const engine::Ref<engine::GameObject>& slot) const { return *slot->GetComponent<SlotData>(); }
    static std::string LabelOf(const SlotData& cell) {
        const engine::Text* label = ButtonLabel(cell.gameObject());
        return label ? label->text : "<no label>";
    }
    // A tap on the cell, as the player's.
    static void TapCell(const SlotData& cell) {
        auto* button = cell.gameObject()->GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr) << cell.gameObject()->name << " takes no taps";
        EXPECT_TRUE(button->Click());
    }

    // The entries of the equipment slots of `kind`, in list order.
    std::vector<InventoryEquipment*> EquipmentOf(ItemTagEquip kind) const {
        std::vector<InventoryEquipment*> entries;
        for (const auto& entry : live().inventoryEquipment)
            if (entry && entry->slot->GetComponent<SlotData>()->type == kind) entries.push_back(entry.get());
        return entries;
    }
    // One more equipment slot of `kind` after the scene's, with its own cell.
    InventoryEquipment& AddEquipmentSlot(ItemTagEquip kind) const {
        engine::GameObject* cell = scene->CreateObject("extraSlot" + std::to_string(live().inventoryEquipment.size()));
        cell->AddComponent<SlotData>()->type = kind;
        live().inventoryEquipment.push_back(std::make_shared<InventoryEquipment>(cell, nullptr));
        return *live().inventoryEquipment.back();
    }

    // The scene's ring slot and one more, wearing rings worn down to these durabilities.
    std::pair<InventoryEquipment*, InventoryEquipment*> WearTwoRings(int first, int second) const {
        InventoryEquipment* one = EquipmentOf(ItemTagEquip::EqRing).at(0);
        InventoryEquipment* two = &AddEquipmentSlot(ItemTagEquip::EqRing);
        one->item = two->item = Item(111);
        one->durability = first;
        two->durability = second;
        return {one, two};
    }

    // Counts of the main inventory's stacks of item `id`, in order.
    std::vector<int> CountsOf(const ItemList& list, int id) const {
        std::vector<int> counts;
        for (const auto& stack : list)
            if (stack && stack->config == Item(id)) counts.push_back(stack->count);
        return counts;
    }

    std::vector<std::string> NoticeTexts() const {
        std::vector<std::string> texts;
        engine::Transform* layer = canvas().parentItemBuyText.get();
        for (int i = 0; i < layer->childCount(); ++i)
            if (auto* notice = layer->GetChild(i)->gameObject()->GetComponent<TextLifeTime>())
                texts.push_back(notice->text ? notice->text->text : "");
        return texts;
    }
};
