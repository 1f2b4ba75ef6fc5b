/*
 * Covers smaller services of the game data: text validation, tutorial hints, quest rows, closing
 * the mail and the references set up in the scene. After Start() a test calls a method of data()
 * or invokes a button, then reads the scene objects or the preferences. Tutorial progress lives in
 * the "tutorial_1" preference, and the hints are children of one object. Quest rows come from the
 * selected character's active ids, looked up in data().allQuests.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameSceneFixture.h"
#include "engine/core/Transform.h"
#include "engine/storage/Prefs.h"
#include "engine/core/Destroy.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/ManagerSettings.h"
#include "state/ItemData.h"
#include "ui/QuestInfo.h"

using engine::Prefs;

TEST_F(GameSceneTest, CheckValidationStringDataAcceptsOnlyTheAllowedCharacters) {
    Start();
    struct Case {
        const char* text;
        bool valid;
    };
    // Letters, digits, the dot and the at sign pass; the empty text does not. The Cyrillic cases
    // and the lone byte \xff check that input outside ASCII is rejected, also after a valid
    // beginning.
    for (const Case& c : {Case{"walker@mail.ru", true}, Case{"Zz09.@", true}, Case{"a", true}, Case{"", false},
                          Case{"walker mail", false}, Case{"walker_1", false}, Case{"walker-1", false},
                          Case{"Охотник", false}, Case{"walkerП", false}, Case{"walker\xff", false},
                          Case{"walker!", false}, Case{"tab\t", false}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(data().CheckValidationStringData(c.text), c.valid);
    }
    // The allowed set can be replaced at run time. In UTF-8 the two Cyrillic letters used here are
    // D0 9F and D0 A0, so a match on the first byte alone would wrongly accept the second.
    data().checkedSymbols = "abcП";
    EXPECT_TRUE(data().CheckValidationStringData("abПa"));
    EXPECT_FALSE(data().CheckValidationStringData("abР")) << "a character sharing a byte with an allowed one";
}

struct TutorialCase {
    int stored;
    int expectedStep;
    std::vector<int> shownAfter;  // hints shown after the call
};

// GoogleTest allows no minus sign in a parameter name, so -1 becomes "StoredMinus1".
std::string StepName(int stored) { return "Stored" + (stored < 0 ? "Minus" + std::to_string(-stored) : std::to_string(stored)); }

// GoogleTest finds this overload by itself and uses it in failure messages in place of a dump of
// the struct's bytes.
void PrintTo(const TutorialCase& c, std::ostream* out) { *out << "stored " << c.stored; }

class Tutorial : public GameSceneTest, public ::testing::WithParamInterface<TutorialCase> {
protected:
    // Gives child indices counted from 0, so the hint of step 3 is reported as 2. activeSelf looks
    // at the child's own flag, whether or not its parents are shown.
    std::vector<int> ShownHints() {
        std::vector<int> shown;
        engine::Transform* hints = data().tutorial1->transform();
        for (int i = 0; i < hints->childCount(); ++i)
            if (hints->GetChild(i)->gameObject()->activeSelf()) shown.push_back(i);
        return shown;
    }
};

TEST_P(Tutorial, AdvancesOneHintPerStep) {
    const TutorialCase& c = GetParam();
    Prefs::SetInt("tutorial_1", c.stored);
    Start();
    ASSERT_EQ(data().tutorial1->transform()->childCount(), 7);
    // The hint of the stored step is the one on screen before the call.
    if (c.stored >= 1 && c.stored <= 7)
        data().tutorial1->transform()->GetChild(c.stored - 1)->gameObject()->SetActive(true);
    // One call stores the next step and swaps the hints: with 3 stored, child 2 is hidden, child 3
    // is shown and 4 is stored.
    data().Tutorial1Update();
    EXPECT_EQ(Prefs::GetInt("tutorial_1"), c.expectedStep);
    EXPECT_EQ(ShownHints(), c.shownAfter);
}

// Step 7 has the last hint, so it moves to 999 with none shown. The stored values 999, 42 and -1
// lie outside the running steps and must stay as they are.
INSTANTIATE_TEST_SUITE_P(Steps, Tutorial,
                         ::testing::Values(TutorialCase{0, 1, {0}}, TutorialCase{1, 2, {1}}, TutorialCase{3, 4, {3}},
                                           TutorialCase{6, 7, {6}}, TutorialCase{7, 999, {}},
                                           TutorialCase{999, 999, {}}, TutorialCase{42, 42, {}},
                                           TutorialCase{-1, -1, {}}),
                         [](const auto& info) { return StepName(info.param.stored); });

TEST_F(GameSceneTest, FinishedTutorialRestartsWhenStepZeroIsStored) {
    Prefs::SetInt("tutorial_1", 999);
    Start();
    data().Tutorial1Update();
    EXPECT_EQ(Prefs::GetInt("tutorial_1"), 999);
    // The scene is not started again in between, so the update has to read the preference afresh
    // on this call.
    Prefs::SetInt("tutorial_1", 0);  // what handing in quest 100 stores
    data().Tutorial1Update();
    EXPECT_EQ(Prefs::GetInt("tutorial_1"), 1);
    EXPECT_TRUE(data().tutorial1->transform()->GetChild(0)->gameObject()->activeSelf());
}

// A quest asking for five pelts, with pelts in the resource and the main inventory.
class QuestRows : public GameSceneTest {
protected:
    void SetUp() override {
        Start();
        auto pelt = std::make_shared<ItemData>();
        pelt->id = 9001;
        pelt->nameRu = "Шкура волка";
        pelt->nameEn = "Wolf pelt";
        auto quest = std::make_shared<QuestData>();
        quest->id = 9100;
        quest->nameRu = "Охота";
        quest->nameEn = "The hunt";
        quest->objectives.push_back({pelt, 5});
        data().allQuests.push_back(quest);

        character = std::make_shared<CustomComponents::Character>("Hunter", "texture_skin_01");
        // The second id has no definition and tests the row made for an unknown quest.
        character->activeQuests = {"9100", "777"};
        // Two stacks in the resource list make 3, and 4 more lie in the main list. An expected 3/5
        // shows that the main list is not counted; both together would give 7.
        character->inventoryResource->push_back(std::make_shared<Item>(pelt, 1));
        character->inventoryResource->push_back(std::make_shared<Item>(pelt, 2));
        character->inventoryMain->push_back(std::make_shared<Item>(pelt, 4));
        data().selectedCharacter = character;
    }

    // Rows are found through their parent, in child order, which is expected to follow the order
    // of the active quest ids.
    std::vector<QuestInfo*> Rows() {
        std::vector<QuestInfo*> rows;
        engine::Transform* parent = data().questInfosParent.get();
        for (int i = 0; i < parent->childCount(); ++i)
            rows.push_back(parent->GetChild(i)->gameObject()->GetComponent<QuestInfo>());
        return rows;
    }

    std::shared_ptr<CustomComponents::Character> character;
};

TEST_F(QuestRows, ShowTheFirstObjectiveCountedInTheResourceInventory) {
    struct Case {
        Language language;
        const char* name;
        const char* progress;
    };
    // The definitions have Russian and English names. For Portuguese the row keeps the template's
    // texts, even though the quest is found and its id is set.
    for (const Case& c : {Case{Language::ru, "Охота", "Шкура волка 3/5"},
                          Case{Language::en, "The hunt", "Wolf pelt 3/5"}, Case{Language::pt, "quest", ""}}) {
        SCOPED_TRACE(static_cast<int>(c.language));
        // Loading adds rows to the parent, so those of the previous pass are destroyed here and a
        // frame is run to let them go. Otherwise they could be counted among the two expected
        // below.
        for (QuestInfo* row : Rows()) engine::Destroy(row->gameObject());
        Frame();
        ManagerSettings::instance->language = c.language;
        data().LoadQuestInfos();
        const std::vector<QuestInfo*> rows = Rows();
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0]->quest_info_name->text, c.name);
        EXPECT_EQ(rows[0]->quest_info_progress->text, c.progress);
        EXPECT_EQ(rows[0]->quest_id, 9100);
        // A quest id that no definition has still gets a row, with the template's texts.
        EXPECT_EQ(rows[1]->quest_info_name->text, "quest");
        EXPECT_EQ(rows[1]->quest_id, 0);
        // The loader leaves this list empty, so code that needs the rows has to go through the
        // parent object.
        EXPECT_TRUE(data().questInfos.empty());
    }
}

TEST_F(GameSceneTest, ClosingTheMailRemembersTheCountAndHidesTheMark) {
    Start();
    // The 3 passed here is the number of mails that must be remembered on closing.
    auto character = MakeTravelledCharacter(3);
    data().selectedCharacter = character;
    canvas().moduleMail->SetActive(true);
    data().indicator_mail->SetActive(true);

    // Invokes the handlers attached to the scene's own close button, so the connection made in the
    // scene is tested along with the method behind it.
    Object("UI/canvasGame/moduleMail/buttonClose")->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_FALSE(canvas().moduleMail->activeSelf());
    EXPECT_FALSE(data().indicator_mail->activeSelf());
    EXPECT_EQ(data().last_open_mail_count, 3);
}

TEST_F(GameSceneTest, SceneCarriesWhatTheManagersRead) {
    Start();
    EXPECT_EQ(data().tutorial1->transform()->childCount(), 7);
    std::vector<std::string> names;
    for (const auto& indicator : data().indicators_durabilities) {
        ASSERT_TRUE(indicator);
        names.push_back(indicator->gameObject()->name);
    }
    // The order is part of the check, from the sword at index 0 to the crossbow at index 5.
    EXPECT_EQ(names, (std::vector<std::string>{"sword_durability", "armor_durability", "gloves_durability",
                                               "pants_durability", "boots_durability", "crossbow_durability"}));
    EXPECT_TRUE(data().questInfosPrefab);
    EXPECT_TRUE(data().startPoint);
    // Items and quests are compared entry by entry with the default content, the rewards by their
    // number.
    EXPECT_EQ(data().items, DefaultContent().items);
    EXPECT_EQ(data().allQuests, DefaultContent().allQuests);
    EXPECT_EQ(data().microRewards.size(), DefaultContent().microRewards.size());
    EXPECT_FALSE(Shown("UI/canvasGame"));
    EXPECT_TRUE(Shown("UI/canvasMenu/moduleAuthorization"));
}
