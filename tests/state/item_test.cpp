/*
 * Checks how an Item is built from text or from a definition, and how its count changes. FromText
 * returns a status together with the item, and the item is null on failure, so the tests assert
 * the status before they look into the item. The fixture's definitions include a repeated id to
 * show which one wins.
 */
#include <gtest/gtest.h>

#include <climits>

#include "StateTestSupport.h"
#include "state/Item.h"

class ItemTest : public ::testing::Test {
protected:
    std::shared_ptr<ItemData> first5 = MakeItemData(5, 10);
    std::shared_ptr<ItemData> other = MakeItemData(8, 120);
    // Shares id 5 with first5 but has durability 20, so the tests can tell which of the two was
    // chosen.
    std::shared_ptr<ItemData> second5 = MakeItemData(5, 20);
    // Must be declared after the three definitions, because members are initialised in declaration
    // order. second5 stands last on purpose.
    DefinitionLists lists{{first5, other, second5}, {}};
};

TEST_F(ItemTest, FromTextTakesTheLastDefinitionWithTheId) {
    ItemFromText built = Item::FromText("5", "3", lists);
    ASSERT_TRUE(built.status.ok());
    EXPECT_EQ(built.item->config, second5);
    EXPECT_EQ(built.item->count, 3);
    EXPECT_EQ(built.item->durability, 0);  // two-text form leaves it at 0

    ItemFromText withDurability = Item::FromText("5", "3", "17", lists);
    ASSERT_TRUE(withDurability.status.ok());
    EXPECT_EQ(withDurability.item->config, second5);
    EXPECT_EQ(withDurability.item->durability, 17);
}

TEST_F(ItemTest, FromTextComparesIdsAsIntegers) {
    // " 008" reads as 8 and matches; a comparison of the texts would not.
    ItemFromText built = Item::FromText(" 008", "1", "0", lists);
    ASSERT_TRUE(built.status.ok());
    EXPECT_EQ(built.item->config, other);
}

TEST_F(ItemTest, UnknownIdGivesNoDefinitionCountZeroDurabilityZero) {
    ItemFromText built = Item::FromText("42", "7", "55", lists);
    // An unknown id is not an error: the item comes back with defaults and the given "7" and "55"
    // are dropped.
    ASSERT_TRUE(built.status.ok());
    EXPECT_EQ(built.item->config, nullptr);
    EXPECT_EQ(built.item->count, 0);
    EXPECT_EQ(built.item->durability, 0);
    EXPECT_EQ(built.item->mailType, MailType::purchase);
    EXPECT_EQ(built.item->mailId, 0);
    EXPECT_FALSE(built.item->name.has_value());
}

TEST_F(ItemTest, FromTextFailsOnlyWhereANumberIsRead) {
    // The id is read once there are definitions; count and durability only on a match.
    EXPECT_FALSE(Item::FromText("x5", "1", lists).status.ok());
    // With no definitions there is nothing to compare with, so the bad id is never read.
    EXPECT_TRUE(Item::FromText("x5", "1", DefinitionLists{}).status.ok());
    EXPECT_TRUE(Item::FromText("42", "many", "none", lists).status.ok());
    ItemFromText badCount = Item::FromText("5", "many", lists);
    EXPECT_FALSE(badCount.status.ok());
    EXPECT_EQ(badCount.status.field(), "many");
    EXPECT_EQ(badCount.item, nullptr);
    EXPECT_FALSE(Item::FromText("5", "1", "", lists).status.ok());
}

TEST_F(ItemTest, FromTextUsesTheGameListsByDefault) {
    DefinitionLists saved = DefinitionLists::Current();
    DefinitionLists::Current() = lists;
    ItemFromText built = Item::FromText("8", "2");
    // Current() gives access to the shared lists, so they are restored before the first assertion;
    // an ASSERT that fails leaves the test at once and would pass the changed lists on to later
    // tests.
    DefinitionLists::Current() = saved;
    ASSERT_TRUE(built.status.ok());
    EXPECT_EQ(built.item->config, other);
}

TEST_F(ItemTest, DefinitionConstructorsSetDurability) {
    EXPECT_EQ(Item(other, 1).durability, 120);
    Item worn(other, 1, 30);
    EXPECT_EQ(worn.durability, 30);
    EXPECT_EQ(worn.config, other);
    // An absent definition (never passed by the game) gives durability 0 instead of failing.
    EXPECT_EQ(Item(nullptr, 2).durability, 0);
}

TEST_F(ItemTest, AddCountReturnsTheNewCountAndClampsAtTheIntRange) {
    Item stack(other, 2);
    // 2 - 3 gives -1: the count is not held at zero.
    EXPECT_EQ(stack.AddCount(-3), -1);
    EXPECT_EQ(stack.count, -1);
    Item full(other, INT_MAX - 1);
    // The plain sum would pass INT_MAX by 9, which is undefined for a signed int.
    EXPECT_EQ(full.AddCount(10), INT_MAX);
}
