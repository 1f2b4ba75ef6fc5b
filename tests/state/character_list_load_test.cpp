/*
 * Gives ReadCharacterLists one text per list of a character, some of them broken, and checks that
 * a fault stops its own list and no other. The returned names tell which lists stopped, here in
 * the order of the texts. The character then shows that entries read before a fault stay and that
 * lists after it are still filled.
 */
#include <gtest/gtest.h>

#include "StateTestSupport.h"
#include "state/CharacterListLoad.h"

using CustomComponents::Character;

TEST(CharacterListLoad, AFailingListKeepsWhatItReadAndTheOthersStillLoad) {
    auto sword = MakeItemData(101, 50);
    auto bread = MakeBuffData(10);
    DefinitionLists lists{{sword}, {bread}};
    Character c("Ann");
    // The second inventoryMain entry has x for a number, so the good third entry is not read
    // either. In achivementDone, two is no number, which leaves only the 1.
    const ListText texts[] = {
        {"inventoryMain", "101:50:1,101:x:1,101:50:2,"},
        {"inventoryMail", "101:50:1:daily,"},
        {"workers", "101~1~7~1:2:3~4.0!"},
        {"buffsActive", "10:30,"},
        {"questsCompleted", "100,"},
        {"questsActive", "101,"},
        {"progress", "Kill[15000:3]"},
        {"achivementDone", "1,two,3,"},
        {"dailyRewardDone", "1,2,"},
        {"purchase", "gold_1,"},
        {"inventoryVault", "101:50:1,"},
        {"inventoryResource", ""},
        {"inventoryEquip", "101:40:1,"},
        {"inventoryConsumable", "101:50:1,"},
        {"inventoryAttic", "101:50:1,"},
    };
    std::vector<std::string> stopped = ReadCharacterLists(c, texts, lists);

    EXPECT_EQ(stopped, (std::vector<std::string>{"inventoryMain", "achivementDone", "inventoryAttic"}));
    EXPECT_EQ(c.inventoryMain->size(), 1u);  // what came before the bad field
    EXPECT_EQ(c.achivementDone, (std::vector<int>{1}));
    EXPECT_EQ(c.inventoryMail->size(), 1u);
    EXPECT_EQ(c.workers.size(), 1u);
    EXPECT_EQ(c.activeBuffs.size(), 1u);
    EXPECT_EQ(c.completedQuests, (std::vector<std::string>{"100"}));
    EXPECT_EQ(c.activeQuests, (std::vector<std::string>{"101"}));
    EXPECT_EQ(c.progress.size(), 1u);
    EXPECT_EQ(c.dailyRewardDone, (std::vector<int>{1, 2}));
    EXPECT_EQ(c.purchase, (std::vector<std::string>{"gold_1"}));
    EXPECT_EQ(c.inventoryVault->size(), 1u);
    EXPECT_EQ(c.inventoryEquip->size(), 1u);
    EXPECT_EQ(c.inventoryConsumable->size(), 1u);
}
