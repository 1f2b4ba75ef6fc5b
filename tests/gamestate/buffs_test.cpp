/*
 * Checks the once-a-second update of buffs, quick-use cool-downs and quick slots. The fixture
 * enters the world, and the tests then put buffs or slot contents in place and call UpdateBuffs by
 * hand, one call standing for one second. Results are read from the time left, the icon's label
 * and visibility, and the account's food bonus.
 */
#include <optional>
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "economy/shop/ManagerMarket.h"
#include "itemcells/SlotData.h"
#include "state/BuffData.h"

class BuffsTest : public TickTest {
protected:
    void SetUp() override { EnterWorld(); }
};

TEST_F(BuffsTest, CountsDownAndLabelsEachIcon) {
    auto twoSeconds = AddBuff(Buff(1), 2);
    auto oneSecond = AddBuff(Buff(2), 1);
    // One second over a day, so the first call leaves 86400 s, shown as days, and the second
    // leaves 86399 s, shown as 1439 minutes and 59 seconds.
    auto day = AddBuff(Buff(3), 86401);
    auto permanent = AddBuff(Buff(4), -100);
    // A permanent buff has no time to show, so its label is this count.
    permanent->count = 12;

    data().UpdateBuffs();
    EXPECT_EQ(Label(*twoSeconds), "0:1");
    EXPECT_EQ(Label(*day), "1 Days");
    EXPECT_EQ(Label(*permanent), "12");
    EXPECT_EQ(permanent->duratation, -101) << "a permanent buff keeps counting";
    EXPECT_FALSE(oneSecond->gObject->activeSelf()) << "a buff with 1 s left runs out at once";
    EXPECT_EQ(oneSecond->duratation, 0);

    data().UpdateBuffs();
    EXPECT_FALSE(twoSeconds->gObject->activeSelf());
    EXPECT_EQ(twoSeconds->duratation, 0);
    EXPECT_EQ(Label(*day), "1439:59");
    EXPECT_EQ(character().activeBuffs.size(), 5u) << "run-out buffs stay in the list (and the no-ads buff joined)";
}

TEST_F(BuffsTest, AHiddenOrMissingIconStopsTheCountDown) {
    auto hidden = AddBuff(Buff(1), 30);
    hidden->gObject->SetActive(false);
    // This buff never gets an icon object, while the one above has an icon that is switched off;
    // both keep their 30 s.
    auto bare = std::make_shared<CustomComponents::Buff>();
    bare->data = Buff(2);
    bare->id = 2;
    bare->duratation = 30;
    character().activeBuffs.push_back(bare);
    data().UpdateBuffs();
    EXPECT_EQ(hidden->duratation, 30);
    EXPECT_EQ(bare->duratation, 30);
}

TEST_F(BuffsTest, TheNoAdsBuffIsCreatedOnceAndHeldAtItsMaximum) {
    // Works on a copy, so the shorter maximum does not leak into the shared definition.
    auto timed = std::make_shared<BuffData>(*data().noAdsBuff);
    timed->maxDuratation = 3600;
    data().noAdsBuff = timed;
    const BuffData& noAds = *timed;
    for (int i = 0; i < 3; ++i) data().UpdateBuffs();
    int held = 0;
    for (const auto& buff : character().activeBuffs) {
        if (buff->id != noAds.id) continue;
        ++held;
        // After three calls the time is still 3599, not 3597, because each call starts again from
        // 3600.
        EXPECT_EQ(buff->duratation, noAds.maxDuratation - 1) << "reset to the maximum, then counted once";
        ASSERT_TRUE(buff->gObject);
        EXPECT_TRUE(buff->gObject->activeSelf());
        EXPECT_EQ(Label(*buff), "VIP");
        EXPECT_EQ(buff->gObject->transform()->parent(), canvas().moduleBuffParent->transform());
    }
    EXPECT_EQ(held, 1);
}

TEST_F(BuffsTest, TheFoodBonusFollowsTheMarketDurationBuff) {
    auto market = AddBuff(ManagerMarket::instance->buffDuratation, 3);
    std::vector<float> bonus;
    for (int i = 0; i < 4; ++i) {
        data().UpdateBuffs();
        bonus.push_back(data().account->bonusBuffTime);
    }
    // Judged on the time left before each count-down: 3, 2, 1; then the buff is hidden.
    EXPECT_EQ(bonus, (std::vector<float>{2, 2, 0, 0}));
    EXPECT_FALSE(market->gObject->activeSelf());
}

TEST_F(BuffsTest, QuickUseCoolDownsCountDownToZero) {
    SlotData* cell = canvas().buttonsConsumableActive.at(0)->GetComponent<SlotData>();
    ASSERT_EQ(cell->coldown, 5);
    for (int i = 0; i < 4; ++i) data().UpdateBuffs();
    EXPECT_EQ(cell->coldown, 1) << "not yet usable";
    data().UpdateBuffs();
    // The fifth call uses up the 5 s; the next one must not take the value below zero, unlike a
    // permanent buff's time.
    EXPECT_EQ(cell->coldown, 0);
    data().UpdateBuffs();
    EXPECT_EQ(cell->coldown, 0);
}

TEST_F(BuffsTest, EmptiedQuickSlotsAreCleared) {
    auto& slot = *live().inventorySupport.at(1);
    slot.item = Item(301);
    slot.count = 0;
    SlotData* cell = slot.slot->GetComponent<SlotData>();
    // The cell still shows 2 pieces while its slot is down to 0, so the update has to clear both.
    // `::Item` is the type; plain `Item(301)` here gives a definition.
    cell->loot = std::make_shared<::Item>(Item(301), 2);
    data().UpdateBuffs();
    EXPECT_FALSE(slot.item);
    EXPECT_EQ(slot.count, 0);
    ASSERT_TRUE(cell->loot);
    // The loot object itself stays; its definition and count are emptied.
    EXPECT_FALSE(cell->loot->config);
    EXPECT_EQ(cell->loot->count, 0);
}
