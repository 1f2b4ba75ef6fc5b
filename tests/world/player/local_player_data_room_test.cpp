/*
 * Checks whether an inventory has room for an item by asking CanAdd on the live character. The
 * fixture limits both inventories to 5 cells, Fill puts entries straight into the live main list,
 * and each test then compares the answer with what the free cells and part-filled stacks allow.
 * The table covers the main inventory below, at and above its limit; the single tests cover which
 * list is read and which stacks count as the same item.
 */
#include <memory>
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "state/ItemData.h"

namespace {

// The room test on a main inventory of 5 cells (and 5 resource cells).
class RoomTest : public TickTest {
protected:
    void SetUp() override {
        EnterWorld();
        character().inventoryMainCount = 5;
        character().inventoryResourceCount = 5;
    }

    // Copies item 301 on each call, so stack and storage change without touching the shared
    // definition. Two calls give the same id but different objects, so a test that wants matching
    // stacks must reuse one result.
    ItemDataRef Stacking(int stack, Backpack storage = Backpack::Main) const {
        auto d = std::make_shared<ItemData>(*Item(301));
        d->stack = stack;
        d->backpackStorage = storage;
        return d;
    }
    // Fills the main inventory with `counts` of `d`, then other items up to `entries` entries.
    void Fill(const ItemDataRef& d, const std::vector<int>& counts, size_t entries) const {
        for (int n : counts) live().inventoryMain->push_back(std::make_shared<::Item>(d, n));
        while (live().inventoryMain->size() < entries) live().inventoryMain->push_back(std::make_shared<::Item>(Item(101), 1));
    }
    bool CanAdd(const ItemDataRef& d, int count) const { return live().CanAdd(::Item(d, count)); }
};

struct RoomCase {
    const char* name;
    int stack;
    std::vector<int> same;  // stacks of the item in the inventory
    size_t entries;  // entries in all, of 5 cells
    int count;
    bool passes;
};

class RoomTable : public RoomTest, public ::testing::WithParamInterface<RoomCase> {};

TEST_P(RoomTable, AFullInventoryTakesOnlyWhatFitsIntoTheItemsOwnStacks) {
    const RoomCase& c = GetParam();
    const ItemDataRef potion = Stacking(c.stack);
    Fill(potion, c.same, c.entries);
    const size_t before = live().inventoryMain->size();
    // Stacks of 7 and 9 with a limit of 10 leave 3 + 1 = 4 places, so 4 passes and 5 fails. At 6
    // entries the 8 places beside a stack of 2 no longer help.
    EXPECT_EQ(CanAdd(potion, c.count), c.passes);
    EXPECT_EQ(live().inventoryMain->size(), before) << "the test changes nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RoomTable,
    ::testing::Values(RoomCase{"FourOfFiveTakesAnything", 10, {}, 4, 500, true},
                      RoomCase{"FourOfFiveTakesANonStackingItem", 1, {}, 4, 1, true},
                      RoomCase{"FullWithEightTakesTwo", 10, {8}, 5, 2, true},
                      RoomCase{"FullWithEightRefusesThree", 10, {8}, 5, 3, false},
                      RoomCase{"FullWithSevenAndNineTakesFour", 10, {7, 9}, 5, 4, true},
                      RoomCase{"FullWithSevenAndNineRefusesFive", 10, {7, 9}, 5, 5, false},
                      RoomCase{"FullStacksGiveNoRoom", 10, {10, 10}, 5, 1, false},
                      RoomCase{"FullRefusesANonStackingItem", 1, {}, 5, 1, false},
                      RoomCase{"FullTakesACountOfZero", 10, {}, 5, 0, true},
                      RoomCase{"OverfullRefusesEvenWithRoomInAStack", 10, {2}, 6, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoomTest, AStackOfAnotherDefinitionWithTheSameIdGivesNoRoom) {
    const ItemDataRef potion = Stacking(10);
    // The stack of 2 has 8 places left but points to another copy, so the refusal shows that
    // stacks match by definition object, not by id.
    Fill(Stacking(10), {2}, 5);
    EXPECT_FALSE(CanAdd(potion, 1));
}

TEST_F(RoomTest, ResourcesAreTestedAgainstTheResourceInventory) {
    const ItemDataRef wood = Item(201);
    Fill(Stacking(10), {}, 5);
    EXPECT_TRUE(CanAdd(wood, 50)) << "the full main inventory does not matter";
    for (int i = 0; i < 5; ++i) live().inventoryResource->push_back(std::make_shared<::Item>(Item(202), 50));
    EXPECT_FALSE(CanAdd(wood, 1));
    // Replacing the last entry keeps the list at 5, so the only room is in the wood stack: 45 + 5
    // = 50 still passes, 51 does not.
    live().inventoryResource->back() = std::make_shared<::Item>(wood, 45);
    EXPECT_TRUE(CanAdd(wood, 5));
    EXPECT_FALSE(CanAdd(wood, 6));
}

TEST_F(RoomTest, UniversalItemsPassAtAnyFill) {
    Fill(Stacking(10), {}, 9);
    EXPECT_TRUE(CanAdd(Stacking(1, Backpack::Universal), 3));
}

TEST_F(RoomTest, CoinsAreTestedByTheirStorageLikeAnyItem) {
    Fill(Stacking(10), {}, 5);
    EXPECT_FALSE(CanAdd(Item(3), 1)) << "a Main coin in a full main inventory";
    live().inventoryMain->pop_back();
    EXPECT_TRUE(CanAdd(Item(3), 1));
}

TEST_F(RoomTest, TheListsIntakeFillsAreTested) {
    // A redraw gave the live inventory a copy; the character's list is the old one until the tick.
    Fill(Stacking(10), {}, 4);
    live().inventoryMain = std::make_shared<ItemList>(*live().inventoryMain);
    live().inventoryMain->push_back(std::make_shared<::Item>(Item(101), 1));
    // If both pointers led to one list, the refusal below would not tell which of them is read.
    ASSERT_EQ(character().inventoryMain->size(), 4u);
    EXPECT_FALSE(CanAdd(Item(102), 1));
}

TEST_F(RoomTest, NothingPassesWithoutADefinitionOrACharacter) {
    // Asked while a character is still selected, so the missing definition alone causes the
    // refusal.
    EXPECT_FALSE(live().CanAdd(::Item(nullptr, 1)));
    data().selectedCharacter = nullptr;
    EXPECT_FALSE(CanAdd(Stacking(10), 1));
}

}  // namespace
