/*
 * Checks the marker of the quest giver in three states: a quest on offer, a quest taken whose item
 * is missing, and a quest taken with the item in the bag. The tests seed a save at the village,
 * enter offline and dump the marker at chosen moments. MarkerLines gathers those dumps in order,
 * and the sprite and colour of each are compared with the state.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "JourneyRun.h"
#include "TempDir.h"

using Json = nlohmann::ordered_json;

namespace {

const std::string kMarker = "/UI/canvasGame/lootInteractiveZoneParent/Quest giver marker";
// MarkerLines finds the dumps by this exact text, so a test has to issue the command through this
// constant.
const std::string kDumpMarker = "dump " + kMarker;
const std::string kLabel = "/UI/canvasGame/moduleController/buttonInteractLoot/label";

// The marker's line of every dump of it, in order.
std::vector<Json> MarkerLines(const Journey& j) {
    // commands and listed run in parallel, and the index stays within the shorter of them. A dump
    // that listed nothing adds no line, which is why the tests check the count before they index
    // the result.
    std::vector<Json> lines;
    for (size_t i = 0; i < j.commands.size() && i < j.listed.size(); ++i)
        if (j.commands[i] == kDumpMarker && !j.listed[i].empty()) lines.push_back(j.listed[i].front());
    return lines;
}

// The channels are red, green, blue and alpha, and alpha must be 1. The tolerance absorbs float
// rounding, as 0.78f is not exactly 0.78. A missing colour ends this helper but not the calling
// test.
void ExpectColour(const Json& line, float r, float g, float b) {
    ASSERT_TRUE(line.contains("color")) << line.dump();
    const Json& c = line["color"];
    EXPECT_NEAR(c[0].get<double>(), r, 1e-4) << line.dump();
    EXPECT_NEAR(c[1].get<double>(), g, 1e-4) << line.dump();
    EXPECT_NEAR(c[2].get<double>(), b, 1e-4) << line.dump();
    EXPECT_NEAR(c[3].get<double>(), 1, 1e-4) << line.dump();
}

}  // namespace

class QuestGiverJourneys : public OfflineJourney {
protected:
    // "Nomad" saved on the device in English at the village, having done the first quest.
    void SeedCharacter(std::vector<std::pair<std::string, std::string>> texts) {
        // A failed ASSERT returns from this helper alone; the test that called it carries on.
        ASSERT_TRUE(SeedNomadAtTheVillage(Data(), std::move(texts)));
    }
};

TEST_F(QuestGiverJourneys, TheMarkerOffersAQuestThenWaitsInSilverForItsItemsOnceTaken) {
    SeedCharacter({});
    const std::string ghost = kPlayerGhost;
    // One dump is taken before the walk, with the hunt still on offer, and one after accepting it.
    // The walk ends 1.1 units short of the giver, and the tap waits until the button's label
    // offers to talk.
    const Journey j = Run(Then(EnterOfflineAsNomad(), {
        "wait 1.5",
        kDumpMarker,
        // Up to the quest giver at (14, 0, -4): the wolf hunt taken from the first row.
        "goto " + ghost + " 12.9 0 -4",
        "until " + ghost + " near 12.9 0 -4 0.5 30",
        "until " + kLabel + " text=Talk 5",
        "wait 1.2",
        "tap buttonInteractLoot",
        "until moduleQuest shown 2",
        "tap /UI/canvasGame/moduleQuest/questButtonParentView/questButtonParent/questButton",
        "until questInformation shown 2",
        "tap buttomQuestAccept",
        "wait 1.5",
        kDumpMarker,
    }));
    ASSERT_EQ(j.FirstFailure(), "");
    const std::vector<Json> lines = MarkerLines(j);
    ASSERT_EQ(lines.size(), 2u);

    EXPECT_TRUE(lines[0].value("active", false)) << "the wolf hunt can be taken up";
    EXPECT_EQ(lines[0].value("sprite", ""), "quest_take");
    ExpectColour(lines[0], 1, 0.78f, 0.04f);

    EXPECT_TRUE(lines[1].value("active", false));
    EXPECT_EQ(lines[1].value("sprite", ""), "quest_give") << "the hunt is taken";
    // Equal red, green and blue make the silver: the hunt is active, but the bag has no fang yet.
    ExpectColour(lines[1], 0.78f, 0.78f, 0.78f);
}

TEST_F(QuestGiverJourneys, AWolfFangInTheResourceBagTurnsTheMarkerOrange) {
    // The hunt, quest 101, is already active and one fang, item 701, lies in the bag, so the
    // marker can be read without walking to the giver.
    SeedCharacter({{"local_data_questsActive", "101,"}, {"local_data_inventoryResource", "701:0:1,205:0:4,"}});
    const Journey j = Run(Then(EnterOfflineAsNomad(), {"wait 1.5", kDumpMarker}));
    ASSERT_EQ(j.FirstFailure(), "");
    const std::vector<Json> lines = MarkerLines(j);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].value("active", false));
    EXPECT_EQ(lines[0].value("sprite", ""), "quest_give");
    // The same colour as for a quest on offer; the sprite is what tells the two states apart.
    ExpectColour(lines[0], 1, 0.78f, 0.04f);
}
