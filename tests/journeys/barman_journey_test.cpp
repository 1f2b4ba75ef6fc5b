/*
 * Plays two offline visits to the barman and checks the meal bought there, once with no video
 * available and once with a video watched. AtTheBarman seeds the save, plays the whole script and
 * returns after the run, so the checks work on recorded answers. BuffIconsIn turns a dump's
 * objects into icons with labels, while the bronze and the active buffs are read from the
 * preferences printed at the end of the script.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "JourneyRun.h"
#include "TempDir.h"

using Json = nlohmann::ordered_json;

namespace {

const std::string kBarman = "/UI/canvasGame/moduleBarman";

// From the world's start on map_03: the walk to the barman at (-18.5, 0, -12) and his window opened.
std::vector<std::string> OpenTheBarman() {
    return {"wait 1.5",
            "goto " + kPlayerGhost + " -18.5 0 -10.9",
            "until " + kPlayerGhost + " near -18.5 0 -10.9 0.5 60",
            "until buttonInteractLoot shown 5",
            "tap buttonInteractLoot",
            "until moduleBarman shown 2"};
}

// The buff icons' labels and sprites among the objects a dump of the buff panel listed.
struct BuffIcon {
    std::string sprite, label;
    bool active = false;
};
// Relies on the order of the dump: a text line belongs to the last buffIcon line before it, and
// texts that come before the first icon are dropped.
std::vector<BuffIcon> BuffIconsIn(const std::vector<nlohmann::json>& listed) {
    std::vector<BuffIcon> icons;
    for (const nlohmann::json& line : listed) {
        const std::string path = line.value("path", "");
        if (path.find("moduleBuffParent/") == std::string::npos) continue;
        if (path.ends_with("/buffIcon")) {
            icons.push_back({line.value("sprite", ""), "", line.value("active", false)});
        } else if (!icons.empty() && line.contains("text")) {
            // If several texts follow one icon, the last one stays as its label.
            icons.back().label = line["text"].get<std::string>();
        }
    }
    return icons;
}

}  // namespace

class BarmanJourneys : public OfflineJourney {
protected:
    // Nomad with 100 bronze on map_03 at the barman's open window, then `then`.
    Journey AtTheBarman(const std::vector<std::string>& then) const {
        // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function that
        // returns void.
        EXPECT_TRUE(SeedNomad(Data(), {{"local_data_location", "map_03"}}, {{"local_data_bronze", 100}}));
        return Run(Then(Then(EnterOfflineAsNomad(), OpenTheBarman()), then));
    }
};

TEST_F(BarmanJourneys, BreadEatenAtTheBarmanShowsItsBuffAndIsSaved) {
    const Journey j = AtTheBarman({
        "text " + kBarman + "/eatInformationWindowName",
        "text " + kBarman + "/eatInformationWindowPriceBronzeLine/eatInformationWindowPriceBronzeHolder1/"
        "eatInformationWindowPriceBronzeHolder2/eatInformationWindowPriceBronze",
        // With no video to watch the no-ads buff is on, and the buy button serves the video meal at once.
        "tap eatInformationWindowButtonBuyEat",
        "shown " + kBarman + "/eatModuleReward",
        "dump moduleBuffParent",
        "wait 1.5",
        "prefs",
    });
    // Fatal on purpose: the index lookups below need one answer for each command.
    ASSERT_EQ(j.FirstFailure(), "");

    EXPECT_EQ(j.AnswerTo("text " + kBarman + "/eatInformationWindowName")["text"], "bread") << "the first food";
    EXPECT_EQ(j.AnswerTo("text " + kBarman + "/eatInformationWindowPriceBronzeLine/eatInformationWindowPriceBronzeHolder1/"
        "eatInformationWindowPriceBronzeHolder2/eatInformationWindowPriceBronze")["text"], "40");
    EXPECT_FALSE(j.AnswerTo("shown " + kBarman + "/eatModuleReward")["shown"].get<bool>());

    // The dump's objects are found by the command's position, as AnswerTo gives only the closing
    // answer. If the command were renamed in the script alone, at() would throw instead of reading
    // past the end.
    size_t dumped = 0;
    while (j.commands.at(dumped) != "dump moduleBuffParent") ++dumped;
    // Without this flag a dump with no bread icon would pass, since the loop would check nothing.
    bool bread = false;
    for (const BuffIcon& icon : BuffIconsIn(j.listed.at(dumped))) {
        if (icon.sprite != "icon_buff_bread") continue;
        bread = true;
        EXPECT_TRUE(icon.active);
        // 600 seconds are 10 minutes and 0 seconds, and the seconds are not padded to two digits.
        EXPECT_EQ(icon.label, "10:0") << "the video meal's 600 seconds";
    }
    EXPECT_TRUE(bread) << "the bread's buff icon";

    const Json prefs = j.AnswerTo("prefs")["prefs"];
    // 100 bronze seeded less the price of 40.
    EXPECT_EQ(prefs["local_data_bronze"]["value"], 60);
    const std::string buffs = prefs["local_data_buffsActive"]["value"].get<std::string>();
    // The id counts only at the start or after a comma, so an entry such as "110:" is not taken
    // for 10.
    EXPECT_TRUE(buffs.starts_with("10:") || buffs.find(",10:") != std::string::npos) << buffs;
}

TEST_F(BarmanJourneys, AMealPaidWithAWatchedVideoThroughTheStandIn) {
    const Journey j = AtTheBarman({
        // A video ready ends the no-ads buff until the next tick: the buy button offers the ways to pay.
        "ad watch",
        "frames 2",
        "tap eatInformationWindowButtonBuyEat",
        "shown " + kBarman + "/eatModuleReward",
        "tap buttonPaymentAds",
        "wait 0.5",
        "shown " + kBarman + "/eatModuleReward",
        "dump moduleBuffParent",
        "wait 1.5",
        "prefs",
    });
    ASSERT_EQ(j.FirstFailure(), "");

    // The same "shown" command occurs twice and AnswerTo would return only the first, so later
    // answers are reached by offset: +1 is the tap, +2 the wait, +3 the second "shown" and +4 the
    // dump. Adding a step between them shifts these numbers.
    size_t first = 0;
    while (j.commands.at(first) != "shown " + kBarman + "/eatModuleReward") ++first;
    EXPECT_TRUE(j.answers.at(first)["shown"].get<bool>()) << "the ways to pay opened";
    EXPECT_FALSE(j.answers.at(first + 3)["shown"].get<bool>()) << "the paid meal closed them";

    bool bread = false;
    for (const BuffIcon& icon : BuffIconsIn(j.listed.at(first + 4))) {
        if (icon.sprite != "icon_buff_bread") continue;
        bread = true;
        EXPECT_EQ(icon.label, "10:0");
    }
    EXPECT_TRUE(bread) << "the bread's buff icon";
    // The 40 bronze are expected to go on this path too, leaving 60.
    EXPECT_EQ(j.AnswerTo("prefs")["prefs"]["local_data_bronze"]["value"], 60);
}
