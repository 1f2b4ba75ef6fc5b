/*
 * Checks how the daily rewards screen is built from the claimed days, the next claim date and the
 * language. Each test writes these to the character or settings first and then calls
 * LoadDailyRewards, which updates the last day held, the tiles and the title.
 */
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "economy/mail/DailyReward.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

namespace {

struct LastDay {
    std::vector<int> claimed;
    int before, after;
};

}  // namespace

class DailyRewards : public GameSceneTest {
protected:
    // The link is marked as disconnected before Start, so the scene comes up without a connection.
    void SetUp() override {
        link->connected = false;
        Start();
        EnterWorld();
    }

    // The index counts from 0, so Tile(0) is the tile labelled Day 1.
    DailyReward* Tile(size_t day) const { return data().allPrefabsDayReward.at(day)->GetComponent<DailyReward>(); }
};

// The larger value wins: days 1 to 3 with 0 held give 3, with 5 held they leave 5, and no claimed
// days leave the held 2.
TEST_F(DailyRewards, TheLastDayTakenIsTheLargestOfTheClaimedDaysAndTheOneHeld) {
    for (const LastDay& c : {LastDay{{1, 2, 3}, 0, 3}, LastDay{{1, 2, 3}, 5, 5}, LastDay{{}, 2, 2}}) {
        character().dailyRewardDone = c.claimed;
        data().lastDayDailyRewardDone = c.before;
        canvas().LoadDailyRewards();
        EXPECT_EQ(data().lastDayDailyRewardDone, c.after) << "held " << c.before;
    }
}

TEST_F(DailyRewards, ATilePerDayUnderTheStripWithTheNextDayClaimableAndTheClaimedOnesMarked) {
    SetLanguage(Language::en);
    character().dailyRewardDone = {1, 2, 3};
    canvas().LoadDailyRewards();
    ASSERT_EQ(data().allPrefabsDayReward.size(), 30u);
    EXPECT_EQ(data().allPrefabsDayReward[0]->transform()->parent(), canvas().parentDayReward.get());
    EXPECT_EQ(Tile(0)->day->text, "Day 1");
    EXPECT_EQ(Tile(0)->count->text, "x50");
    EXPECT_EQ(Tile(0)->icon->sprite->name, "icon_item_1");
    std::vector<int> active, marked;
    for (size_t i = 0; i < 30; ++i) {
        if (Tile(i)->active) active.push_back(static_cast<int>(i + 1));
        if (Tile(i)->takedRewardIcon->activeSelf()) marked.push_back(static_cast<int>(i + 1));
    }
    // With days 1 to 3 claimed, only day 4 can be taken; later days must wait their turn.
    EXPECT_EQ(active, std::vector<int>{4});
    EXPECT_EQ(marked, (std::vector<int>{1, 2, 3}));
}

TEST_F(DailyRewards, NoDayIsClaimableBeforeTheNextClaimTime) {
    // The fixed clock stands at 2026; the next claim is a day later than it.
    const engine::DateTime next = DefaultNow().AddSeconds(86400);
    // Despite their names, these fields hold the date from which the next claim is open.
    character().lastDailyRewardYear = next.Year();
    character().lastDailyRewardMonth = next.Month();
    character().lastDailyRewardDay = next.Day();
    canvas().LoadDailyRewards();
    for (size_t i = 0; i < data().allPrefabsDayReward.size(); ++i) EXPECT_FALSE(Tile(i)->active) << "day " << i + 1;
}

TEST_F(DailyRewards, TheTitleFollowsTheLanguage) {
    SetLanguage(Language::ru);
    canvas().LoadDailyRewards();
    EXPECT_EQ(canvas().dailyRewardsText->text, "Ежедневные награды");
    SetLanguage(Language::en);
    canvas().LoadDailyRewards();
    EXPECT_EQ(canvas().dailyRewardsText->text, "Daily rewards");
    // Overwritten so that a leftover English title cannot pass for the template's text.
    canvas().dailyRewardsText->text = "template";
    SetLanguage(Language::pt);
    canvas().LoadDailyRewards();
    EXPECT_EQ(canvas().dailyRewardsText->text, "template") << "other languages keep the template's";
}
