/*
 * Checks the quest window from opening to hand-in: which buttons and reward slots it shows, what
 * accepting adds to the character, and what handing in takes and grants. ShowQuestInformation
 * stores the quest and its status in the shared data, and QuestTake and QuestGive then work
 * without arguments, so a test has to open the window before it accepts or hands in. Results are
 * read from the character's quest lists, the inventories, the coins and the log of played sounds.
 * The last tests open the window from a map row and from a quest giver's row.
 */
#include <memory>
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "SoundPlays.h"
#include "engine/audio/AudioLog.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "shell/ManagerSound.h"
#include "state/ItemData.h"
#include "state/QuestData.h"
#include "ui/QuestInfo.h"
#include "ui/QuestInformation.h"

namespace {

// Null entries in the content are skipped. An unknown id records a failure but does not stop the
// test, which goes on with a null definition.
ItemDataRef Definition(int id) {
    for (const ItemDataRef& item : DefaultContent().items)
        if (item && item->id == id) return item;
    ADD_FAILURE() << "no item " << id;
    return nullptr;
}

// These ids must exist in the default content, or Definition fails the test.
constexpr int kWood = 201, kStone = 202, kBronze = 1, kPotion = 301;

// The quest has no objectives or rewards until a test adds them. Separate calls with the same id
// still make separate objects.
std::shared_ptr<QuestData> MakeQuest(int id) {
    auto quest = std::make_shared<QuestData>();
    quest->id = id;
    quest->nameEn = "Timber";
    quest->nameRu = "Лес";
    quest->descriptionEn = "Bring wood";
    quest->descriptionRu = "Принеси дерево";
    return quest;
}

// Adds up the stacks with this id, so wood stacks of 4 and 3 count as 7. Empty pointers and stacks
// without a definition are passed over.
int CountOf(const ItemList& list, int id) {
    int n = 0;
    for (const auto& stack : list)
        if (stack && stack->config && stack->config->id == id) n += stack->count;
    return n;
}

}  // namespace

class QuestScreens : public GameSceneTest {
protected:
    QuestScreens() {
        link->connected = false;
        Start();
        EnterWorld();
        SetLanguage(Language::en);
        // Clearing comes last, so sounds played while the world was being entered do not count in
        // the tests.
        engine::AudioLog::Clear();
    }

    // Opens the quest list and the window for `quest` in `status`, as a row of the list does.
    void Open(const QuestDataRef& quest, QuestStatus status) {
        canvas().ShowQuestModule(true);
        canvas().ShowQuestInformation(true, quest, status);
    }

    // Adds a new stack on each call without merging, which lets a test hold two stacks of the same
    // item.
    void Hold(ItemList& list, int id, int count) { list.push_back(std::make_shared<Item>(Definition(id), count)); }
};

// Which of the window's buttons each state shows, and whether the quest is kept for the hand-in.
struct ButtonsCase {
    QuestStatus status;
    bool accept, handIn, kept;
};

TEST_F(QuestScreens, TheWindowsButtonsFollowTheQuestsState) {
    const ButtonsCase cases[] = {
        {QuestStatus::Unlock, true, false, false},
        {QuestStatus::Done, false, true, true},
        {QuestStatus::Active, false, false, false},
    };
    const QuestDataRef quest = MakeQuest(7);
    for (const ButtonsCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.status));
        // Both buttons start in the opposite of the expected state, so the call has to set each of
        // them itself.
        canvas().buttomQuestAccept->SetActive(!c.accept);
        canvas().buttomQuestDone->SetActive(!c.handIn);
        // An unrelated quest is remembered beforehand; for Unlock and Active the call has to clear
        // it, not just leave it alone.
        data().interactionQuest = MakeQuest(99);

        canvas().ShowQuestInformation(true, quest, c.status);

        EXPECT_TRUE(Shown(canvas().questInformation));
        EXPECT_EQ(Shown(canvas().buttomQuestAccept), c.accept);
        EXPECT_EQ(Shown(canvas().buttomQuestDone), c.handIn);
        EXPECT_EQ(data().interactionQuest, c.kept ? quest : nullptr);
        EXPECT_EQ(data().interactionQuestStatus, c.status);
        EXPECT_EQ(data().selectedQuest, quest);
    }
}

TEST_F(QuestScreens, LockedAndEndlessStatesLeaveTheButtonsAndTheRememberedQuest) {
    const QuestDataRef done = MakeQuest(8);
    canvas().ShowQuestInformation(true, done, QuestStatus::Done);
    // The window was last opened as Done. These two states change neither the buttons nor the
    // remembered quest, so the hand-in button stays visible and quest 8 stays remembered although
    // quest 9 is passed.
    for (QuestStatus status : {QuestStatus::Lock, QuestStatus::Endless}) {
        canvas().ShowQuestInformation(true, MakeQuest(9), status);
        EXPECT_FALSE(Shown(canvas().buttomQuestAccept));
        EXPECT_TRUE(Shown(canvas().buttomQuestDone));
        EXPECT_EQ(data().interactionQuest, done);
        EXPECT_EQ(data().interactionQuestStatus, QuestStatus::Done);
    }
    canvas().ShowQuestInformation(false, done, QuestStatus::Done);
    EXPECT_FALSE(Shown(canvas().questInformation));
}

TEST_F(QuestScreens, OnlyRewardsWithAnItemShowTheirSlot) {
    auto quest = MakeQuest(7);
    // The first reward has no item. Slots go by reward index and do not close up, so slot 0 is
    // hidden and the potion stays in slot 1 with the text "x2".
    quest->rewards = {Quest{}, Quest{Definition(kPotion), 2}};
    // Every slot is switched on first, so an unused one has to be hidden by the call.
    for (const auto& slot : canvas().quest_information_reward_objects) slot->SetActive(true);

    canvas().ShowQuestInformation(true, quest, QuestStatus::Unlock);

    const auto& slots = canvas().quest_information_reward_objects;
    ASSERT_GE(slots.size(), 2u);
    EXPECT_FALSE(Shown(slots[0]));
    EXPECT_TRUE(Shown(slots[1]));
    for (size_t i = 2; i < slots.size(); ++i) EXPECT_FALSE(Shown(slots[i]));
    EXPECT_EQ(canvas().quest_information_reward_texts[1]->text, "x2");
    EXPECT_EQ(PlaysOf(ManagerSound::instance->interactiveNpcAudioClip), 1u);
}

TEST_F(QuestScreens, TheNameAndDescriptionFollowRussianOrEnglishAndOtherwiseStay) {
    const QuestDataRef quest = MakeQuest(7);
    canvas().ShowQuestInformation(true, quest, QuestStatus::Unlock);
    EXPECT_EQ(canvas().questInformationWindowName->text, "Timber");
    EXPECT_EQ(canvas().questInformationWindowDescription->text, "Bring wood");

    SetLanguage(Language::ru);
    canvas().ShowQuestInformation(true, quest, QuestStatus::Unlock);
    EXPECT_EQ(canvas().questInformationWindowName->text, "Лес");
    EXPECT_EQ(canvas().questInformationWindowDescription->text, "Принеси дерево");

    // Portuguese has no text here, so the window keeps the Russian name from the call before, even
    // though another quest is now selected.
    SetLanguage(Language::pt);
    auto other = MakeQuest(8);
    other->nameEn = "Stone";
    canvas().ShowQuestInformation(true, other, QuestStatus::Unlock);
    EXPECT_EQ(canvas().questInformationWindowName->text, "Лес");
    EXPECT_EQ(data().selectedQuest, other);
}

TEST_F(QuestScreens, AcceptingTakesANewQuestOnceAndClosesTheWindows) {
    const QuestDataRef quest = MakeQuest(7);
    Open(quest, QuestStatus::Unlock);
    Tap("UI/canvasGame/questInformation/buttomQuestAccept");

    // Quest ids are integers in the definition but strings in the character's lists, so 7 is
    // stored as "7".
    EXPECT_EQ(character().activeQuests, (std::vector<std::string>{"7"}));
    EXPECT_EQ(PlaysOf(ManagerSound::instance->questTakeAudioClip), 1u);
    EXPECT_FALSE(Shown(canvas().moduleQuest));
    EXPECT_FALSE(Shown(canvas().questInformation));

    // Quest 7 is already active and quest 8 already completed, so both are refused: no list entry
    // and no second sound, yet the windows still close.
    character().completedQuests = {"8"};
    for (const QuestDataRef& again : {quest, QuestDataRef(MakeQuest(8))}) {
        Open(again, QuestStatus::Unlock);
        canvas().QuestTake();
        EXPECT_FALSE(Shown(canvas().moduleQuest));
    }
    EXPECT_EQ(character().activeQuests, (std::vector<std::string>{"7"}));
    EXPECT_EQ(PlaysOf(ManagerSound::instance->questTakeAudioClip), 1u);
}

TEST_F(QuestScreens, HandingInTakesOneMetObjectiveFromTheResourcesAndGrantsTheRewards) {
    auto quest = MakeQuest(7);
    // Wood 5 is in stock but no stone is, and the hand-in still succeeds: one met objective is
    // enough.
    quest->objectives = {Quest{Definition(kWood), 5}, Quest{Definition(kStone), 3}};
    quest->rewards = {Quest{Definition(kBronze), 50}, Quest{Definition(kPotion), 2}};
    Hold(*live().inventoryResource, kWood, 5);
    character().activeQuests = {"3", "7"};
    live().questsCanBeCompleted = {"7", "3"};
    // The coins are compared with their starting count, because the character may already own
    // some.
    const int bronze = canvas().Coins[0].Count;

    Open(quest, QuestStatus::Done);
    Tap("UI/canvasGame/questInformation/buttomQuestDone");

    EXPECT_EQ(CountOf(*live().inventoryResource, kWood), 0);
    EXPECT_EQ(character().completedQuests, (std::vector<std::string>{"7"}));
    EXPECT_EQ(character().activeQuests, (std::vector<std::string>{"3"}));
    // The whole list is emptied, including quest 3, which was not handed in.
    EXPECT_TRUE(live().questsCanBeCompleted.empty());
    // The bronze reward goes to the coin counter, while the potions go to the main inventory as
    // items.
    EXPECT_EQ(canvas().Coins[0].Count, bronze + 50);
    EXPECT_EQ(CountOf(*live().inventoryMain, kPotion), 2);
    EXPECT_EQ(PlaysOf(ManagerSound::instance->questGiveAudioClip), 1u);
    EXPECT_FALSE(Shown(canvas().moduleQuest));
    EXPECT_FALSE(Shown(canvas().questInformation));
}

TEST_F(QuestScreens, ObjectiveItemsInTheMainInventoryDoNotCount) {
    auto quest = MakeQuest(7);
    quest->objectives = {Quest{Definition(kWood), 3}};
    quest->rewards = {Quest{Definition(kPotion), 2}};
    // Across both inventories there are 5 wood, more than the 3 needed, but the resource inventory
    // holds just 2, so the quest is not met.
    Hold(*live().inventoryMain, kWood, 3);
    Hold(*live().inventoryResource, kWood, 2);
    character().activeQuests = {"7"};

    Open(quest, QuestStatus::Done);
    canvas().QuestGive();

    EXPECT_EQ(CountOf(*live().inventoryMain, kWood), 3);
    EXPECT_EQ(CountOf(*live().inventoryResource, kWood), 2);
    EXPECT_EQ(CountOf(*live().inventoryMain, kPotion), 0);
    EXPECT_EQ(character().activeQuests, (std::vector<std::string>{"7"}));
    EXPECT_TRUE(character().completedQuests.empty());
    // A refused hand-in leaves the windows open, unlike a refused accept, which closes them.
    EXPECT_TRUE(Shown(canvas().moduleQuest));
    EXPECT_TRUE(Shown(canvas().questInformation));
}

TEST_F(QuestScreens, AQuestIsHandedInOnceFromOneStackAndOnlyWhileActive) {
    auto quest = MakeQuest(7);
    quest->objectives = {Quest{Definition(kWood), 3}, Quest{Definition(kStone), 1}};
    quest->rewards = {Quest{Definition(kPotion), 1}};
    // Either wood stack could pay for the objective alone. The first in the list is used, and the
    // stone objective is not charged although it is met as well.
    Hold(*live().inventoryResource, kWood, 4);
    Hold(*live().inventoryResource, kWood, 3);
    Hold(*live().inventoryResource, kStone, 1);

    // Not taken: nothing is deducted and nothing granted.
    Open(quest, QuestStatus::Done);
    canvas().QuestGive();
    EXPECT_EQ(CountOf(*live().inventoryResource, kWood), 7);
    EXPECT_TRUE(character().completedQuests.empty());

    character().activeQuests = {"7"};
    Open(quest, QuestStatus::Done);
    canvas().QuestGive();
    // The second call finds the quest no longer active and does nothing. Otherwise it could take 3
    // more wood from the second stack and grant another potion.
    canvas().QuestGive();

    // 4 - 3 = 1 in the first stack; the second stack and the stone are untouched.
    EXPECT_EQ(live().inventoryResource->at(0)->count, 1);
    EXPECT_EQ(live().inventoryResource->at(1)->count, 3);
    EXPECT_EQ(live().inventoryResource->at(2)->count, 1);
    EXPECT_EQ(character().completedQuests, (std::vector<std::string>{"7"}));
    EXPECT_TRUE(character().activeQuests.empty());
    EXPECT_EQ(CountOf(*live().inventoryMain, kPotion), 1);
}

TEST_F(QuestScreens, HandingInTheFirstQuestStartsTheTutorialAtItsFirstHint) {
    auto quest = MakeQuest(100);
    quest->objectives = {Quest{Definition(kWood), 3}};
    Hold(*live().inventoryResource, kWood, 3);
    character().activeQuests = {"100"};
    // A marker value, so finding 1 afterwards proves that the hand-in wrote it.
    engine::Prefs::SetInt("tutorial_1", 999);

    Open(quest, QuestStatus::Done);
    canvas().QuestGive();

    EXPECT_EQ(engine::Prefs::GetInt("tutorial_1"), 1);
    EXPECT_TRUE(data().tutorial1->transform()->GetChild(0)->gameObject()->activeSelf());
    EXPECT_EQ(character().completedQuests, (std::vector<std::string>{"100"}));
}

TEST_F(QuestScreens, AMapRowOpensItsQuestWithoutButtonsAndAnUnknownOneNothing) {
    auto* row = scene->CreateObject("questInfo")->AddComponent<QuestInfo>();
    row->quest_id = DefaultContent().allQuests.at(1)->id;
    // Switched on beforehand, so the row has to hide it: a map row opens its quest as Active,
    // which shows neither button.
    canvas().buttomQuestAccept->SetActive(true);

    row->Activation();

    EXPECT_TRUE(Shown(canvas().questInformation));
    EXPECT_FALSE(Shown(canvas().buttomQuestAccept));
    EXPECT_FALSE(Shown(canvas().buttomQuestDone));
    EXPECT_EQ(data().selectedQuest, DefaultContent().allQuests.at(1));
    EXPECT_EQ(data().interactionQuestStatus, QuestStatus::Active);

    // The window is closed first, because otherwise the one left from the activation above would
    // hide the result of the unknown id.
    canvas().questInformation->SetActive(false);
    row->quest_id = 123456;
    row->Activation();
    EXPECT_FALSE(Shown(canvas().questInformation));
}

TEST_F(QuestScreens, AGiversRowOpensTheWindowInItsStatus) {
    engine::GameObject* made = engine::Instantiate(canvas().questButtonPrefab, canvas().questButtonParent->transform());
    auto* row = made->GetComponent<QuestInformation>();
    // Quest and status are set before the click, since the row passes on what it holds at that
    // moment.
    row->questData = MakeQuest(7);
    row->questStatus = QuestStatus::Done;

    // The click goes through the button's event, so the prefab's own wiring to the row is tested
    // too.
    made->GetComponent<engine::Button>()->onClick.Invoke();

    EXPECT_TRUE(Shown(canvas().questInformation));
    EXPECT_TRUE(Shown(canvas().buttomQuestDone));
    EXPECT_EQ(data().interactionQuest, row->questData);
}
