#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "JourneyRun.h"
#include "TempDir.h"

using Json = nlohmann::ordered_json;

namespace {

// A port on which nothing listens: the client plays offline from the local save.
const char* kNoServer = "127.0.0.1:9";

// The label of the buff icon among the objects a dump of the buff panel listed; "" without one.
std::string BuffLabelIn(const std::vector<nlohmann::json>& listed) {
    for (const nlohmann::json& line : listed) {
        const std::string path = line.value("path", "");
        if (path.find("moduleBuffParent/") == std::string::npos || !line.contains("text")) continue;
        const std::string text = line["text"].get<std::string>();
        if (text != "VIP" && !text.empty()) return text;
    }
    return "";
}

}  // namespace

class MarketJourneys : public ::testing::Test {
protected:
    Journey Run(const std::vector<std::string>& commands) const {
        return Journey::Run({"--headless", "--data-dir", Data(), "--server", kNoServer, "--clock",
                             "2026-01-02T03:04:05Z"},
                            commands, dir.str());
    }
    std::string Data() const { return dir / "data"; }
    TempDir dir;
};

TEST_F(MarketJourneys, RubiesBuyAThreeDayBuffWhoseIconShowsItsTime) {
    ASSERT_TRUE(SeedNomad(Data(), {}, {{"local_data_rubies", 800}}));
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
    EXPECT_TRUE(j.answers.at(entry.size() + 4)["shown"].get<bool>()) << "the prompt opened";
    EXPECT_FALSE(j.answers.at(entry.size() + 6)["shown"].get<bool>()) << "the purchase closed it";
    const auto dumps = j.DumpedPaths("dump moduleBuffParent");
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(BuffLabelIn(j.listed.at(entry.size() + 7)), "4320:0");
    EXPECT_EQ(BuffLabelIn(j.listed.at(entry.size() + 9)), "2 Days") << "the tick counts it down by whole days";
    const Json prefs = j.AnswerTo("prefs")["prefs"];
    EXPECT_EQ(prefs["local_data_rubies"]["value"], 50);
    EXPECT_NE(prefs["local_data_buffsActive"]["value"].get<std::string>().find("20:"), std::string::npos);
}

TEST_F(MarketJourneys, ADailyOfferWatchedThroughTheStandInReachesTheMail) {
    ASSERT_TRUE(SeedNomad(Data(), {}));
    const Journey j = Run(Then(EnterOfflineAsNomad(), {
        "wait 1",
        "tap buttonMarket",
        "tap buttonDailyHealth",
        "text moduleMessageText",
        "tap buttonOk",
        "ad watch",
        "wait 0.2",
        "tap buttonDailyHealth",
        "wait 1.5",
        "prefs",
    }));

    ASSERT_EQ(j.FirstFailure(), "");
    EXPECT_EQ(j.AnswerTo("text moduleMessageText")["text"], "NONE ADS");
    const std::string mail = j.AnswerTo("prefs")["prefs"]["local_data_inventoryMail"]["value"].get<std::string>();
    EXPECT_NE(mail.find("301:8:"), std::string::npos) << mail;
}
