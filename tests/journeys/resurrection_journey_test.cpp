#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "JourneyRun.h"
#include "TempDir.h"

using Json = nlohmann::ordered_json;

namespace {

// Offline entry from the stored pair, then the stuck character's kill from the fast panel.
const std::vector<std::string> kEnterAndDie = Then(EnterOfflineAsNomad(), {
    "wait 1",
    "tap buttonFastPanel",
    "tap buttonStuckCharacter",
    "tap buttonKill",
    "shown moduleRessurection",
    "shown moduleController",
});

// After the way back: the death screen, the HUD and its two button sets, and the save.
const std::vector<std::string> kBackChecks{"wait 1",
                                           "shown moduleRessurection",
                                           "shown moduleController",
                                           "shown ButtomsCombatFalse",
                                           "shown ButtomsCombatTrue",
                                           "prefs"};

bool ShownAnswer(const Journey& j, size_t command) { return j.answers.at(command)["shown"].get<bool>(); }

}  // namespace

class ResurrectionJourneys : public OfflineJourney {
protected:
    // A character saved at (25, 0, 0) with half its health and `rubies`.
    void SeedCharacter(int rubies) {
        ASSERT_TRUE(SeedNomad(Data(),
                              {{"local_data_location", "map_03"}, {"local_data_posx", "25"},
                               {"local_data_currentHealth", "-50"}},
                              {{"local_data_rubies", rubies}}));
    }

    // After the death: the death screen over a hidden HUD, and the local save left as it was.
    void ExpectDeathScreen(const Journey& j) const {
        EXPECT_TRUE(j.AnswerTo("shown moduleRessurection")["shown"].get<bool>());
        EXPECT_FALSE(j.AnswerTo("shown moduleController")["shown"].get<bool>());
    }

    // Back: the plain HUD without the death screen, full health at the village.
    void ExpectBackAtTheVillage(const Journey& j, size_t firstCheck) const {
        EXPECT_FALSE(ShownAnswer(j, firstCheck)) << "the death screen closed";
        EXPECT_TRUE(ShownAnswer(j, firstCheck + 1)) << "the HUD returned";
        EXPECT_TRUE(ShownAnswer(j, firstCheck + 2)) << "the free-movement buttons";
        EXPECT_FALSE(ShownAnswer(j, firstCheck + 3)) << "no combat buttons";
        const Json prefs = j.AnswerTo("prefs")["prefs"];
        EXPECT_EQ(prefs["local_data_currentHealth"]["value"], "100");
        // Of the world's two resurrection points the village, at (16, 0, 8), is the nearer one to where
        // the player fell; the outpost lies near x 122.
        EXPECT_EQ(prefs["local_data_posx"]["value"], "16");
        EXPECT_EQ(prefs["local_data_posz"]["value"], "8");
    }

    // Enters with `rubies`, dies, takes `way` back and checks the HUD and the save after it.
    Journey DieAndComeBack(int rubies, const std::vector<std::string>& way) {
        SeedCharacter(rubies);
        const std::vector<std::string> commands = Then(kEnterAndDie, way);
        const Journey j = Run(Then(commands, kBackChecks));
        EXPECT_EQ(j.FirstFailure(), "");
        if (!j.FirstFailure().empty()) return j;
        ExpectDeathScreen(j);
        ExpectBackAtTheVillage(j, commands.size() + 1);
        return j;
    }

};

TEST_F(ResurrectionJourneys, TheStuckCharacterDiesAndComesBackFree) {
    DieAndComeBack(0, {"tap buttonRessurectionFree"});
}

TEST_F(ResurrectionJourneys, FortyRubiesBuyTheWayBack) {
    const Journey j = DieAndComeBack(40, {"tap buttonRessurectionPaid"});
    EXPECT_EQ(j.AnswerTo("prefs")["prefs"]["local_data_rubies"]["value"], 0);
}

TEST_F(ResurrectionJourneys, ThirtyNineRubiesLeaveThePlayerDeadWithAMessage) {
    SeedCharacter(39);
    const size_t stillDead = kEnterAndDie.size() + 2;
    const Journey j = Run(Then(kEnterAndDie, {"tap buttonRessurectionPaid", "wait 1", "shown moduleRessurection",
                                              "text moduleMessageText", "prefs"}));

    ASSERT_EQ(j.FirstFailure(), "");
    EXPECT_TRUE(ShownAnswer(j, stillDead));
    EXPECT_EQ(j.AnswerTo("text moduleMessageText")["text"], "Недостаточно рубинов");
    EXPECT_EQ(j.AnswerTo("prefs")["prefs"]["local_data_rubies"]["value"], 39);
}

TEST_F(ResurrectionJourneys, AWatchedVideoBuysTheWayBackAndWithoutOneTheMessageSaysSo) {
    const Journey j = DieAndComeBack(0, {"tap buttonRessurectionAds", "wait 0.2", "text moduleMessageText",
                                         "tap buttonOk", "ad watch", "wait 0.2", "tap buttonRessurectionAds"});
    EXPECT_EQ(j.AnswerTo("text moduleMessageText")["text"], "NONE ADS");
}

TEST_F(ResurrectionJourneys, AVideoClosedEarlyGivesTheFreeWayBack) {
    DieAndComeBack(0, {"ad close", "wait 0.2", "tap buttonRessurectionAds"});
}
