/*
 * Checks what the detector does when the player talks to a quest giver, a vendor, a barman or a
 * craft master. Each test makes an NPC the detector's target, gives it the manager that holds its
 * lists, calls the matching interaction and reads the window's rows, the sounds and the analytics
 * events. The craft master has two further paths: a running order blocks its window, and a
 * finished one is moved into the inventory if it fits. Windows, events and character data are
 * shared through the fixture, so cases within one test reset what they depend on.
 */
#include <memory>
#include <optional>
#include <string_view>
#include <string>
#include <vector>

#include "InteractionFixture.h"
#include "SoundPlays.h"
#include "economy/craft/CraftManager.h"
#include "economy/npc/BarmanManager.h"
#include "economy/npc/QuestManager.h"
#include "economy/npc/VendorManager.h"
#include "engine/services/Analytics.h"
#include "engine/ui/Image.h"
#include "shell/ManagerSound.h"
#include "state/BuffData.h"
#include "state/ItemData.h"
#include "state/QuestData.h"
#include "state/RecipeData.h"
#include "state/Worker.h"
#include "ui/ButtonLabel.h"
#include "ui/QuestInformation.h"
#include "world/interaction/InteractiveBar.h"

namespace {

QuestDataRef MakeQuest(int id, const std::string& en, const std::string& ru) {
    auto quest = std::make_shared<QuestData>();
    quest->id = id;
    quest->nameEn = en;
    quest->nameRu = ru;
    return quest;
}

ItemDataRef MakeItem(const std::string& name, int stack, Backpack storage) {
    auto item = std::make_shared<ItemData>();
    item->nameEn = name;
    item->stack = stack;
    item->typeItem = ItemType::Resource;
    item->backpackStorage = storage;
    return item;
}

// Counts only children not yet destroyed. A destroyed row can stay under its parent until a frame
// has run, and these tests run none between filling a list and reading it.
int LiveChildren(const engine::Transform* parent) {
    int n = 0;
    for (int i = 0; i < parent->childCount(); ++i) n += !parent->GetChild(i)->gameObject()->destroyed();
    return n;
}

}  // namespace

class TalkingToNpcs : public InteractionTest {
protected:
    // The event log is static, so without this clearing the exact comparisons would also see
    // events from earlier tests.
    void SetUp() override {
        InteractionTest::SetUp();
        engine::Analytics::Clear();
    }

    // An NPC tagged `tag`, held as the detector's target.
    engine::GameObject* Npc(const std::string& name, std::string_view tag) {
        engine::GameObject* npc = Tagged(name, tag);
        // Sets the target directly, so no touch or distance is involved and the interaction under
        // test can be called straight away.
        detector().interactiveTarget = npc;
        return npc;
    }

    // The live rows of the quest giver's list, in order.
    std::vector<QuestInformation*> QuestRows() const {
        std::vector<QuestInformation*> rows;
        engine::Transform* parent = canvas().questButtonParent->transform();
        for (int i = 0; i < parent->childCount(); ++i) {
            engine::GameObject* row = parent->GetChild(i)->gameObject();
            // Rows of a replaced list may still hang under the parent, so destroyed ones are left
            // out here too.
            if (!row->destroyed()) rows.push_back(row->GetComponent<QuestInformation>());
        }
        return rows;
    }
};

// Where a quest stands for the character, and the row its giver's list shows for it.
struct QuestRowCase {
    const char* name;
    bool offered, canBeCompleted, completed, active;
    // Empty when the giver must show no row for the quest.
    std::optional<QuestStatus> row;
    bool giveSprite, orange;
};

TEST_F(TalkingToNpcs, TheQuestGiverShowsOneRowPerOfferedQuestByItsState) {
    // The order of the checks matters. Being offered comes first: a quest that is ready but not
    // offered gets no row. Being ready comes before being completed, so with both set the row
    // still says Done; completed alone removes it.
    const QuestRowCase cases[] = {
        {"to take", true, false, false, false, QuestStatus::Unlock, false, true},
        {"taken", true, false, false, true, QuestStatus::Active, true, false},
        {"ready", true, true, false, true, QuestStatus::Done, true, true},
        {"ready and completed", true, true, true, false, QuestStatus::Done, true, true},
        {"completed", true, false, true, false, std::nullopt, false, false},
        {"not offered", false, true, false, true, std::nullopt, false, false},
        {"not offered at all", false, false, false, false, std::nullopt, false, false},
    };
    engine::GameObject* npc = Npc("Quest giver", "QuestNPC");
    auto* giver = npc->AddComponent<QuestManager>();
    for (const QuestRowCase& c : cases) {
        SCOPED_TRACE(c.name);
        giver->questList = {MakeQuest(41, "Wolf threat", "Волчья угроза")};
        // The lists hold ids as text while the quest's own id is a number, so 41 has to match
        // "41".
        giver->showQuestList = c.offered ? std::vector<std::string>{"41"} : std::vector<std::string>{};
        live().questsCanBeCompleted = c.canBeCompleted ? std::vector<std::string>{"41"} : std::vector<std::string>{};
        character().completedQuests = c.completed ? std::vector<std::string>{"41"} : std::vector<std::string>{};
        character().activeQuests = c.active ? std::vector<std::string>{"41"} : std::vector<std::string>{};
        // Closed before each case, so the window seen afterwards was opened by this case's call.
        canvas().moduleQuest->SetActive(false);

        detector().InteractionQuestNPC();

        EXPECT_TRUE(Shown(canvas().moduleQuest));
        const std::vector<QuestInformation*> rows = QuestRows();
        // Cases without a row end here, since the checks below read the first row.
        if (!c.row) {
            EXPECT_TRUE(rows.empty());
            continue;
        }
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0]->questStatus, *c.row);
        // The row must hold the giver's own quest object, not a second one with equal values.
        EXPECT_EQ(rows[0]->questData, giver->questList[0]);
        EXPECT_EQ(rows[0]->questName->text, "Wolf threat");
        EXPECT_EQ(rows[0]->questStatusImage->sprite, c.giveSprite ? canvas().questGiveImage : canvas().questTakeImage);
        const engine::Color orange{1, 0.78f, 0.04f, 1}, silver{0.78f, 0.78f, 0.78f, 1};
        EXPECT_EQ(rows[0]->questStatusImage->color, c.orange ? orange : silver);
    }
}

TEST_F(TalkingToNpcs, QuestRowsFollowTheGiversOrderAndReplaceTheLastList) {
    auto* giver = Npc("Quest giver", "QuestNPC")->AddComponent<QuestManager>();
    // The giver's order is 3, 1, 2 and the offered ids run 1, 2, 3, so the two orders cannot be
    // confused.
    giver->questList = {MakeQuest(3, "C", "В"), MakeQuest(1, "A", "А"), MakeQuest(2, "B", "Б")};
    giver->showQuestList = {"1", "2", "3"};
    SetLanguage(Language::ru);

    detector().InteractionQuestNPC();
    // The second call must replace the first list: three rows are expected, not six.
    detector().InteractionQuestNPC();

    const std::vector<QuestInformation*> rows = QuestRows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->questName->text, "В");
    EXPECT_EQ(rows[1]->questName->text, "А");
    EXPECT_EQ(rows[2]->questName->text, "Б");
}

TEST_F(TalkingToNpcs, InPortugueseTheRowsKeepTheTemplatesName) {
    auto* giver = Npc("Quest giver", "QuestNPC")->AddComponent<QuestManager>();
    giver->questList = {MakeQuest(5, "First steps", "Первые шаги")};
    giver->showQuestList = {"5"};
    // A quest made here carries only English and Russian names, so for a third language the row is
    // expected to keep the text its prefab came with.
    SetLanguage(Language::pt);

    detector().InteractionQuestNPC();

    ASSERT_EQ(QuestRows().size(), 1u);
    EXPECT_EQ(QuestRows()[0]->questName->text, "");
}

TEST_F(TalkingToNpcs, AnNpcWithoutItsServiceOpensItsWindowWithNoRows) {
    // Leaves an old row in the list. The giver without a QuestManager has nothing to add, but the
    // old row must still be cleared.
    engine::Instantiate(canvas().questButtonPrefab, canvas().questButtonParent->transform());
    Npc("Stranger", "QuestNPC");
    detector().InteractionQuestNPC();
    EXPECT_TRUE(Shown(canvas().moduleQuest));
    EXPECT_TRUE(QuestRows().empty());

    Npc("Stranger", "VendorNPC");
    detector().InteractionVendorNPC();
    EXPECT_TRUE(Shown(canvas().moduleVendor));
    EXPECT_EQ(LiveChildren(canvas().buttonVendorParent.get()), 0);

    Npc("Drifter", "BarmanNPC");
    detector().InteractionBarmanNPC();
    EXPECT_TRUE(Shown(canvas().moduleBarman));
    EXPECT_EQ(LiveChildren(canvas().buttonBarmanParent.get()), 0);

    // Two events for three windows: opening the quest window sends none, while the vendor and the
    // barman each send one with the NPC's name.
    EXPECT_EQ(engine::Analytics::Sent(), (std::vector<std::string>{"show_module_Stranger", "show_module_Drifter"}));

    // Closed first because the craft master differs from the others: without its manager the
    // window must not open at all.
    canvas().moduleCraft->SetActive(false);
    Npc("Idler", "CraftNPC");
    detector().InteractionCraftNPC();
    EXPECT_FALSE(Shown(canvas().moduleCraft));
}

TEST_F(TalkingToNpcs, TheVendorAndTheBarmanOpenTheirWindowsWithTheirLists) {
    auto* vendor = Npc("Vendor", "VendorNPC")->AddComponent<VendorManager>();
    vendor->itemList = {MakeItem("Axe", 1, Backpack::Main), MakeItem("Rope", 10, Backpack::Main)};
    detector().InteractionVendorNPC();

    EXPECT_TRUE(Shown(canvas().moduleVendor));
    engine::Transform* rows = canvas().buttonVendorParent.get();
    ASSERT_EQ(LiveChildren(rows), 2);
    EXPECT_EQ(ButtonLabel(rows->GetChild(0)->gameObject())->text, "Axe");
    EXPECT_EQ(ButtonLabel(rows->GetChild(1)->gameObject())->text, "Rope");
    EXPECT_EQ(PlaysOf(ManagerSound::instance->openVendor), 1u);

    auto* barman = Npc("Barman", "BarmanNPC")->AddComponent<BarmanManager>();
    // Empty buffs are enough, as only the number of rows is checked.
    barman->eatList = {std::make_shared<BuffData>(), std::make_shared<BuffData>(), std::make_shared<BuffData>()};
    detector().InteractionBarmanNPC();

    EXPECT_TRUE(Shown(canvas().moduleBarman));
    EXPECT_EQ(LiveChildren(canvas().buttonBarmanParent.get()), 3);
    EXPECT_EQ(PlaysOf(ManagerSound::instance->openBarman), 1u);
    EXPECT_EQ(engine::Analytics::Sent(), (std::vector<std::string>{"show_module_Vendor", "show_module_Barman"}));
}

// A craft master with its bar, its done image and a worker record. An order lives in two places,
// the master and the character's record, and a pick-up has to clear both.
class CraftPickUp : public TalkingToNpcs {
protected:
    void SetUp() override {
        TalkingToNpcs::SetUp();
        npc = Npc("Craft master", "CraftNPC");
        master = npc->AddComponent<CraftManager>();
        bar = scene->CreateObject("craftBar")->AddComponent<InteractiveBar>();
        // The bar points at the master, as it does while an order runs or waits to be collected.
        bar->interactiveTarget = npc;
        engine::GameObject* done = scene->CreateObject("craftDone", bar->transform());
        bar->craftDoneImage = done->AddComponent<engine::Image>();
        master->bar = bar;
        auto worker = std::make_shared<CustomComponents::Worker>();
        // This link to the NPC is how the right record can be told from the others.
        worker->worker = npc;
        worker->status = "craft";
        worker->timerStart = "10:4:5";
        worker->timerAdd = "40.0";
        // The blank record comes first, so a pick-up that simply took the first worker would
        // change the wrong one.
        character().workers = {std::make_shared<CustomComponents::Worker>(), worker};
        // Two cells in all, few enough for the tests to fill the inventory with two stacks.
        character().inventoryMainCount = 2;
    }

    // A finished order of `count` units of `item`.
    void Finished(const ItemDataRef& item, int count) {
        // The record and the master get separate item objects with the same contents, so clearing
        // one does not clear the other.
        worker()->item = std::make_shared<::Item>(item, count);
        master->order = std::make_shared<::Item>(item, count);
        master->orderDone = true;
    }

    // The record under test is the second one; the first is the blank.
    std::shared_ptr<CustomComponents::Worker> worker() const { return character().workers[1]; }

    engine::GameObject* npc = nullptr;
    CraftManager* master = nullptr;
    InteractiveBar* bar = nullptr;
};

TEST_F(CraftPickUp, WithoutAFinishedOrderTheMasterShowsItsRecipes) {
    auto recipe = std::make_shared<RecipeData>();
    recipe->createItem = MakeItem("Iron sword", 1, Backpack::Main);
    // The same recipe twice still has to give two rows, one for each entry.
    master->recipeList = {recipe, recipe};

    detector().InteractionCraftNPC();

    EXPECT_TRUE(Shown(canvas().moduleCraft));
    EXPECT_EQ(LiveChildren(canvas().buttonCraftParent.get()), 2);
    EXPECT_EQ(PlaysOf(ManagerSound::instance->interactiveNpcAudioClip), 1u);
    // Showing recipes must leave the worker's record alone, since nothing was collected.
    EXPECT_EQ(worker()->status, "craft");
}

TEST_F(CraftPickUp, WhileAnOrderRunsTheMasterOpensNoWindow) {
    // The master does have a recipe, so the missing window and rows come from the lock and not
    // from an empty list.
    master->recipeList = {std::make_shared<RecipeData>()};
    master->lockNPC = true;
    detector().InteractionCraftNPC();
    EXPECT_FALSE(Shown(canvas().moduleCraft));
    EXPECT_EQ(LiveChildren(canvas().buttonCraftParent.get()), 0);
    EXPECT_EQ(PlaysOf(ManagerSound::instance->interactiveNpcAudioClip), 0u);
}

// The main inventory of two cells with its stacks, and whether the order of `count` fits.
struct FitCase {
    const char* name;
    // Largest count one cell can take; with 1, each unit needs a cell of its own.
    int stack;  // of the ordered item
    std::vector<int> held;  // counts of stacks of the same item; -1 stands for a stack of another item
    int count;
    bool fits;
};

TEST_F(CraftPickUp, TheOrderIsCollectedOnlyWhenItFits) {
    // A free cell is enough by itself. With both cells taken, only room in stacks of the same item
    // counts: 8 and 7 in stacks of 10 leave 2 and 3, so an order of 5 fits and one of 6 does not.
    const FitCase cases[] = {
        {"a free cell", 1, {1}, 1, true},
        {"exactly full, not stackable", 1, {-1, -1}, 1, false},
        {"exactly full, 2 and 3 free for 5", 10, {8, 7}, 5, true},
        {"exactly full, 2 and 3 free for 6", 10, {8, 7}, 6, false},
        {"exactly full of other items", 10, {-1, -1}, 1, false},
    };
    // A single stone leaves nine places in its stack, but they are no use to an order of arrows.
    const ItemDataRef other = MakeItem("Stone", 10, Backpack::Main);
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ItemDataRef ordered = MakeItem("Arrow", c.stack, Backpack::Main);
        // Emptied for each case, since a collected order has added units to the inventory.
        live().inventoryMain->clear();
        for (int held : c.held)
            live().inventoryMain->push_back(
                std::make_shared<::Item>(held < 0 ? other : ordered, held < 0 ? 1 : held));
        Finished(ordered, c.count);
        // An order that fitted has set the status to free, so it is put back before the next
        // attempt.
        worker()->status = "craft";

        detector().InteractionCraftNPC();

        EXPECT_EQ(master->order == nullptr, c.fits);
        EXPECT_EQ(master->orderDone, !c.fits);
        EXPECT_EQ(worker()->status, c.fits ? "free" : "craft");
        // Counts units over all stacks, so a partial pick-up would show. With 8 and 7 held, an
        // order of 5 must give 20, and a refused order of 6 must leave 15.
        int units = 0;
        for (const auto& stack : *live().inventoryMain)
            if (stack->config == ordered) units += stack->count;
        int before = 0;
        // The -1 entries are stacks of another item and add nothing.
        for (int held : c.held) before += held > 0 ? held : 0;
        EXPECT_EQ(units, c.fits ? before + c.count : before);
    }
}

TEST_F(CraftPickUp, ACollectedOrderFreesTheRecordAndResetsTheMaster) {
    const ItemDataRef sword = MakeItem("Iron sword", 1, Backpack::Main);
    Finished(sword, 1);
    // Shown by hand, because no bar has run here and the pick-up is expected to hide it.
    bar->craftDoneImage->gameObject()->SetActive(true);

    detector().InteractionCraftNPC();

    ASSERT_EQ(live().inventoryMain->size(), 1u);
    EXPECT_EQ(live().inventoryMain->at(0)->config, sword);
    EXPECT_EQ(worker()->status, "free");
    EXPECT_EQ(worker()->item, nullptr);
    EXPECT_EQ(worker()->timerStart, "");
    EXPECT_EQ(worker()->timerAdd, "");
    // The blank record must come through untouched, its status still unset.
    EXPECT_EQ(character().workers[0]->status, std::nullopt);
    EXPECT_EQ(master->order, nullptr);
    EXPECT_FALSE(master->orderDone);
    // Releasing the bar's target is what ends its wait for this NPC.
    EXPECT_EQ(bar->interactiveTarget, nullptr);
    EXPECT_FALSE(bar->craftDoneImage->gameObject()->activeSelf());
    EXPECT_EQ(engine::Analytics::Sent(), (std::vector<std::string>{"craft_order_Iron sword"}));
    EXPECT_EQ(PlaysOf(ManagerSound::instance->specialAnnounceAudioList.front()), 1u);

    // Idle again: the interaction button offers to talk (in Russian, as after every closed window).
    canvas().CloseAllModule();
    EXPECT_TRUE(canvas().buttonInteractLoot->activeSelf());
    EXPECT_EQ(Prompt(), "Поговорить");
}

TEST_F(CraftPickUp, WithoutRoomTheNoticeShowsAndTheOrderStays) {
    const ItemDataRef sword = MakeItem("Iron sword", 1, Backpack::Main);
    // Swords do not stack, so these two take both cells and leave no room for a third.
    live().inventoryMain->push_back(std::make_shared<::Item>(sword, 1));
    live().inventoryMain->push_back(std::make_shared<::Item>(sword, 1));
    Finished(sword, 1);

    detector().InteractionCraftNPC();

    EXPECT_EQ(live().inventoryMain->size(), 2u);
    // Nothing may be half done: the order, the bar's target and the record all stay as they were,
    // so the player can come back once there is room.
    EXPECT_TRUE(master->orderDone);
    ASSERT_NE(master->order, nullptr);
    EXPECT_EQ(bar->interactiveTarget, npc);
    EXPECT_EQ(worker()->status, "craft");
    EXPECT_TRUE(engine::Analytics::Sent().empty());
    EXPECT_EQ(Notices(), (std::vector<std::string>{"Insufficient inventory space"}));
}
