/*
 * Plays the client offline in scripted sessions and checks what the screen shows against what the
 * preferences hold afterwards. A test first seeds a saved character into a temporary data
 * directory, then starts the client one or more times over that directory with a chosen clock.
 * Because the sessions of a test share the directory, a claim made in one is still there in the
 * next, which is how the day-long wait between rewards is tested. Answers line up with commands,
 * so they can be picked by index or by command text.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "JourneyRun.h"
#include "TempDir.h"

using Json = nlohmann::ordered_json;

namespace {

const std::string kStrip = "/UI/canvasGame/moduleMarket/panelReward/moduleDailyRewards/parentDayRewardView/parentDayReward";
const std::string kDay1 = kStrip + "/dayReward1";
const std::string kDay2 = kStrip + "/dayReward2";
// The first row of the mail window.
const std::string kMailRow = "/UI/canvasGame/moduleMail/mailMessagesParentView/mailMessagesParent/mailMessage";
// A port on which nothing listens: the client plays offline from the local save.
const char* kNoServer = "127.0.0.1:9";

// Offline entry, then the market, which opens on the daily-reward strip.
const std::vector<std::string> kOpenTheStrip = Then(EnterOfflineAsNomad(), {"tap buttonMarket", "wait 0.2"});

// The daily-reward clock in the preferences: year, month, day, hour and minute.
std::vector<int> ClockOf(const Json& prefs) {
    // All five keys must be present and hold numbers, since the const operator[] of the JSON type
    // neither adds nor defaults a missing key. Seconds have no key, so a claim at 03:04:05 shows
    // up as 3 and 4.
    std::vector<int> clock;
    for (const char* key : {"next_reward_year", "next_reward_month", "next_reward_day", "next_reward_hour",
                            "next_reward_minute"})
        clock.push_back(prefs[key]["value"].get<int>());
    return clock;
}

}  // namespace

class DailyRewardJourneys : public ::testing::Test {
protected:
    // "Nomad" saved on the device in English, whose next daily reward was due on 1 January 2026.
    void SeedCharacter(const std::vector<std::pair<std::string, std::string>>& texts = {}) {
        std::vector<std::pair<std::string, std::string>> all{{"settings_language", "en"}};
        all.insert(all.end(), texts.begin(), texts.end());
        // The due date lies a day before the first session's clock, so day 1 can be claimed at
        // once. ASSERT_TRUE needs a function that returns void, as this one does.
        ASSERT_TRUE(SeedNomad(Data(), all, {{"next_reward_year", 2026}, {"next_reward_month", 1}, {"next_reward_day", 1}}));
    }

    // One run of the client over the same data directory, its clock starting at `clock`.
    Journey Run(const std::string& clock, const std::vector<std::string>& commands) const {
        return Journey::Run({"--headless", "--data-dir", Data(), "--server", kNoServer, "--clock", clock}, commands,
                            dir.str());
    }

    std::string Data() const { return dir / "data"; }
    TempDir dir;
};

TEST_F(DailyRewardJourneys, TodaysRewardIsClaimedAndTheNextOnlyADayLater) {
    SeedCharacter();
    const Journey today = Run("2026-01-02T03:04:05Z",
                              Then(kOpenTheStrip, {"shown " + kDay1 + "/takedRewardIcon", "tap " + kDay1,
                                                   "shown " + kDay1 + "/takedRewardIcon", "tap " + kDay2,
                                                   "shown " + kDay2 + "/takedRewardIcon", "wait 1.5", "prefs"}));
    ASSERT_EQ(today.FirstFailure(), "");
    // Opening the strip takes answers 0 to 7, so this script's own commands start at 8: the mark
    // of day 1, a tap, the mark again at 10, a tap on day 2, and its mark at 12. A step added to
    // the entry or to kOpenTheStrip shifts these indices in all three sessions.
    EXPECT_FALSE(today.answers.at(8)["shown"].get<bool>()) << "day 1 is not claimed yet";
    EXPECT_TRUE(today.answers.at(10)["shown"].get<bool>()) << "day 1 claimed";
    EXPECT_FALSE(today.answers.at(12)["shown"].get<bool>()) << "day 2 must wait a day";
    const Json claimed = today.AnswerTo("prefs")["prefs"];
    // Claimed days are kept as a list with a comma after each number, so day 1 alone reads "1,"
    // and claiming day 2 makes it "1,2,".
    EXPECT_EQ(claimed["local_data_dailyRewardDone"]["value"], "1,");
    EXPECT_EQ(claimed["local_data_bronze"]["value"], 50) << "day 1 gives 50 bronze";
    EXPECT_EQ(ClockOf(claimed), (std::vector<int>{2026, 1, 3, 3, 4})) << "a day after the claim";

    // Started again the same evening: day 2 still waits.
    const Journey evening = Run("2026-01-02T20:00:00Z",
                                Then(kOpenTheStrip, {"tap " + kDay2, "shown " + kDay1 + "/takedRewardIcon",
                                                     "shown " + kDay2 + "/takedRewardIcon", "wait 1.5", "prefs"}));
    ASSERT_EQ(evening.FirstFailure(), "");
    EXPECT_TRUE(evening.answers.at(9)["shown"].get<bool>()) << "day 1 shows its mark";
    EXPECT_FALSE(evening.answers.at(10)["shown"].get<bool>()) << "day 2 is not claimed";
    const Json waited = evening.AnswerTo("prefs")["prefs"];
    EXPECT_EQ(waited["local_data_dailyRewardDone"]["value"], "1,");
    // At 20:00 the wait still has 7 hours and 4 minutes to run, so the refused tap must give no
    // silver and leave the claimed days and the clock as they were.
    EXPECT_EQ(waited["local_data_silver"]["value"], 0);
    EXPECT_EQ(ClockOf(waited), (std::vector<int>{2026, 1, 3, 3, 4}));

    // Started again the next morning, after the clock: day 2 is claimed.
    const Journey next = Run("2026-01-03T03:10:00Z",
                             Then(kOpenTheStrip, {"shown " + kDay1 + "/takedRewardIcon", "tap " + kDay2,
                                                  "shown " + kDay2 + "/takedRewardIcon", "wait 1.5", "prefs"}));
    ASSERT_EQ(next.FirstFailure(), "");
    EXPECT_TRUE(next.answers.at(8)["shown"].get<bool>()) << "day 1 shows its mark";
    EXPECT_TRUE(next.answers.at(10)["shown"].get<bool>()) << "day 2 claimed";
    const Json second = next.AnswerTo("prefs")["prefs"];
    EXPECT_EQ(second["local_data_dailyRewardDone"]["value"], "1,2,");
    EXPECT_EQ(second["local_data_silver"]["value"], 1) << "day 2 gives a silver coin";
    EXPECT_EQ(second["local_data_bronze"]["value"], 50);
    // The next wait counts from this claim at 03:10, not from 03:04, when the reward fell due.
    EXPECT_EQ(ClockOf(second), (std::vector<int>{2026, 1, 4, 3, 10}));
}

TEST_F(DailyRewardJourneys, MailRowsSavedOnTheDeviceAreTakenIntoTheWalletAndTheInventory) {
    // Two mail rows: five of item 4 and two of item 301, the count being the third field.
    SeedCharacter({{"local_data_inventoryMail", "4:0:5:purchase,301:0:2:administration,"}});
    const Journey j = Run("2026-01-02T03:04:05Z",
                          Then(EnterOfflineAsNomad(),
                               {"tap button_mail", "text " + kMailRow + "/name", "tap " + kMailRow + "/buttonTake",
                                "wait 0.2", "text " + kMailRow + "/name", "tap " + kMailRow + "/buttonTake", "wait 0.2",
                                "dump /UI/canvasGame/moduleMail/mailMessagesParentView/mailMessagesParent", "wait 1.5",
                                "prefs"}));
    ASSERT_EQ(j.FirstFailure(), "");
    // Both reads use the path of the first row: once the rubies are taken, the potion's row has
    // moved up into it.
    EXPECT_EQ(j.TextsOf(kMailRow + "/name"), (std::vector<std::string>{"Ruby", "Health potion"}));
    const std::vector<std::vector<std::string>> rows =
        j.DumpedPaths("dump /UI/canvasGame/moduleMail/mailMessagesParentView/mailMessagesParent");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].size(), 1u) << "only the rows' holder is left";
    const Json prefs = j.AnswerTo("prefs")["prefs"];
    EXPECT_EQ(prefs["local_data_rubies"]["value"], 5);
    EXPECT_EQ(prefs["local_data_inventoryMail"]["value"], "");
    const std::string main = prefs["local_data_inventoryMain"]["value"];
    // The potions reach the bag with their count of 2. A search is enough here, because the seed
    // does not fix what else the bag holds.
    EXPECT_NE(main.find("301:0:2,"), std::string::npos) << main;
}
