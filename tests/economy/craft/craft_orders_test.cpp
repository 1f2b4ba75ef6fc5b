/*
 * Places orders through the craft button's three options and checks what one order changes
 * together: ore leaves the stacks, rubies are charged, the master is locked with its order, the
 * worker entry is filled and the bar starts. A refused order has to leave these untouched. The
 * tests set a count, call an option and read the shared state; CraftItems instead opens the panel
 * of options, or places the ad order directly when the first no-ads buff is shown. With 5 s plus 1
 * s a bolt, the expected times and prices follow from the count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CraftFixture.h"
#include "economy/ads/ManagerAds.h"
#include "engine/services/Clock.h"
#include "state/WorkerTime.h"

namespace {

// These are built during static initialization, before a fixture object exists, so Definition has
// to work as a static function without a scene.
const ItemDataRef kOre = CraftTest::Definition(7001, "Ore", 50, "Руда");
const ItemDataRef kWood = CraftTest::Definition(7002, "Wood", 50, "Дерево");
const ItemDataRef kBolts = CraftTest::Definition(7100, "Iron bolts", 200, "Железные болты");

}  // namespace

// The craft button with a recipe of bolts (5 s plus 1 s a bolt, from one ore a bolt) chosen and 200
// ore held; no no-ads buff.
class CraftOrders : public CraftTest {
protected:
    void SetUp() override {
        CraftTest::SetUp();
        // A no-ads buff left here would make CraftItems place an order where the tests expect the
        // panel.
        character().activeBuffs.clear();
        ore = Hold(*live().inventoryResource, kOre, 200);
        recipe = Recipe(kBolts, {{kOre, 1}});
        Choose(recipe);
        // Coins[3] holds the rubies. Ten of them pay exactly for an order of 600 s, which the
        // price tests use as the border.
        canvas().Coins[3].Count = 10;
    }

    // Writes the count directly instead of through the slider, so that tests can also try 0,
    // negative counts and more than the held ore covers.
    void Count(int count) const { craftButton().createCount = count; }
    // Finds the entry by the master's scene object, not by identifier, and passes over null
    // entries. The result is null when the master has no entry.
    std::shared_ptr<CustomComponents::Worker> Worker() const {
        for (const auto& worker : character().workers)
            if (worker && worker->worker == npc) return worker;
        return nullptr;
    }
    bool PanelShown() const { return Shown(canvas().craftModuleReward); }
    // Nothing was ordered: no item taken, the master free, its worker entry empty.
    void ExpectNoOrder(int oreLeft = 200) const {
        EXPECT_EQ(ore->count, oreLeft);
        EXPECT_FALSE(master->lockNPC);
        EXPECT_EQ(master->order, nullptr);
        // The entry itself must exist even without an order; only its item is empty. A failed
        // ASSERT leaves this helper alone, and the calling test goes on.
        ASSERT_NE(Worker(), nullptr);
        EXPECT_EQ(Worker()->item, nullptr);
    }

    std::shared_ptr<::Item> ore;
    RecipeDataRef recipe;
};

// 120 bolts take 5 + 120 = 125 s. The ad option runs a third of that, 41.67 s, stored with one
// decimal as "41.7". The premium option runs 0.5 s and costs one ruby for each full minute of the
// whole time: 125 / 60 gives 2, so 8 of 10 are left.
TEST_F(CraftOrders, EachOptionRunsItsBarAndStoresItsTime) {
    struct Case {
        const char* option;
        void (ButtonCraft::*place)();
        float bar;
        const char* timerAdd;
        int rubiesLeft;
    };
    const Case cases[] = {
        {"free", &ButtonCraft::CraftDefaultTime, 125, "125.0", 10},
        {"ad", &ButtonCraft::CraftAdsTime, 125.0f / 3, "41.7", 10},
        {"premium", &ButtonCraft::CraftPremiumTime, 0.5f, "0.5", 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        // The order of the previous option would block the next one, because a locked master or a
        // finished order takes no new order.
        master->lockNPC = master->orderDone = false;
        master->order = nullptr;
        canvas().Coins[3].Count = 10;
        ore->count = 200;
        // Placing an order closes the craft window, so it is opened again for each option.
        canvas().ShowCraftModule(true);
        Count(120);
        // Read right before the press, since the stored start is compared to the second.
        const engine::DateTime now = engine::Clock::LocalNow();

        (craftButton().*c.place)();

        EXPECT_FLOAT_EQ(bar().time, c.bar);
        // A new order starts with a full bar, so both values are equal; only a restored order
        // begins with part of its time gone.
        EXPECT_FLOAT_EQ(bar().starttime, c.bar);
        EXPECT_EQ(bar().interactiveTarget.get(), npc);
        EXPECT_FALSE(bar().craftDoneImage->gameObject()->activeSelf());
        EXPECT_EQ(bar().craftDoneImage->sprite, canvas().craftItemDoneImage);
        EXPECT_EQ(canvas().Coins[3].Count, c.rubiesLeft);
        EXPECT_EQ(ore->count, 80);
        EXPECT_TRUE(master->lockNPC);
        EXPECT_FALSE(master->orderDone);
        ASSERT_NE(master->order, nullptr);
        EXPECT_EQ(master->order->config, kBolts);
        EXPECT_EQ(master->order->count, 120);
        const auto worker = Worker();
        ASSERT_NE(worker, nullptr);
        ASSERT_NE(worker->item, nullptr);
        // Compares pointers: master and entry hold the same goods in two separate items, unlike a
        // restored order, where they share one.
        EXPECT_NE(worker->item, master->order) << "the entry keeps an item of its own";
        EXPECT_EQ(worker->item->count, 120);
        EXPECT_EQ(worker->status, "craft");
        EXPECT_EQ(worker->timerAdd, c.timerAdd);
        EXPECT_EQ(worker->timerStart, WorkerTime::WriteTimerStart(now.Hour(), now.Minute(), now.Second()));
        EXPECT_FALSE(Shown(canvas().moduleCraft));
        EXPECT_FALSE(PanelShown());
    }
}

// Minutes are cut, not rounded: the ad time for 125 s is 41.7 s and shows 0 min, and for 600 s it
// is 200 s and shows 3 min. The price counts the full minutes of the undivided time, so an 8 s
// order costs 0 rubies.
TEST_F(CraftOrders, ThePanelShowsTheMinutesAndThePriceOfTheOrder) {
    struct Case {
        int count;
        const char* free;
        const char* ad;
        const char* premium;
    };
    // T = 5 + count: 125 s, 600 s, 8 s.
    const Case cases[] = {
        {120, "Crafting time 2 min", "Crafting time 0 min", "2"},
        {595, "Crafting time 10 min", "Crafting time 3 min", "10"},
        {3, "Crafting time 0 min", "Crafting time 0 min", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        // The panel opens only for a count the held ore covers, and the largest case needs 595.
        ore->count = 600;
        Count(c.count);
        craftButton().CraftItems();
        EXPECT_TRUE(PanelShown());
        EXPECT_EQ(TextOf(craftButton().buttonCraftFreeText), "Free");
        EXPECT_EQ(TextOf(craftButton().buttonCraftFreeDescriptionText), c.free);
        EXPECT_EQ(TextOf(craftButton().buttonCraftRewardText), "30 sec");
        EXPECT_EQ(TextOf(craftButton().buttonCraftRewardDescriptionText), c.ad);
        EXPECT_EQ(TextOf(craftButton().buttonCraftPremiumText), c.premium);
        EXPECT_EQ(TextOf(craftButton().buttonCraftPremiumDescriptionText), "The order will be executed instantly");
        EXPECT_EQ(TextOf(craftButton().createdItemDescriptionText),
                  "You create Iron bolts x" + std::to_string(c.count));
    }
}

TEST_F(CraftOrders, ThePanelSpeaksRussianAndKeepsItsTextsInOtherLanguages) {
    SetLanguage(Language::ru);
    Count(595);
    ore->count = 600;
    craftButton().CraftItems();
    EXPECT_EQ(TextOf(craftButton().buttonCraftFreeText), "Бесплатно");
    EXPECT_EQ(TextOf(craftButton().buttonCraftFreeDescriptionText), "Время изготовления заказа 10 мин.");
    EXPECT_EQ(TextOf(craftButton().buttonCraftRewardText), "30 сек");
    EXPECT_EQ(TextOf(craftButton().buttonCraftRewardDescriptionText), "Время изготовления заказа 3 мин.");
    EXPECT_EQ(TextOf(craftButton().buttonCraftPremiumDescriptionText), "Заказ будет выполнен мгновенно");
    EXPECT_EQ(TextOf(craftButton().createdItemDescriptionText), "Вы создаете Железные болты x595");

    // There are no French texts, so the panel opens with what the Russian opening wrote. It still
    // says 10 min and x595, although 3 bolts would take 8 s.
    SetLanguage(Language::fr);
    Count(3);
    craftButton().CraftItems();
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(TextOf(craftButton().buttonCraftFreeDescriptionText), "Время изготовления заказа 10 мин.");
    EXPECT_EQ(TextOf(craftButton().createdItemDescriptionText), "Вы создаете Железные болты x595");
}

TEST_F(CraftOrders, TheFirstShownNoAdsEntryPlacesTheAdOrderAtOnce) {
    const BuffDataRef noAds = ManagerAds::instance->noAdsBuff;
    ASSERT_NE(noAds, nullptr);
    AddBuff(noAds, 100);
    Count(120);
    craftButton().CraftItems();
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(master->lockNPC);
    // No option was pressed, yet the bar runs for a third of 125 s, as after the ad option.
    EXPECT_FLOAT_EQ(bar().time, 125.0f / 3);
}

TEST_F(CraftOrders, AHiddenFirstNoAdsEntryOpensThePanelWhateverFollows) {
    const BuffDataRef noAds = ManagerAds::instance->noAdsBuff;
    ASSERT_NE(noAds, nullptr);
    // Both entries are of the same buff, but only the second is shown. The search ends at the
    // first match, so the hidden one decides and the panel opens.
    AddBuff(noAds, 100)->gObject->SetActive(false);
    AddBuff(noAds, 100);
    Count(120);
    craftButton().CraftItems();
    EXPECT_TRUE(PanelShown());
    EXPECT_FALSE(master->lockNPC);
}

TEST_F(CraftOrders, TooFewRubiesShowTheNoticeAndTakeNothing) {
    Count(715);  // T = 720: 12 rubies
    ore->count = 800;
    // 720 / 60 = 12 rubies against 10 held. The price has to be tested before the ore is taken, or
    // a refused order would cost items.
    craftButton().CraftPremiumTime();
    EXPECT_EQ(Notices(), std::vector<std::string>{"Not enough rubies"});
    EXPECT_EQ(canvas().Coins[3].Count, 10);
    ExpectNoOrder(800);

    Count(595);  // T = 600: 10 rubies
    craftButton().CraftPremiumTime();
    // A balance equal to the price is enough: 10 - 10 = 0.
    EXPECT_EQ(canvas().Coins[3].Count, 0);
    EXPECT_TRUE(master->lockNPC);
    // 800 - 595 = 205; the refused order before took nothing.
    EXPECT_EQ(ore->count, 205);
}

TEST_F(CraftOrders, AnOrderTheHeldItemsDoNotCoverIsRefused) {
    struct Case {
        const char* name;
        int count;
        int held;
    };
    const Case cases[] = {
        {"a count of 0", 0, 200},
        {"a negative count", -2, 200},
        {"more than held", 201, 200},
        {"nothing held", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ore->count = c.held;
        // The options are tried one after another on the same master without a reset, which works
        // only because each refusal leaves the state unchanged.
        for (void (ButtonCraft::*place)() :
             {&ButtonCraft::CraftDefaultTime, &ButtonCraft::CraftAdsTime, &ButtonCraft::CraftPremiumTime}) {
            Count(c.count);
            (craftButton().*place)();
            EXPECT_EQ(canvas().Coins[3].Count, 10) << "no rubies charged";
            ExpectNoOrder(c.held);
        }
        // The panel is refused by the same rule, so the player never gets to choose an option for
        // such a count.
        craftButton().CraftItems();
        EXPECT_FALSE(PanelShown());
    }
}

TEST_F(CraftOrders, AnUnstackableItemWithoutItsResourcesIsNotMade) {
    const RecipeDataRef sword = Recipe(Definition(7101, "Iron sword", 1), {{kOre, 2}, {kWood, 1}});
    // The sword also needs one wood and none is held, though there is plenty of ore.
    Choose(sword);
    craftButton().ChangeCreateCount();  // as the slider's handler
    // The slider's handler still gives 1 here, so the refusal has to come from the option itself
    // and not from the count.
    ASSERT_EQ(craftButton().createCount, 1);
    ASSERT_EQ(TextOf(canvas().craftItemCount), "1 MAX");
    craftButton().CraftDefaultTime();
    ExpectNoOrder();
}

TEST_F(CraftOrders, ABusyMasterOrNoneTakesNoOrder) {
    Count(5);
    master->lockNPC = true;
    // The count of 9 differs from the 5 being ordered, so a replaced order would show.
    master->order = std::make_shared<::Item>(kBolts, 9);
    craftButton().CraftDefaultTime();
    EXPECT_EQ(master->order->count, 9) << "the running order stays";
    EXPECT_EQ(ore->count, 200);

    master->lockNPC = false;
    // The master is no longer locked but its finished order has not been picked up. A new order
    // now would overwrite goods the player has still to receive.
    master->orderDone = true;
    craftButton().CraftPremiumTime();
    EXPECT_EQ(master->order->count, 9) << "the finished order stays";
    EXPECT_EQ(canvas().Coins[3].Count, 10);
    EXPECT_EQ(ore->count, 200);

    // Without a target there is no master to give the order to, and both the option and the panel
    // have to cope with that.
    detector().interactiveTarget = nullptr;
    craftButton().CraftDefaultTime();
    craftButton().CraftItems();
    EXPECT_EQ(ore->count, 200);
    EXPECT_FALSE(PanelShown());
}

TEST_F(CraftOrders, ASecondOrderCannotReplaceTheFirst) {
    Count(10);
    craftButton().CraftDefaultTime();
    ASSERT_TRUE(master->lockNPC);
    Count(20);
    craftButton().CraftDefaultTime();
    EXPECT_EQ(master->order->count, 10);
    EXPECT_EQ(Worker()->item->count, 10);
    // Only the first order took ore: 200 - 10 = 190.
    EXPECT_EQ(ore->count, 190);
}

TEST_F(CraftOrders, TheNeedsComeFromTheStacksInOrder) {
    const ItemDataRef potion = Definition(7104, "Potion", 10);
    live().inventoryResource->clear();
    auto first = Hold(*live().inventoryResource, kOre, 3);
    auto second = Hold(*live().inventoryResource, kOre, 4);
    auto bag = Hold(*live().inventoryMain, kOre, 2);
    // The need of 5 empties the first stack of 3 and takes 2 from the second, leaving 2. The stack
    // in the main inventory is not touched.
    Choose(Recipe(potion, {{kOre, 5}}));
    Count(1);
    craftButton().CraftDefaultTime();
    EXPECT_EQ(first->count, 0);
    EXPECT_EQ(second->count, 2);
    EXPECT_EQ(bag->count, 2);
    EXPECT_EQ(live().inventoryResource->size(), 2u) << "an emptied stack stays in its list";
}

TEST_F(CraftOrders, TwoRequirementsOfOneItemTakeBothNeedsFromTheSameStacks) {
    ore->count = 10;
    // Two potions need 4 and 6 ore, 10 together and exactly what is held. The second need has to
    // go on from what the first one left.
    Choose(Recipe(Definition(7104, "Potion", 10), {{kOre, 2}, {kOre, 3}}));
    Count(2);
    craftButton().CraftDefaultTime();
    EXPECT_EQ(ore->count, 0);
    EXPECT_TRUE(master->lockNPC);
}

TEST_F(CraftOrders, TheBarFinishesTheOrderForThePickUp) {
    Count(1);  // 6 s
    craftButton().CraftDefaultTime();
    // The order takes 5 + 1 = 6 s: at 5.5 s it still runs, at 6.5 s it is done. Finishing swaps
    // the two flags, so lockNPC falls as orderDone rises.
    RunFor(5.5f);
    EXPECT_FALSE(master->orderDone);
    RunFor(1);
    EXPECT_TRUE(master->orderDone);
    EXPECT_FALSE(master->lockNPC);
    EXPECT_TRUE(bar().craftDoneImage->gameObject()->activeSelf());
}
