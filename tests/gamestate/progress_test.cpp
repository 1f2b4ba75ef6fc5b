/*
 * Covers how session counters become character progress, achievements and play-time rewards.
 * AddProgress gathers counts in data().currentProgress; SaveProgress merges them into the selected
 * character, copies the coins and grants the achievements whose count is met. Tick() reaches the
 * same merging and also moves the play time on by one second, whereas Frame() advances the delay
 * and display time of the banner. Tests therefore pick the call by which of the two clocks they
 * need.
 */
#include <memory>
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "engine/storage/Prefs.h"
#include "state/AchiveData.h"

class ProgressTest : public TickTest {
protected:
    void SetUp() override { EnterWorld(); }

    // Returns -1 when the character has no such counter, which keeps a missing entry apart from
    // one that stands at 0.
    int Count(AchivementType type, int id) const {
        for (const auto& p : character().progress)
            if (p->achivementType == type && p->id == id) return p->count;
        return -1;
    }
    // The two names differ so that a banner using the wrong language is noticed. The icon name
    // follows from the id: 1 gives "icon_1".
    static AchiveDataRef Achievement(int id, AchivementType type, int needId, int needCount, std::string name) {
        auto a = std::make_shared<AchiveData>();
        a->id = id;
        a->achivementType = type;
        a->needId = needId;
        a->needCount = needCount;
        a->nameRu = std::move(name);
        a->nameEn = "not shown";
        a->icon = "icon_" + std::to_string(id);
        return a;
    }
    // Runs real frames of 0.05 s for `seconds`.
    void RunFor(float seconds) {
        // Adding 0.5 before the cast rounds to the nearest frame count, so a quotient slightly
        // under a whole number loses no frame: 0.2 s gives 4 frames and 2.4 s gives 48.
        for (int i = 0; i < static_cast<int>(seconds / 0.05f + 0.5f); ++i) Frame(0.05f);
    }
};

TEST_F(ProgressTest, SessionCountersAreMergedIntoTheCharacterEachTick) {
    auto kept = std::make_shared<Progress>();
    kept->achivementType = AchivementType::Kill;
    kept->id = 12;
    kept->count = 4;
    character().progress.push_back(kept);
    data().AddProgress(AchivementType::Kill, 12, 1);
    data().AddProgress(AchivementType::Kill, 15000, 1);
    data().AddProgress(AchivementType::Kill, 12, 2);
    // Both additions for id 12 go into one counter, so three calls leave two entries. Together
    // with the 4 already saved, 1 + 2 makes 7.
    ASSERT_EQ(data().currentProgress.size(), 2u);

    data().SaveProgress();
    EXPECT_EQ(Count(AchivementType::Kill, 12), 7);
    EXPECT_EQ(Count(AchivementType::Kill, 15000), 1);
    // The entries stay in the list and are set to zero, which is what keeps the next save from
    // adding them twice.
    for (const auto& session : data().currentProgress) EXPECT_EQ(session->count, 0);
    data().SaveProgress();
    EXPECT_EQ(Count(AchivementType::Kill, 12), 7) << "an emptied session counter adds nothing";
}

TEST_F(ProgressTest, SavingCopiesTheWalletAndStoresTheDayCounters) {
    // The index decides the coin: 0 is bronze, 1 silver, 2 gold and 3 rubies. Four different
    // counts reveal a swapped pair.
    canvas().Coins[0].Count = 11;
    canvas().Coins[1].Count = 22;
    canvas().Coins[2].Count = 33;
    canvas().Coins[3].Count = 44;
    data().currentDay = 73;
    data().currentDayPlayTime = 120.5f;
    data().currentDayRewardTake = 1;
    data().SaveProgress();
    EXPECT_EQ(character().coinBronze, 11);
    EXPECT_EQ(character().coinSilver, 22);
    EXPECT_EQ(character().coinGold, 33);
    EXPECT_EQ(character().coinRubies, 44);
    EXPECT_EQ(engine::Prefs::GetInt("local_data_current_day"), 73);
    EXPECT_EQ(engine::Prefs::GetFloat("local_data_current_day_play_time"), 120.5f);
    EXPECT_EQ(engine::Prefs::GetInt("local_data_current_day_reward_take"), 1);
}

TEST_F(ProgressTest, AnAchievementIsGrantedOnceWithItsBanner) {
    // Replaces the loaded definitions, so no other achievement can be granted or raise a banner
    // here.
    data().allAchivements = {Achievement(1, AchivementType::Kill, 15000, 1, "Первая кровь")};
    data().AddProgress(AchivementType::Kill, 15000, 1);
    Tick();
    EXPECT_EQ(character().achivementDone, std::vector<int>{1});
    EXPECT_FALSE(canvas().moduleAchivement->activeSelf()) << "the banner waits 0.1 s";
    RunFor(0.2f);
    EXPECT_TRUE(canvas().moduleAchivement->activeSelf());
    EXPECT_EQ(canvas().achivementName->text, "Первая кровь");
    EXPECT_EQ(canvas().achivementIcon->sprite->name, "icon_1");
    // By now 2.6 s have passed since the grant, enough for the banner to have closed by itself.
    RunFor(2.4f);
    EXPECT_FALSE(canvas().moduleAchivement->activeSelf());

    // The counter rises to 2 and still meets the needed 1, so only the list of finished
    // achievements can hold back a second grant.
    data().AddProgress(AchivementType::Kill, 15000, 1);
    Tick();
    RunFor(0.2f);
    EXPECT_EQ(character().achivementDone, std::vector<int>{1});
    EXPECT_FALSE(canvas().moduleAchivement->activeSelf()) << "no second banner";
}

TEST_F(ProgressTest, EveryTierACounterMeetsIsGranted) {
    data().allAchivements = {Achievement(1, AchivementType::Kill, 15000, 10, "Десять"),
                             Achievement(2, AchivementType::Kill, 15000, 100, "Сто"),
                             Achievement(3, AchivementType::Damage, 15000, 1, "Другой счётчик")};
    // Exactly 10 is enough for the first tier. The third definition has the same id and needs just
    // 1, but counts another type and must stay ungranted.
    data().AddProgress(AchivementType::Kill, 15000, 10);
    data().SaveProgress();
    EXPECT_EQ(character().achivementDone, std::vector<int>{1});
    // The saved 10 and the new 90 make 100, so tiers are measured against the running total, not
    // against one session's share.
    data().AddProgress(AchivementType::Kill, 15000, 90);
    data().SaveProgress();
    EXPECT_EQ(character().achivementDone, (std::vector<int>{1, 2})) << "the higher tier listed second";

    // A new character has no progress or finished tiers. Its 150 passes both 10 and 100 in one
    // save, so the search may not stop at the first grant.
    auto fresh = std::make_shared<CustomComponents::Character>("Second", DefaultContent().skins.at(0));
    data().selectedCharacter = fresh;
    data().AddProgress(AchivementType::Kill, 15000, 150);
    data().SaveProgress();
    EXPECT_EQ(fresh->achivementDone, (std::vector<int>{1, 2})) << "both tiers on one tick";
}

TEST_F(ProgressTest, PlayTimeRewardsArriveAfterEachThresholdAndStopAfterFour) {
    const float thresholds[] = {300, 900, 1800, 3600};
    for (size_t k = 0; k < 4; ++k) {
        // Starts one second short. For the first threshold, 299 becomes 300 without a reward, and
        // the next tick brings it: reaching the threshold is not enough, it has to be passed.
        data().currentDayPlayTime = thresholds[k] - 1;
        Tick();
        EXPECT_EQ(data().currentDayPlayTime, thresholds[k]);
        EXPECT_EQ(character().inventoryMail->size(), k) << "not at " << thresholds[k] << " s";
        Tick();
        ASSERT_EQ(character().inventoryMail->size(), k + 1) << "on the tick past " << thresholds[k] << " s";
        EXPECT_EQ(character().inventoryMail->back(), data().microRewards.at(k));
        EXPECT_EQ(data().currentDayRewardTake, static_cast<int>(k + 1));
    }
    // With four rewards taken the counter stands still, so three more ticks leave it at 7200.
    data().currentDayPlayTime = 7200;
    for (int i = 0; i < 3; ++i) Tick();
    EXPECT_EQ(character().inventoryMail->size(), 4u) << "no fifth reward";
    EXPECT_EQ(data().currentDayPlayTime, 7200) << "play time stops counting";
}
