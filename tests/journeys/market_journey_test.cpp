/*
 * Buys from the market offline and checks the result on screen and in the save. Each test seeds a
 * local save, enters the world, taps through the market and ends with "prefs", whose answer holds
 * the stored values. Commands that occur once are looked up by their text; repeated ones are told
 * apart by their position in the command list.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "JourneyRun.h"
#include "TempDir.h"

using Json = nlohmann::ordered_json;

namespace {

// The texts of the buff icons among the objects a dump of the buff panel listed.
std::vector<std::string> BuffLabelsIn(const std::vector<nlohmann::json>& listed) {
    // The slash after moduleBuffParent leaves out the panel's own line, and lines without a text,
    // such as a bare icon's, are skipped. The labels keep the order of the dump.
    std::vector<std::string> labels;
    for (const nlohmann::json& line : listed)
        if (line.value("path", "").find("moduleBuffParent/") != std::string::npos && line.contains("text"))
            labels.push_back(line["text"].get<std::string>());
    return labels;
}

// Compares whole labels, so "2 Days" does not match "12 Days".
bool Holds(const std::vector<std::string>& labels, const std::string& label) {
    return std::find(labels.begin(), labels.end(), label) != labels.end();
}

}  // namespace

// Adds nothing to its base; it gives these tests a suite name of their own.
class MarketJourneys : public OfflineJourney {
protected:
};

TEST_F(MarketJourneys, RubiesBuyAThreeDayBuffWhoseIconShowsItsTime) {
    ASSERT_TRUE(SeedNomad(Data(), {}, {{"local_data_rubies", 800}}));
    // Kept in a variable because its size is the offset of the test's own commands in the answers.
    const std::vector<std::string> entry = EnterOfflineAsNomad();
    const Journey j = Run(Then(entry, {
        "wait 1",
        "tap buttonMarket",
        "tap buttonPremium",
        "tap buttonDuratation3",
        "shown moduleWarningBuyBuffDuratation",
        "tap buttonBuy",
        "shown moduleWarningBuyBuffDuratation",
        "dump moduleBuffParent",
        "wait 1.5",
        "dump moduleBuffParent",
        "prefs",
    }));

    ASSERT_EQ(j.FirstFailure(), "");
    // Counted from the end of the entry, "wait 1" is command 0, so the two "shown" commands are 4
    // and 6 and the two dumps 7 and 9. Their texts are equal, so a lookup by text could not
    // separate them. A step added to the list shifts these numbers.
    EXPECT_TRUE(j.answers.at(entry.size() + 4)["shown"].get<bool>()) << "the prompt opened";
    EXPECT_FALSE(j.answers.at(entry.size() + 6)["shown"].get<bool>()) << "the purchase closed it";
    const auto dumps = j.DumpedPaths("dump moduleBuffParent");
    ASSERT_EQ(dumps.size(), 2u);
    const std::vector<std::string> bought = BuffLabelsIn(j.listed.at(entry.size() + 7));
    // Three days are 3 * 24 * 60 = 4320 minutes, shown as minutes and seconds.
    EXPECT_TRUE(Holds(bought, "4320:0")) << ::testing::PrintToString(bought);
    const std::vector<std::string> ticked = BuffLabelsIn(j.listed.at(entry.size() + 9));
    // By the second dump a little of the three days has passed, so two whole days remain.
    EXPECT_TRUE(Holds(ticked, "2 Days")) << "the tick counts it down by whole days: " << ::testing::PrintToString(ticked);
    const Json prefs = j.AnswerTo("prefs")["prefs"];
    // 800 rubies less the 750 the buff costs.
    EXPECT_EQ(prefs["local_data_rubies"]["value"], 50);
    EXPECT_NE(prefs["local_data_buffsActive"]["value"].get<std::string>().find("20:"), std::string::npos);
}

TEST_F(MarketJourneys, ADailyOfferWatchedThroughTheStandInReachesTheMail) {
    ASSERT_TRUE(SeedNomad(Data(), {}));
    // The first tap on the offer comes before a video has been watched and brings up the message,
    // which buttonOk closes. After "ad watch" the second tap is the one that earns the potions, so
    // the mail must hold a single entry.
    const Journey j = Run(Then(EnterOfflineAsNomad(), {
        "wait 1",
        "tap buttonMarket",
        "tap buttonDailyHealth",
        "text moduleMessageText",
        "tap buttonOk",
        "wait 0.2",  // the refused offer's request for a video is answered first
        "ad watch",
        "wait 0.2",
        "tap buttonDailyHealth",
        "wait 1.5",
        "prefs",
    }));

    ASSERT_EQ(j.FirstFailure(), "");
    EXPECT_EQ(j.AnswerTo("text moduleMessageText")["text"], "NONE ADS");
    const std::string mail = j.AnswerTo("prefs")["prefs"]["local_data_inventoryMail"]["value"].get<std::string>();
    EXPECT_EQ(mail, "301:0:8:purchase,") << "eight health potions, as a purchase";
}
