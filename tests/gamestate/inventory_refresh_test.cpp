/*
 * Checks how RefreshMyInventory turns the live slots into the character's lists and the quick-use
 * buttons. A test writes items into live(), calls the refresh, then reads character() or the
 * button cells on the canvas. The main and resource lists are expected to be the same objects on
 * both sides, while equipment and consumables are rebuilt from the occupied slots. The world is
 * entered in SetUp, before a test body touches any of these.
 */
#include "GameSceneFixture.h"
#include "engine/ui/Image.h"
#include "itemcells/SlotData.h"
#include "state/ItemData.h"

class InventoryRefreshTest : public TickTest {
protected:
    void SetUp() override { EnterWorld(); }

    SlotData& Button(size_t k) const { return *canvas().buttonsConsumableActive.at(k)->GetComponent<SlotData>(); }
    // An image without a sprite gives an empty string, so a comparison with "cell_empty" fails
    // cleanly instead of dereferencing null.
    std::string ButtonSprite(size_t k) const {
        auto* image = canvas().buttonsConsumableActive.at(k)->GetComponent<engine::Image>();
        return image->sprite ? image->sprite->name : "";
    }
    void Fill(size_t slot, int id, int count) {
        live().inventorySupport.at(slot)->item = Item(id);
        live().inventorySupport.at(slot)->count = count;
    }
};

TEST_F(InventoryRefreshTest, TheCharacterSharesTheLiveMainAndResourceLists) {
    auto copy = std::make_shared<ItemList>();  // as an inventory screen redraw leaves it
    copy->push_back(std::make_shared<::Item>(Item(201), 3));
    live().inventoryMain = copy;
    data().RefreshMyInventory();
    EXPECT_EQ(character().inventoryMain, copy);
    // Pushing after the refresh tells a shared list from an equal copy: a copy would still hold
    // one item here, not two.
    live().inventoryMain->push_back(std::make_shared<::Item>(Item(202), 1));
    EXPECT_EQ(character().inventoryMain->size(), 2u) << "a change to either is a change to both";
    EXPECT_EQ(character().inventoryResource, live().inventoryResource);
}

TEST_F(InventoryRefreshTest, RebuildsEquipmentAndConsumablesFromTheLiveSlots) {
    live().inventoryEquipment.at(0)->item = Item(101);
    live().inventoryEquipment.at(0)->durability = 37;
    // Slot 1 stays empty, so the item of slot 2 has to appear at index 1 of the compacted list.
    live().inventoryEquipment.at(2)->item = Item(103);
    live().inventoryEquipment.at(2)->durability = 120;
    Fill(1, 301, 4);
    data().RefreshMyInventory();

    const ItemList& equip = *character().inventoryEquip;
    ASSERT_EQ(equip.size(), 2u) << "empty slots are left out";
    EXPECT_EQ(equip[0]->config, Item(101));
    EXPECT_EQ(equip[0]->durability, 37);
    // No count was set on the equipment slot; the rebuilt item is expected to count as one.
    EXPECT_EQ(equip[0]->count, 1);
    EXPECT_EQ(equip[1]->config, Item(103));
    const ItemList& consumables = *character().inventoryConsumable;
    ASSERT_EQ(consumables.size(), 1u);
    EXPECT_EQ(consumables[0]->count, 4);
}

TEST_F(InventoryRefreshTest, FillsTheQuickUseButtonsInOrder) {
    Fill(0, 301, 2);
    Fill(1, 302, 5);
    Fill(2, 401, 20);
    data().RefreshMyInventory();
    const int ids[] = {301, 302, 401};
    for (size_t k = 0; k < 3; ++k) {
        ASSERT_TRUE(Button(k).loot);
        EXPECT_EQ(Button(k).loot->config, Item(ids[k]));
        EXPECT_EQ(ButtonSprite(k), Item(ids[k])->prefabItemIcon2D);
    }
    EXPECT_EQ(Button(2).loot->count, 20);
    EXPECT_EQ(ButtonSprite(3), "cell_empty");
}

TEST_F(InventoryRefreshTest, AnEmptySlotBetweenTwoMovesTheSecondUp) {
    Fill(0, 301, 2);
    Fill(2, 302, 5);
    data().RefreshMyInventory();
    EXPECT_EQ(Button(0).loot->config, Item(301));
    EXPECT_EQ(Button(1).loot->config, Item(302));
    EXPECT_EQ(ButtonSprite(2), "cell_empty");
}

TEST_F(InventoryRefreshTest, AButtonLeftWithoutAConsumableHoldsNoItem) {
    Fill(0, 301, 2);
    Fill(1, 302, 5);
    data().RefreshMyInventory();
    // The first refresh has already put 302 on button 1, so the second one must clear old
    // contents, not merely skip an empty slot.
    live().inventorySupport.at(1)->item.reset();  // the potion was taken off its quick slot
    live().inventorySupport.at(1)->count = 0;
    data().RefreshMyInventory();
    EXPECT_EQ(ButtonSprite(1), "cell_empty");
    // The loot object itself stays; emptiness shows in its null config and zero count.
    ASSERT_TRUE(Button(1).loot);
    EXPECT_FALSE(Button(1).loot->config) << "an empty-looking button must not give free uses";
    EXPECT_EQ(Button(1).loot->count, 0);
}
