/*
 * Builds the strip of daily reward tiles and claims days from it. Three pieces of character and
 * scene data decide what a tile allows: the list of days done, the last day done, and a clock of
 * six numbers that the current time must have passed. A claim gives the reward, adds the day to
 * the list and sets the clock one day on, both in the character and in the preferences. Tiles take
 * their state when the strip is built, so a test that changes the data or the time builds it again
 * before looking.
 */
#include <array>
#include <string>
#include <vector>

#include "Eventually.h"
#include "GameSceneFixture.h"
#include "InteractionFixture.h"
#include "economy/mail/DailyReward.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/RawDb.h"
#include "engine/ui/Button.h"

namespace {

using Clock6 = std::array<int, 6>;

// The numbers run from year to second and must form a real date, since the result is dereferenced
// without a test.
engine::DateTime At(const Clock6& t) { return *engine::DateTime::FromParts(t[0], t[1], t[2], t[3], t[4], t[5]); }

}  // namespace

// The strip over a character in the world (in English) whose next claim was due long ago.
class DailyRewardTest : public InteractionTest {
protected:
    void SetUp() override {
        InteractionTest::SetUp();
        // Lies before the fixed time of 2026-03-14, so the clock does not hold back a claim unless
        // a test sets it.
        SetClock({2026, 1, 1, 0, 0, 0});
    }

    void SetClock(const Clock6& t) const {
        CustomComponents::Character& c = character();
        c.lastDailyRewardYear = t[0];
        c.lastDailyRewardMonth = t[1];
        c.lastDailyRewardDay = t[2];
        c.lastDailyRewardHour = t[3];
        c.lastDailyRewardMinute = t[4];
        c.lastDailyRewardSecond = t[5];
    }
    // Gives the fields in the order SetClock takes them, so stored and expected clocks compare as
    // whole arrays.
    Clock6 StoredClock() const {
        const CustomComponents::Character& c = character();
        return {c.lastDailyRewardYear, c.lastDailyRewardMonth,  c.lastDailyRewardDay,
                c.lastDailyRewardHour, c.lastDailyRewardMinute, c.lastDailyRewardSecond};
    }
    // The keys follow the same order from year to second as StoredClock, which lets one expected
    // value serve for both.
    static Clock6 PreferredClock() {
        Clock6 t{};
        const char* keys[6] = {"next_reward_year", "next_reward_month",  "next_reward_day",
                               "next_reward_hour", "next_reward_minute", "next_reward_second"};
        for (size_t i = 0; i < t.size(); ++i) t[i] = engine::Prefs::GetInt(keys[i]);
        return t;
    }
    // Builds the strip as the window does and gives its tiles, day 1 first.
    std::vector<DailyReward*> Strip() const {
        // Every call builds the strip anew, so tile pointers from an earlier call should not be
        // used after it.
        canvas().LoadDailyRewards();
        std::vector<DailyReward*> tiles;
        for (const auto& tile : data().allPrefabsDayReward) tiles.push_back(tile->GetComponent<DailyReward>());
        return tiles;
    }
    // The days that can be claimed in a strip built now.
    std::vector<int> Claimable() const {
        std::vector<int> days;
        // This rebuilds the strip too, with its side effect of raising the last day done.
        for (DailyReward* tile : Strip())
            if (tile->active) days.push_back(tile->rewardData->id);
        return days;
    }
};

TEST_F(DailyRewardTest, ANewCharacterCanClaimDayOneOnly) { EXPECT_EQ(Claimable(), std::vector<int>{1}); }

TEST_F(DailyRewardTest, AClaimGivesTheRewardAndMovesTheClockADayOnInTheCharacterAndThePreferences) {
    const int bronze = canvas().Coins[0].Count;
    DailyReward* day1 = Strip().at(0);
    day1->TakeReward();
    EXPECT_EQ(character().dailyRewardDone, std::vector<int>{1});
    EXPECT_EQ(canvas().Coins[0].Count, bronze + 50);
    EXPECT_EQ(Notices(), (std::vector<std::string>{"+50 Bronze coin"}));
    // The pressed tile updates itself, without a new strip.
    EXPECT_FALSE(day1->active);
    EXPECT_TRUE(day1->takedRewardIcon->activeSelf());
    // The fixed clock stands at 2026-03-14 15:09:26.
    EXPECT_EQ(StoredClock(), (Clock6{2026, 3, 15, 15, 9, 26}));
    EXPECT_EQ(PreferredClock(), (Clock6{2026, 3, 15, 15, 9, 26}));
    EXPECT_EQ(data().lastDayDailyRewardDone, 0) << "the strip raises it when it is built again";
}

TEST_F(DailyRewardTest, TheClaimIsInThePreferencesFileAtOnce) {
    Strip().at(0)->TakeReward();
    // Reads the file through a connection of its own, so a value held only in memory would not
    // pass.
    RawDb db(dir / "prefs.sqlite", true);
    // Asked repeatedly instead of once, because the write may reach the file a little after the
    // claim returns.
    EXPECT_TRUE(Eventually([&] {
        return db.Rows("SELECT value FROM prefs WHERE key = 'next_reward_day'") ==
               std::vector<std::vector<std::string>>{{"15"}};
    }));
}

TEST_F(DailyRewardTest, AnItemRewardGoesIntoItsInventoryWithoutARoomTest) {
    // One cell, filled by the next line, so the reward has no room. It is added all the same and
    // the list grows to 2, past the limit.
    character().inventoryMainCount = 1;
    live().inventoryMain->push_back(Stack(101, 1));
    // A day opens only after the ones before it, so days 1 and 2 are marked as done to make the
    // third tile active.
    character().dailyRewardDone = {1, 2};
    DailyReward* day3 = Strip().at(2);
    ASSERT_TRUE(day3->active);
    day3->TakeReward();
    ASSERT_EQ(live().inventoryMain->size(), 2u);
    EXPECT_EQ(live().inventoryMain->back()->config->id, 301);
    EXPECT_EQ(live().inventoryMain->back()->count, 2);
    EXPECT_EQ(character().dailyRewardDone, (std::vector<int>{1, 2, 3}));
}

TEST_F(DailyRewardTest, TheNextDayWaitsForTheClockToPassToTheSecond) {
    struct Case {
        Clock6 claimedAt, expectedClock;
    };
    const Case cases[] = {
        {{2026, 12, 31, 23, 59, 30}, {2027, 1, 1, 23, 59, 30}},  // across the year end
        {{2028, 2, 28, 12, 0, 0}, {2028, 2, 29, 12, 0, 0}},      // onto a leap day
        {{2028, 2, 29, 8, 30, 5}, {2028, 3, 1, 8, 30, 5}},       // off a leap day
        {{2027, 2, 28, 0, 0, 0}, {2027, 3, 1, 0, 0, 0}},         // no leap day that year
    };
    for (const Case& c : cases) {
        character().dailyRewardDone.clear();
        // Building the strip raises this value, so it has to be reset together with the list
        // before day 1 can be claimed again.
        data().lastDayDailyRewardDone = 0;
        SetClock({2026, 1, 1, 0, 0, 0});
        clock->Set(At(c.claimedAt));
        Strip().at(0)->TakeReward();
        EXPECT_EQ(StoredClock(), c.expectedClock) << c.claimedAt[0] << "-" << c.claimedAt[1] << "-" << c.claimedAt[2];

        // The time must be past the clock, and fractions do not count. With a clock of 23:59:30,
        // neither 23:59:30 nor 23:59:30.999 opens the next day, but 23:59:31 does.
        clock->Set(At(c.expectedClock));
        EXPECT_EQ(Claimable(), std::vector<int>{}) << "at the clock itself";
        clock->Set(At(c.expectedClock).AddSeconds(0.999));
        EXPECT_EQ(Claimable(), std::vector<int>{}) << "within its second";
        clock->Set(At(c.expectedClock).AddSeconds(1));
        EXPECT_EQ(Claimable(), std::vector<int>{2}) << "a second later";
    }
}

TEST_F(DailyRewardTest, TheClockComparesFieldByFieldFromTheYearDown) {
    struct Case {
        Clock6 stored;
        bool claimable;
    };
    // Now is 2026-03-14 15:09:26.
    const Case cases[] = {
        {{2026, 3, 14, 15, 9, 26}, false}, {{2026, 3, 14, 15, 9, 25}, true}, {{2026, 3, 14, 15, 9, 27}, false},
        {{2025, 12, 31, 23, 59, 59}, true}, {{2027, 1, 1, 0, 0, 0}, false}, {{2026, 2, 28, 23, 59, 59}, true},
        {{2026, 3, 14, 16, 0, 0}, false},  {{2026, 3, 14, 14, 59, 59}, true}, {{2026, 4, 1, 0, 0, 0}, false},
    };
    // The first differing field decides. 2025-12-31 23:59:59 is past because of its year, though
    // its month, day and hour are larger than now. 2026-03-14 16:00:00 is still ahead because of
    // its hour, though its minute is smaller. Comparing the fields independently would get both
    // wrong.
    for (const Case& c : cases) {
        SetClock(c.stored);
        EXPECT_EQ(Claimable(), c.claimable ? std::vector<int>{1} : std::vector<int>{})
            << c.stored[0] << "-" << c.stored[1] << "-" << c.stored[2] << " " << c.stored[3] << ":" << c.stored[4]
            << ":" << c.stored[5];
    }
}

TEST_F(DailyRewardTest, ReopeningRightAfterAClaimMarksTheDayAndTheNextWaits) {
    Strip().at(0)->TakeReward();
    const std::vector<DailyReward*> tiles = Strip();
    ASSERT_EQ(tiles.size(), 30u) << "the strip is built anew";
    EXPECT_TRUE(tiles[0]->takedRewardIcon->activeSelf());
    EXPECT_FALSE(tiles[1]->takedRewardIcon->activeSelf());
    // Day 2 is next in turn but waits, since the claim moved the clock to the 15th and the time
    // has not changed.
    EXPECT_EQ(Claimable(), std::vector<int>{});
    // The claim itself left this at 0; building the strip afterwards raised it to 1.
    EXPECT_EQ(data().lastDayDailyRewardDone, 1);
}

TEST_F(DailyRewardTest, ADayClaimedBeforeIsOnlyMarkedAndATileThatCannotBeClaimedIgnoresThePress) {
    const int bronze = canvas().Coins[0].Count;
    DailyReward* day1 = Strip().at(0);
    ASSERT_TRUE(day1->active);
    // Claimed since the strip was built (by another tile of the same day, say).
    character().dailyRewardDone = {1};
    // The tile is still active from the time it was built, so the press has to look at the list
    // again. Finding the day there, it marks the tile but gives no coins and leaves the clock
    // alone.
    day1->TakeReward();
    EXPECT_FALSE(day1->active);
    EXPECT_TRUE(day1->takedRewardIcon->activeSelf());
    EXPECT_EQ(character().dailyRewardDone, std::vector<int>{1});
    EXPECT_EQ(canvas().Coins[0].Count, bronze);
    EXPECT_EQ(StoredClock(), (Clock6{2026, 1, 1, 0, 0, 0}));

    // With only day 1 done, day 2 is the next in turn, so day 5 is inactive even though the clock
    // is long past.
    DailyReward* day5 = Strip().at(4);
    ASSERT_FALSE(day5->active);
    day5->TakeReward();
    EXPECT_EQ(character().dailyRewardDone, std::vector<int>{1});
    EXPECT_FALSE(day5->takedRewardIcon->activeSelf());
    EXPECT_TRUE(Notices().empty());
}

TEST_F(DailyRewardTest, AfterTheLastDayNoDayCanBeClaimedAgain) {
    // The clock is due here, so the empty result comes from the list of days alone and the strip
    // does not start over.
    for (int day = 1; day <= 30; ++day) character().dailyRewardDone.push_back(day);
    EXPECT_EQ(Claimable(), std::vector<int>{});
}

TEST_F(DailyRewardTest, OtherLanguagesKeepTheTemplatesDayName) {
    SetLanguage(Language::pt);
    DailyReward* day1 = Strip().at(0);
    // Portuguese has no text for the day, so the label keeps what the template holds, while count
    // and icon are filled in any language.
    EXPECT_EQ(day1->day->text, "");
    EXPECT_EQ(day1->count->text, "x50");
    EXPECT_EQ(day1->icon->sprite->name, "icon_item_1");
}

TEST_F(DailyRewardTest, TheTilesButtonClaimsTheDay) {
    // The window is switched on before the strip is built, so that the tile's button can take the
    // click.
    canvas().moduleMarket->SetActive(true);
    engine::GameObject* tile = Strip().at(0)->gameObject();
    EXPECT_EQ(tile->name, "dayReward1");
    EXPECT_TRUE(tile->GetComponent<engine::Button>()->Click());
    EXPECT_EQ(character().dailyRewardDone, std::vector<int>{1});
}
