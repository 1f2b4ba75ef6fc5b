/*
 * Checks where AddNewLoot() puts an incoming item: on top of existing stacks, in a new entry, in
 * the resource inventory or in the coin wallet, and which notice it shows. The item is passed by
 * reference and its count is lowered as stacks fill up, so tests look at the item as well as at
 * the lists. Definitions are compared as objects, so a test that expects stacking has to use one
 * definition throughout.
 */
#include <memory>
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "engine/core/Transform.h"
#include "state/ItemData.h"
#include "ui/TextLifeTime.h"

namespace {

class ItemIntake : public TickTest {
protected:
    void SetUp() override { EnterWorld(); }

    // A main item that stacks up to `stack`, a copy of the health potion.
    ItemDataRef Stacking(int stack) const {
        // Each call makes a new definition object, so the result must be kept and reused where
        // stacks are to match. The pack's item stays unchanged.
        auto d = std::make_shared<ItemData>(*Item(301));
        d->stack = stack;
        return d;
    }
    // Returns the live list itself, so Fill() and the tests' own push_back calls change the real
    // inventory.
    ItemList& main() const { return *live().inventoryMain; }
    std::vector<int> Counts(const ItemList& list) const {
        std::vector<int> counts;
        for (const auto& e : list) counts.push_back(e->count);
        return counts;
    }
    void Fill(const ItemDataRef& d, const std::vector<int>& counts) const {
        for (int n : counts) main().push_back(std::make_shared<::Item>(d, n));
    }
    std::vector<std::string> Notices() const {
        std::vector<std::string> texts;
        engine::Transform* layer = canvas().parentItemBuyText.get();
        // Each child of the layer must carry a TextLifeTime with a text, since both are used
        // without a null check.
        for (int i = 0; i < layer->childCount(); ++i)
            texts.push_back(layer->GetChild(i)->gameObject()->GetComponent<TextLifeTime>()->text->text);
        return texts;
    }
};

// `before` and `after` are entry counts in list order. `rest` is the incoming item's count after
// the call: 0 if the stacks took it whole, otherwise the same number as in the appended entry.
struct IntakeCase {
    const char* name;
    int stack;
    std::vector<int> before;
    int incoming;
    std::vector<int> after;
    int rest;
};

class IntakeTable : public ItemIntake, public ::testing::WithParamInterface<IntakeCase> {};

TEST_P(IntakeTable, TopsUpStacksInOrderAndAppendsTheRestAsOneEntry) {
    const IntakeCase& c = GetParam();
    const ItemDataRef potion = Stacking(c.stack);
    Fill(potion, c.before);
    // Holds the entries themselves and not their counts, so the check below can tell a topped-up
    // entry from a replaced one.
    const std::vector<std::shared_ptr<::Item>> kept(main().begin(), main().end());
    ::Item loot(potion, c.incoming);

    live().AddNewLoot(loot, false);

    EXPECT_EQ(Counts(main()), c.after);
    EXPECT_EQ(loot.count, c.rest);
    for (size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(main()[i], kept[i]) << "the entries stay the same objects";
    for (const auto& e : main()) EXPECT_NE(e.get(), &loot) << "the incoming item never enters the list";
    EXPECT_TRUE(Notices().empty());
}

// In the first case 8 takes 2 of the 7, the full 10 takes none, and 5 are appended. The new entry
// is not split: 7 and 7 take 3 each out of 25, and the other 19 form one entry above the stack
// size of 10.
INSTANTIATE_TEST_SUITE_P(Cases, IntakeTable,
                         ::testing::Values(IntakeCase{"EightAndTenTakeSeven", 10, {8, 10}, 7, {10, 10, 5}, 5},
                                           IntakeCase{"EightTakesTwo", 10, {8}, 2, {10}, 0},
                                           IntakeCase{"EightTakesOne", 10, {8}, 1, {9}, 0},
                                           IntakeCase{"EmptyTakesTwentyFive", 10, {}, 25, {25}, 25},
                                           IntakeCase{"FiveAndSixTakeNine", 10, {5, 6}, 9, {10, 10}, 0},
                                           IntakeCase{"SevenAndSevenTakeTwentyFive", 10, {7, 7}, 25, {10, 10, 19}, 19},
                                           IntakeCase{"NotStackingIsAppendedWhole", 1, {1}, 3, {1, 3}, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// Ids are equal here, so matching by id would give a single stack of 7 and not 4 and 3.
TEST_F(ItemIntake, OnlyStacksOfTheSameDefinitionObjectAreToppedUp) {
    const ItemDataRef potion = Stacking(10);
    const ItemDataRef twin = Stacking(10);  // the same id, another definition object
    Fill(twin, {4});
    ::Item loot(potion, 3);
    live().AddNewLoot(loot, false);
    ASSERT_EQ(Counts(main()), (std::vector<int>{4, 3}));
    EXPECT_EQ(main()[1]->config, potion);
}

TEST_F(ItemIntake, ANewEntryKeepsTheIncomingDurabilityAToppedStackItsOwn) {
    const ItemDataRef sword = Item(101);
    ::Item worn(sword, 1, 37);
    live().AddNewLoot(worn, false);
    ASSERT_EQ(main().size(), 1u);
    EXPECT_EQ(main()[0]->durability, 37);

    const ItemDataRef potion = Stacking(10);
    // The sword already fills index 0, so this stack is entry 1. Its durability of 9 differs from
    // the incoming 1, which shows that a top-up leaves it alone.
    main().push_back(std::make_shared<::Item>(potion, 4, 9));
    ::Item more(potion, 2, 1);
    live().AddNewLoot(more, false);
    EXPECT_EQ(main()[1]->count, 6);
    EXPECT_EQ(main()[1]->durability, 9);
}

TEST_F(ItemIntake, ResourcesGoToTheResourceInventoryAndUniversalItemsToTheMain) {
    ::Item wood(Item(201), 12);
    live().AddNewLoot(wood, false);
    ASSERT_EQ(live().inventoryResource->size(), 1u);
    EXPECT_EQ(live().inventoryResource->at(0)->count, 12);
    EXPECT_TRUE(main().empty());

    // The copy changes the storage kind and the stack size. 6 and then 7 make 13, so the first
    // entry fills to 10 and 3 start a second one.
    auto universal = std::make_shared<ItemData>(*Item(801));
    universal->backpackStorage = Backpack::Universal;
    universal->stack = 10;
    ::Item first(universal, 6);
    live().AddNewLoot(first, false);
    ::Item second(universal, 7);
    live().AddNewLoot(second, false);
    EXPECT_EQ(Counts(main()), (std::vector<int>{10, 3})) << "kept, topped up like any main item";
    EXPECT_EQ(Counts(*live().inventoryResource), (std::vector<int>{12}));
}

TEST_F(ItemIntake, TheCharactersOwnListsSeeTheIntake) {
    ::Item potion(Stacking(10), 2);
    live().AddNewLoot(potion, false);
    // The item was added through live(), so finding it here shows that the character and the live
    // data see the same intake.
    ASSERT_EQ(character().inventoryMain->size(), 1u);
    EXPECT_EQ(character().inventoryMain->at(0)->count, 2);
}

// `coin` is an item id and `walletEntry` an index; in these cases the index is the id less one, so
// coin 3 belongs to entry 2.
struct CoinCase {
    Language language;
    int coin;
    size_t walletEntry;
    std::string notice;
};

// The array is indexed by the language's numeric value, so its order must follow the enum. The
// coin is part of the name because English occurs several times and test names must be unique.
std::string CoinCaseName(const CoinCase& c) {
    static const char* const kNames[] = {"ru", "en", "fr", "cn", "pt", "es", "de"};
    return std::string(kNames[static_cast<int>(c.language)]) + "_coin" + std::to_string(c.coin);
}

class CoinIntake : public ItemIntake, public ::testing::WithParamInterface<CoinCase> {};

TEST_P(CoinIntake, CoinsGoToTheirWalletEntryWithTheNoticeInThePlayersLanguage) {
    const CoinCase& c = GetParam();
    SetLanguage(c.language);
    auto coin = std::make_shared<ItemData>(*Item(c.coin));
    coin->namePt = "Moeda";  // the pack's Portuguese names are its English ones
    std::vector<int> before;
    // The wallet need not be empty at the start, so the counts are saved and the checks below look
    // at the change: 3 more in one entry and none in the others.
    for (const Coin& entry : canvas().Coins) before.push_back(entry.Count);
    ::Item loot(coin, 3);

    live().AddNewLoot(loot, true);

    for (size_t i = 0; i < canvas().Coins.size(); ++i)
        EXPECT_EQ(canvas().Coins[i].Count, before[i] + (i == c.walletEntry ? 3 : 0)) << "wallet entry " << i;
    EXPECT_TRUE(main().empty());
    EXPECT_TRUE(live().inventoryResource->empty());
    EXPECT_EQ(Notices(), std::vector<std::string>{c.notice});
}

INSTANTIATE_TEST_SUITE_P(Languages, CoinIntake,
                         ::testing::Values(CoinCase{Language::ru, 3, 2, "+3 Золотая монета"},
                                           CoinCase{Language::en, 3, 2, "+3 Gold coin"},
                                           CoinCase{Language::pt, 3, 2, "+3 Moeda"},
                                           CoinCase{Language::en, 1, 0, "+3 Bronze coin"},
                                           CoinCase{Language::en, 2, 1, "+3 Silver coin"},
                                           CoinCase{Language::en, 4, 3, "+3 Ruby"}),
                         [](const auto& info) { return CoinCaseName(info.param); });

TEST_F(ItemIntake, TheNoticeShowsTheCountAsItArrives) {
    SetLanguage(Language::en);
    const ItemDataRef potion = Stacking(10);
    Fill(potion, {8});
    ::Item loot(potion, 5);
    // The 8 takes 2 of the 5 and 3 form a new entry, yet the notice says +5, so it must use the
    // count from before the stacks are filled.
    live().AddNewLoot(loot, true);
    EXPECT_EQ(Notices(), std::vector<std::string>{"+5 Health potion"});
    EXPECT_EQ(Counts(main()), (std::vector<int>{10, 3}));
}

TEST_F(ItemIntake, NothingWithoutADefinitionOrWithACountBelowOne) {
    const ItemDataRef potion = Stacking(10);
    Fill(potion, {8});
    // The last item below is a bronze coin with count -50. The saved balance shows that a negative
    // count takes nothing out of the wallet.
    const int bronze = canvas().Coins[0].Count;
    ::Item unknown(nullptr, 4);
    ::Item negative(potion, -5);
    ::Item zero(potion, 0);
    ::Item owed(Item(1), -50);
    // Notices are asked for in all four calls, so the empty layer at the end shows that a refused
    // item is not announced either.
    for (::Item* loot : {&unknown, &negative, &zero, &owed}) live().AddNewLoot(*loot, true);
    EXPECT_EQ(Counts(main()), (std::vector<int>{8}));
    EXPECT_EQ(canvas().Coins[0].Count, bronze);
    EXPECT_TRUE(Notices().empty());
}

}  // namespace
