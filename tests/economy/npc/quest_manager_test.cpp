/*
 * Tests how a quest giver turns the character's completed and accepted quests and the held items
 * into a list of shown ids, a marker image and a list of quests ready to hand in. A row of the
 * table becomes a fresh giver, the character and inventories are set to match, and
 * UpdateManagers() is called directly. The character, the inventories and the ready list are
 * shared by the givers, so the table loop resets them before each update.
 */
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "GameSceneFixture.h"
#include "economy/npc/QuestManager.h"
#include "engine/ui/Image.h"
#include "state/ItemData.h"
#include "state/QuestData.h"

namespace {

// What a case expects of the marker. Before stands for the value Giver() put there, so expecting
// it means the update wrote no other sprite.
enum class Sprite { Before, Take, Give };
enum class Colour { Before, Orange, Silver };

const engine::Color kBefore{0.1f, 0.2f, 0.3f, 1};
const engine::Color kOrange{1, 0.78f, 0.04f, 1};
const engine::Color kSilver{0.78f, 0.78f, 0.78f, 1};

// A stack of an item of the default pack and its count.
struct Stack {
    int item;
    int count;
};

struct QuestCase {
    // Not explicit, since the tables build quests from bare braces: {100} is an unlocked quest
    // that follows nothing, and {101, QuestStatus::Unlock, {}, {{701, 5}}} asks for five of item
    // 701.
    QuestCase(int quest, QuestStatus state = QuestStatus::Unlock, std::vector<int> after = {},
              std::vector<Stack> needs = {})
        : id(quest), status(state), follows(std::move(after)), objectives(std::move(needs)) {}

    int id;
    QuestStatus status;
    std::vector<int> follows;  // the quest's `completedQuests`
    std::vector<Stack> objectives;
};

}  // namespace

// A quest giver over the default pack in the world, its marker an image that starts shown with its own
// sprite and colour, so that what an update leaves alone can be told apart.
class QuestGiverTest : public TickTest {
protected:
    void SetUp() override { EnterWorld(); }

    // Creates a new giver and a new marker on each call and leaves the earlier ones in place, so a
    // test can work with several givers at once.
    QuestManager& Giver(const std::vector<QuestCase>& quests) {
        engine::GameObject* object = scene->CreateObject("giver");
        auto* giver = object->AddComponent<QuestManager>();
        for (const QuestCase& wanted : quests) {
            auto quest = std::make_shared<QuestData>();
            quest->id = wanted.id;
            quest->status = wanted.status;
            quest->completedQuests = wanted.follows;
            for (const Stack& objective : wanted.objectives) quest->objectives.push_back({Item(objective.item), objective.count});
            giver->questList.push_back(quest);
        }
        engine::GameObject* marker = scene->CreateObject("marker");
        auto* image = marker->AddComponent<engine::Image>();
        image->sprite = canvas().questProgressImage;
        image->color = kBefore;
        giver->track = marker;
        return *giver;
    }

    void Hold(std::shared_ptr<ItemList>& list, const std::vector<Stack>& stacks) const {
        // Unqualified Item is the fixture's lookup of a definition by id, which hides the type of
        // that name; ::Item reaches the type. Equal items stay separate stacks, which the row with
        // 3 and 3 depends on.
        for (const Stack& stack : stacks) list->push_back(std::make_shared<::Item>(Item(stack.item), stack.count));
    }

    static engine::Image& Marker(const QuestManager& giver) { return *giver.track->GetComponent<engine::Image>(); }
};

TEST_F(QuestGiverTest, EachStateOfAQuestShowsInTheListAndTheMarker) {
    struct Case {
        const char* what;
        std::vector<QuestCase> quests;
        std::vector<std::string> completed, active;
        std::vector<Stack> resources, main;
        std::vector<std::string> shown;
        bool markerShown;
        // Checked even where the marker is hidden: in the row with 102 before the completed 100,
        // the first quest writes the take sprite in orange, and the second hides the marker
        // without undoing that.
        Sprite sprite;
        Colour colour;
        std::vector<std::string> canBeCompleted;
    };
    // Once something is completed, a quest opens if its own list holds all the completed ids: with
    // 100 and 101 completed, 102 opens because {100, 101, 102} has both, while 103 lists 101 alone
    // and stays out. For readiness, one stack must cover one objective by itself: 3 and 3 do not
    // meet a need of 5, yet 7 of item 201 meet a need of 2 even with 701 missing.
    const std::vector<Case> cases = {
        {"a new character may take up the endless quests and the first one, whatever they follow",
         {{7, QuestStatus::Endless, {55}}, {100, QuestStatus::Unlock, {55}}, {8}, {9, QuestStatus::Lock}},
         {}, {}, {}, {}, {"7", "100"}, true, Sprite::Take, Colour::Orange, {}},
        {"after some quests a quest opens when it follows every completed one",
         {{102, QuestStatus::Unlock, {100, 101, 102}}, {103, QuestStatus::Unlock, {101}}},
         {"100", "101"}, {}, {}, {}, {"102"}, true, Sprite::Take, Colour::Orange, {}},
        {"once a quest is completed the status plays no part",
         {{7, QuestStatus::Endless}, {100}}, {"55"}, {}, {}, {}, {}, false, Sprite::Before, Colour::Before, {}},
        {"an entry that is not the plain decimal id matches nothing",
         {{102, QuestStatus::Unlock, {100}}}, {"0100"}, {}, {}, {}, {}, false, Sprite::Before, Colour::Before, {}},
        {"a quest that follows an id 0 is not opened by a completed \"0\"",
         {{102, QuestStatus::Unlock, {0}}}, {"0"}, {}, {}, {}, {}, false, Sprite::Before, Colour::Before, {}},
        {"a completed quest alone hides the marker",
         {{100}}, {"100"}, {}, {}, {}, {}, false, Sprite::Before, Colour::Before, {}},
        {"an accepted quest whose items are held is ready",
         {{101, QuestStatus::Unlock, {}, {{701, 5}}}}, {}, {"101"}, {{701, 5}}, {}, {"101"}, true, Sprite::Give,
         Colour::Orange, {"101"}},
        {"stacks are not summed and the main inventory does not count",
         {{101, QuestStatus::Unlock, {}, {{701, 5}}}}, {}, {"101"}, {{701, 3}, {701, 3}}, {{701, 5}}, {"101"}, true,
         Sprite::Give, Colour::Silver, {}},
        {"either objective covered makes the quest ready",
         {{101, QuestStatus::Unlock, {}, {{701, 5}, {201, 2}}}}, {}, {"101"}, {{201, 7}}, {}, {"101"}, true,
         Sprite::Give, Colour::Orange, {"101"}},
        {"a quest without objectives is never ready",
         {{101}}, {}, {"101"}, {{701, 5}}, {}, {"101"}, true, Sprite::Give, Colour::Silver, {}},
        {"the giver stops at the first accepted quest",
         {{100}, {101, QuestStatus::Unlock, {}, {{701, 1}}}, {7, QuestStatus::Endless}}, {}, {"101"}, {}, {},
         {"100", "101"}, true, Sprite::Give, Colour::Silver, {}},
        {"a quest both completed and accepted counts as accepted",
         {{101, QuestStatus::Unlock, {}, {{701, 1}}}}, {"101"}, {"101"}, {{701, 1}}, {}, {"101"}, true, Sprite::Give,
         Colour::Orange, {"101"}},
        {"a completed quest after an available one hides the marker again, the list keeps it",
         {{102, QuestStatus::Unlock, {100}}, {100}}, {"100"}, {}, {}, {}, {"102"}, false, Sprite::Take,
         Colour::Orange, {}},
        {"a quest that is none of these changes nothing but the marker hidden at the start",
         {{8}}, {}, {}, {}, {}, {}, false, Sprite::Before, Colour::Before, {}},
    };
    // The sprite checks below could not tell the cases apart if two of these handles were equal,
    // so the test stops here in that case.
    ASSERT_NE(canvas().questTakeImage, canvas().questGiveImage);
    ASSERT_NE(canvas().questProgressImage, canvas().questTakeImage);
    ASSERT_NE(canvas().questProgressImage, canvas().questGiveImage);
    for (const Case& c : cases) {
        character().completedQuests = c.completed;
        character().activeQuests = c.active;
        live().inventoryResource->clear();
        live().inventoryMain->clear();
        Hold(live().inventoryResource, c.resources);
        Hold(live().inventoryMain, c.main);
        // Updates add to this list and do not take ids out, so one left by an earlier row would
        // show up in this row's result.
        live().questsCanBeCompleted.clear();
        QuestManager& giver = Giver(c.quests);
        // A leftover that no row expects: it must be gone even where the expected list is empty,
        // which shows that the list is rebuilt.
        giver.showQuestList = {"999"};

        giver.UpdateManagers();

        EXPECT_EQ(giver.showQuestList, c.shown) << c.what;
        EXPECT_EQ(giver.track->activeSelf(), c.markerShown) << c.what;
        const engine::Image& marker = Marker(giver);
        const engine::SpriteHandle sprite = c.sprite == Sprite::Take   ? canvas().questTakeImage
                                            : c.sprite == Sprite::Give ? canvas().questGiveImage
                                                                       : canvas().questProgressImage;
        EXPECT_EQ(marker.sprite, sprite) << c.what;
        const engine::Color colour = c.colour == Colour::Orange ? kOrange : c.colour == Colour::Silver ? kSilver : kBefore;
        EXPECT_EQ(marker.color, colour) << c.what;
        EXPECT_EQ(live().questsCanBeCompleted, c.canBeCompleted) << c.what;
    }
}

TEST_F(QuestGiverTest, AReadyQuestIsRecordedOnceAndTheReadyQuestsOfEveryGiverAreRecorded) {
    QuestManager& first = Giver({{101, QuestStatus::Unlock, {}, {{701, 2}}}});
    QuestManager& second = Giver({{201, QuestStatus::Unlock, {}, {{201, 1}}}});
    character().activeQuests = {"101", "201"};
    Hold(live().inventoryResource, {{701, 2}, {201, 1}});
    // Neither giver has quest 7, so its survival at the front shows that updates append to this
    // list and leave ids they do not know.
    live().questsCanBeCompleted = {"7"};
    for (int tick = 0; tick < 3; ++tick) {
        first.UpdateManagers();
        second.UpdateManagers();
    }
    EXPECT_EQ(live().questsCanBeCompleted, (std::vector<std::string>{"7", "101", "201"}));

    live().inventoryResource->clear();
    first.UpdateManagers();
    EXPECT_EQ(live().questsCanBeCompleted, (std::vector<std::string>{"7", "101", "201"}))
        << "losing the items takes nothing out";
    // The marker, unlike the record, follows the present inventory: with the two of item 701 gone,
    // the still accepted quest shows silver.
    EXPECT_EQ(Marker(first).color, kSilver);
}
