/*
 * Takes items out of an open bag through its loot cells. Open builds a bag, makes it the
 * detector's target and shows it; TakeLoot on a cell then sends coins to the wallet and other
 * items to the inventory of their kind, plays a sound, clears the cell and removes the entry from
 * the bag's DropList. The cell depends on the detector still holding that bag, and emptying the
 * bag destroys it.
 */
#include <memory>
#include <string>
#include <vector>

#include "InteractionFixture.h"
#include "SoundPlays.h"
#include "engine/assets/AssetRegistry.h"
#include "shell/ManagerSound.h"
#include "state/ItemData.h"

namespace {

// A bag shown in the loot window, with a main inventory of 5 cells.
class LootCellTest : public InteractionTest {
protected:
    void SetUp() override {
        InteractionTest::SetUp();
        character().inventoryMainCount = 5;
        character().inventoryResourceCount = 5;
    }

    LootData& Open(const ItemList& items) {
        LootData& bag = Container("Loot", items);
        // The target has to be set first, because TakeLoot on the detector opens the bag it
        // currently holds.
        detector().interactiveTarget = bag.gameObject();
        detector().TakeLoot();
        return bag;
    }
    // Adds separate entries up to the wanted number, so FillMain(5) leaves no free cell in the
    // inventory of 5.
    void FillMain(size_t entries) const {
        while (live().inventoryMain->size() < entries) live().inventoryMain->push_back(Stack(101, 1));
    }
    size_t Plays(const std::string& clip) const {
        return PlaysOf(engine::AssetRegistry::Default().audioClips.Find(clip));
    }
};

TEST_F(LootCellTest, CoinsGoToTheWalletWithTheirSoundAndTheCellEmpties) {
    FillMain(5);
    const int bronze = canvas().Coins[0].Count;
    // The second stack keeps the bag from running empty, which would destroy it and leave `bag`
    // dangling for the checks below.
    LootData& bag = Open({Stack(1, 12), Stack(205, 1)});
    Cell(0).TakeLoot();
    EXPECT_EQ(canvas().Coins[0].Count, bronze + 12) << "a full inventory does not stop coins";
    EXPECT_EQ(Notices(), (std::vector<std::string>{"+12 Bronze coin"}));
    EXPECT_EQ(Plays("sound_take_item"), 1u);
    EXPECT_TRUE(Cell(0).taked);
    EXPECT_FALSE(Cell(0).loot);
    EXPECT_FALSE(MarkShown(0));
    EXPECT_EQ(CountText(0), "");
    EXPECT_EQ(Cell(0).GetComponent<engine::Image>()->sprite, canvas().emptyCellLoot);
    ASSERT_EQ(bag.DropList->size(), 1u);
    EXPECT_EQ(bag.DropList->front()->config->id, 205);
}

TEST_F(LootCellTest, AnItemThatFitsGoesIntoItsInventoryAndOneWithoutATakeSoundPlaysThePlainOne) {
    // A definition of its own, so clearing the sound does not touch the shared item 301.
    auto quiet = std::make_shared<ItemData>(*Item(301));
    quiet->takeSound.clear();
    LootData& bag = Open({Stack(205, 3), std::make_shared<::Item>(quiet, 2), Stack(301, 1)});
    Cell(0).TakeLoot();
    Cell(1).TakeLoot();
    ASSERT_EQ(live().inventoryResource->size(), 1u);
    EXPECT_EQ(live().inventoryResource->front()->count, 3);
    ASSERT_EQ(live().inventoryMain->size(), 1u);
    EXPECT_EQ(live().inventoryMain->front()->config, quiet);
    EXPECT_EQ(Plays("sound_take_item"), 1u);
    // The two counts together show that each take played exactly one sound.
    EXPECT_EQ(PlaysOf(ManagerSound::instance->zeroSound), 1u);
    EXPECT_EQ(bag.DropList->size(), 1u);
}

TEST_F(LootCellTest, AnItemThatDoesNotFitShowsTheNoticeAndChangesNothing) {
    FillMain(5);
    LootData& bag = Open({Stack(301, 2), Stack(205, 1)});
    // Kept to prove that the cell still holds the same stack, not an equal one.
    const std::shared_ptr<::Item> potion = Cell(0).loot;
    Cell(0).TakeLoot();
    EXPECT_EQ(Notices(), (std::vector<std::string>{"Insufficient inventory space"}));
    EXPECT_EQ(Cell(0).loot, potion);
    EXPECT_FALSE(Cell(0).taked);
    EXPECT_EQ(CountText(0), "2  ");
    EXPECT_EQ(bag.DropList->size(), 2u);
    EXPECT_EQ(live().inventoryMain->size(), 5u);
    EXPECT_EQ(Plays("sound_take_item"), 0u);
    EXPECT_EQ(PlaysOf(ManagerSound::instance->zeroSound), 0u);

    // The notice is worded at the moment of the refusal, so the next one follows the new language.
    SetLanguage(Language::ru);
    Cell(0).TakeLoot();
    EXPECT_EQ(Notices().back(), "Недостаточно места в инвентаре");
}

TEST_F(LootCellTest, TakingTheLastItemClosesTheWindowAndRemovesTheBag) {
    LootData& bag = Open({Stack(205, 1)});
    // A Ref turns false once its object is destroyed, so it can still be asked after `bag` has
    // become invalid.
    const engine::Ref<engine::GameObject> watched(bag.gameObject());
    ASSERT_TRUE(LootWindowShown());
    Cell(0).TakeLoot();
    EXPECT_FALSE(LootWindowShown());
    EXPECT_FALSE(detector().interactiveTarget);
    EXPECT_FALSE(watched);
    EXPECT_EQ(live().inventoryResource->size(), 1u);
}

TEST_F(LootCellTest, AClearedCellIsClearedOnceAndATappedTakenCellTakesNothing) {
    LootData& bag = Open({Stack(205, 1), Stack(206, 1), Stack(204, 1)});
    Cell(0).ClearSlot();
    Cell(0).ClearSlot();
    // From 3 entries to 2 and not to 1: the second call must not remove another entry.
    EXPECT_EQ(bag.DropList->size(), 2u);
    EXPECT_TRUE(live().inventoryResource->empty()) << "clearing alone takes nothing in";
    Cell(0).TakeLoot();
    EXPECT_TRUE(live().inventoryResource->empty());
}

TEST_F(LootCellTest, ACellOfABagNoLongerHeldTakesNothing) {
    const int bronze = canvas().Coins[0].Count;
    LootData& bag = Open({Stack(1, 30), Stack(205, 2)});
    // The bag's button ran out meanwhile, or another button took the detector.
    detector().interactiveTarget = Tagged("giver", "QuestNPC");
    // Both cells still hold their stacks, but the bag is no longer the detector's target. Coins
    // and items are checked alike, since they take different paths.
    Cell(0).TakeLoot();
    Cell(1).TakeLoot();
    EXPECT_EQ(canvas().Coins[0].Count, bronze);
    EXPECT_TRUE(live().inventoryResource->empty());
    EXPECT_EQ(bag.DropList->size(), 2u);

    // From here on `bag` refers to a destroyed object, so only the wallet is read.
    engine::Destroy(bag.gameObject());
    Cell(0).TakeLoot();
    EXPECT_EQ(canvas().Coins[0].Count, bronze) << "the coins of a bag that is gone are not taken again and again";
}

}  // namespace
