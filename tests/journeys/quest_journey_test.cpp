#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "JourneyRun.h"
#include "TempDir.h"

using Json = nlohmann::ordered_json;

namespace {

const std::string kGhost = "World/transformPlayerParent/LocalPlayer/ghost";
const std::string kLabel = "/UI/canvasGame/moduleController/buttonInteractLoot/label";
const std::string kRows = "/UI/canvasGame/moduleQuest/questButtonParentView/questButtonParent";
// The first row of the list.
const std::string kFirstRow = kRows + "/questButton";
// Offline entry from the stored pair at the village, a walk up to the quest giver, who stands at
// (14, 0, -4), and a press of the interact button once it offers to talk.
const std::vector<std::string> kTalkToTheQuestGiver = Then(EnterOfflineAsNomad(), {
    "goto " + kGhost + " 12.9 0 -4",
    "until " + kGhost + " near 12.9 0 -4 0.5 30",
    "until " + kLabel + " text=Talk 5",
    "wait 1.2",
    "tap buttonInteractLoot",
    "until moduleQuest shown 2",
    "dump " + kRows,
    "text " + kFirstRow + "/questName",
    "tap " + kFirstRow,
    "until questInformation shown 2",
    "text questInformationWindowName",
    "shown buttomQuestAccept",
    "shown buttomQuestDone",
});

// How many rows of the quest list the dump of the list showed.
int RowsListed(const Journey& j) {
    const std::vector<std::vector<std::string>> dumps = j.DumpedPaths("dump " + kRows);
    int rows = 0;
    if (!dumps.empty())
        for (const std::string& path : dumps[0]) rows += path.ends_with("/questButton");
    return rows;
}

}  // namespace

class QuestJourneys : public OfflineJourney {
protected:
    // "Nomad" saved on the device in English at the village, having done the first quest, with
    // `more` saved texts.
    void SeedCharacter(std::vector<std::pair<std::string, std::string>> texts) {
        ASSERT_TRUE(SeedNomadAtTheVillage(Data(), std::move(texts)));
    }

};

TEST_F(QuestJourneys, TheQuestGiverOffersTheWolfHuntAndThePlayerTakesIt) {
    SeedCharacter({});
    const Journey j = Run(Then(kTalkToTheQuestGiver,
                               {"tap buttomQuestAccept", "shown moduleQuest", "text " + kLabel, "wait 0.5", "prefs"}));
    ASSERT_EQ(j.FirstFailure(), "");

    EXPECT_EQ(RowsListed(j), 2) << "the first quest is done: the wolf hunt and the furrier's quest are offered";
    EXPECT_EQ(j.AnswerTo("text " + kFirstRow + "/questName")["text"], "Wolf threat");
    EXPECT_EQ(j.AnswerTo("text questInformationWindowName")["text"], "Wolf threat");
    EXPECT_TRUE(j.AnswerTo("shown buttomQuestAccept")["shown"].get<bool>());
    EXPECT_FALSE(j.AnswerTo("shown buttomQuestDone")["shown"].get<bool>());
    EXPECT_FALSE(j.AnswerTo("shown moduleQuest")["shown"].get<bool>()) << "accepting closes the list";
    EXPECT_EQ(j.AnswerTo("text " + kLabel)["text"], "Поговорить");
    const Json prefs = j.AnswerTo("prefs")["prefs"];
    EXPECT_EQ(prefs["local_data_questsActive"]["value"], "101,");
    EXPECT_EQ(prefs["local_data_questsCompleted"]["value"], "100,");
}

TEST_F(QuestJourneys, AWolfFangHandsTheHuntInForItsReward) {
    SeedCharacter({{"local_data_questsActive", "101,"}, {"local_data_inventoryResource", "701:0:1,205:0:4,"}});
    const Journey j = Run(Then(kTalkToTheQuestGiver, {"tap buttomQuestDone", "shown moduleQuest", "wait 1.2", "prefs"}));
    ASSERT_EQ(j.FirstFailure(), "");

    EXPECT_EQ(RowsListed(j), 1) << "while the hunt is taken the giver offers nothing after it";
    EXPECT_EQ(j.AnswerTo("text " + kFirstRow + "/questName")["text"], "Wolf threat");
    EXPECT_FALSE(j.AnswerTo("shown buttomQuestAccept")["shown"].get<bool>());
    EXPECT_TRUE(j.AnswerTo("shown buttomQuestDone")["shown"].get<bool>()) << "the fang in the bag makes it ready";
    EXPECT_FALSE(j.AnswerTo("shown moduleQuest")["shown"].get<bool>());
    const Json prefs = j.AnswerTo("prefs")["prefs"];
    EXPECT_EQ(prefs["local_data_questsActive"]["value"], "");
    EXPECT_EQ(prefs["local_data_questsCompleted"]["value"], "100,101,");
    EXPECT_EQ(prefs["local_data_silver"]["value"], 2) << "the reward's two silver coins";
    // The fang's stack is left empty (the inventory screen's redraw drops it); the herbs stay.
    EXPECT_EQ(prefs["local_data_inventoryResource"]["value"], "701:0:0,205:0:4,");
    const std::string main = prefs["local_data_inventoryMain"]["value"];
    EXPECT_NE(main.find("401:"), std::string::npos) << "the reward's bolts: " << main;
}
