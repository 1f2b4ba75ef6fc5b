/*
 * Pins the text forms of a character's lists in both directions, from text through the Parse
 * methods into records and back through the GetReady writers. Readers append to what the character
 * already holds, look item and buff ids up in DefinitionLists, and return a FormatStatus that
 * holds the offending text when a number they need cannot be read. Writers leave out items without
 * a definition, and the mail writer also prunes them from the character. Worker records are
 * matched to scene objects through SceneObjectId, so the fixture installs a lookup backed by a
 * shared map and removes it after each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "StateTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "state/Character.h"
#include "state/SceneObjectId.h"

using CustomComponents::Buff;
using CustomComponents::Character;
using CustomComponents::Worker;

namespace {

// Craft NPCs are objects of a scene of the test's own; each gets the identifier the test names through
// the installed function.
std::map<const engine::GameObject*, int>& FakeIds() {
    // One map serves all tests of the process, so TearDown has to empty it: a later scene could
    // create an object at an address still listed here.
    static std::map<const engine::GameObject*, int> ids;
    return ids;
}

// at throws for an object that FakeObject did not register, instead of inventing id 0. It is a
// plain function so that its address can be given to SceneObjectId::Use.
int FakeId(const engine::GameObject& object) { return FakeIds().at(&object); }

// Needs a current scene, and registers the id before any reader or writer can ask for it. The id
// is the NPC number that worker records carry in their third field.
engine::GameObject* FakeObject(int id) {
    engine::GameObject* object = engine::Scene::Current()->CreateObject("CraftNPC");
    FakeIds()[object] = id;
    return object;
}

}  // namespace

class TextForms : public ::testing::Test {
protected:
    void SetUp() override { SceneObjectId::Use(&FakeId); }
    void TearDown() override {
        // The lookup is taken out before the map is cleared, so no call can reach FakeId while its
        // ids are gone.
        SceneObjectId::Use(nullptr);
        FakeIds().clear();
    }

    engine::Scene scene;  // holds the craft NPCs

    std::shared_ptr<ItemData> item101 = MakeItemData(101, 50);
    // The second argument shows up as durability 80 in items built from a worker record, which has
    // no durability field of its own.
    std::shared_ptr<ItemData> item1001 = MakeItemData(1001, 80);
    std::shared_ptr<ItemData> item2005 = MakeItemData(2005);
    std::shared_ptr<ItemData> item3002 = MakeItemData(3002);
    std::shared_ptr<BuffData> buff7 = MakeBuffData(7);
    std::shared_ptr<BuffData> buff12 = MakeBuffData(12);
    // Members are initialised in declaration order, so this has to stay below the definitions it
    // copies.
    DefinitionLists lists{{item101, item1001, item2005, item3002}, {buff7, buff12}};
};

// Each worked example reads into a new record and writes back byte for byte.
TEST_F(TextForms, WorkedExamplesReadBackAndWriteIdentically) {
    struct Example {
        const char* name;
        const char* text;
        std::function<FormatStatus(Character&, std::string_view)> read;
        std::function<std::string(Character&)> write;
    };
    // A lambda cannot capture a data member by name, so the examples hold a reference to this
    // local alias instead.
    const DefinitionLists& l = lists;
    // Items are written id:durability:count, mail adds a type after them, and each such record
    // ends in a comma. Workers are item~count~npc~start~add and end in an exclamation mark.
    // Progress records are type[id:count].
    const Example examples[] = {
        {"completedQuests", "3,12,",
         [](Character& c, std::string_view t) { return c.ParseQuestData(t, "questsCompleted"); },
         [](Character& c) { return c.GetReadyCompletedQuestFromSend(); }},
        {"activeQuests", "3,12,", [](Character& c, std::string_view t) { return c.ParseQuestData(t, "questsActive"); },
         [](Character& c) { return c.GetReadyActiveQuestFromSend(); }},
        {"purchase", "gold_1,", [](Character& c, std::string_view t) { return c.ParsePurchaseData(t); },
         [](Character& c) { return c.GetReadyPurchasedFromSend(); }},
        {"achivementDone", "4,17,", [](Character& c, std::string_view t) { return c.ParseAchivementDone(t); },
         [](Character& c) { return c.GetReadyAchivementDoneToSend(); }},
        {"dailyRewardDone", "4,17,", [](Character& c, std::string_view t) { return c.ParseDailyRewardDone(t); },
         [](Character& c) { return c.GetReadyDailyRewardDoneToSend(); }},
        {"progress", "Kill[3:12]Death[666:1]", [](Character& c, std::string_view t) { return c.ParseProgress(t); },
         [](Character& c) { return c.GetReadyProgressFromSend(); }},
        {"activeBuffs", "7:3599.5,12:-20,", [&l](Character& c, std::string_view t) { return c.ParseBuffData(t, l); },
         [](Character& c) { return c.GetReadyActiveBuffsFromSend(); }},
        {"inventoryMain", "1001:80:1,2005:0:15,",
         [&l](Character& c, std::string_view t) { return c.ParseItemData(t, "inventoryMain", l); },
         [](Character& c) { return c.GetReadyInventoryMainFromSend(); }},
        {"inventoryVault", "1001:80:1,2005:0:15,",
         [&l](Character& c, std::string_view t) { return c.ParseItemData(t, "inventoryVault", l); },
         [](Character& c) { return c.GetReadyInventoryVaultFromSend(); }},
        {"inventoryResource", "1001:80:1,2005:0:15,",
         [&l](Character& c, std::string_view t) { return c.ParseItemData(t, "inventoryResource", l); },
         [](Character& c) { return c.GetReadyInventoryResounrceFromSend(); }},
        {"inventoryEquip", "1001:80:1,2005:0:15,",
         [&l](Character& c, std::string_view t) { return c.ParseItemData(t, "inventoryEquip", l); },
         [](Character& c) { return c.GetReadyInventoryEquipFromSend(); }},
        {"inventoryConsumable", "1001:80:1,2005:0:15,",
         [&l](Character& c, std::string_view t) { return c.ParseItemData(t, "inventoryConsumable", l); },
         [](Character& c) { return c.GetReadyInventoryConsumableFromSend(); }},
        {"inventoryMail", "1001:80:1:purchase,3002:0:5:daily,",
         [&l](Character& c, std::string_view t) { return c.ParseMailData(t, l); },
         [](Character& c) { return c.GetReadyInventoryMailFromSend(); }},
        {"workers", "1001~2~4242~14:5:9~30.0!",
         [&l](Character& c, std::string_view t) { return c.ParseWorkersData(t, l); },
         [](Character& c) { return c.GetReadyWorkersFromSend(); }},
    };
    for (const Example& e : examples) {
        Character c("Ann");
        ASSERT_TRUE(e.read(c, e.text).ok()) << e.name;
        EXPECT_EQ(e.write(c), e.text) << e.name;
        Character empty("Bob");
        EXPECT_EQ(e.write(empty), "") << e.name;
        ASSERT_TRUE(e.read(empty, "").ok());
        EXPECT_EQ(e.write(empty), "") << e.name << " after reading \"\"";
    }
}

TEST_F(TextForms, WorkedExamplesDecodeIntoTheirLists) {
    Character c("Ann");
    ASSERT_TRUE(c.ParseQuestData("3,12,", "questsCompleted").ok());
    EXPECT_EQ(c.completedQuests, (std::vector<std::string>{"3", "12"}));
    ASSERT_TRUE(c.ParseAchivementDone("4,17,").ok());
    EXPECT_EQ(c.achivementDone, (std::vector<int>{4, 17}));

    ASSERT_TRUE(c.ParseProgress("Kill[3:12]Death[666:1]").ok());
    ASSERT_EQ(c.progress.size(), 2u);
    EXPECT_EQ(c.progress[0]->achivementType, AchivementType::Kill);
    EXPECT_EQ(c.progress[0]->id, 3);
    EXPECT_EQ(c.progress[0]->count, 12);
    EXPECT_EQ(c.progress[1]->achivementType, AchivementType::Death);
    EXPECT_EQ(c.progress[1]->id, 666);

    ASSERT_TRUE(c.ParseBuffData("7:3599.5,12:-20,", lists).ok());
    ASSERT_EQ(c.activeBuffs.size(), 2u);
    const Buff& b = *c.activeBuffs[0];
    EXPECT_EQ(b.id, 7);
    EXPECT_EQ(b.data, buff7);
    EXPECT_FLOAT_EQ(b.duratation, 3599.5f);
    // The text carries only id and duration, so the other fields keep their defaults.
    EXPECT_FALSE(b.name.has_value());
    EXPECT_EQ(b.icon, "");
    EXPECT_EQ(b.gObject, nullptr);
    EXPECT_EQ(b.count, 0);
    EXPECT_FLOAT_EQ(c.activeBuffs[1]->duratation, -20);

    ASSERT_TRUE(c.ParseItemData("1001:80:1,2005:0:15,", "inventoryMain", lists).ok());
    ASSERT_EQ(c.inventoryMain->size(), 2u);
    EXPECT_EQ((*c.inventoryMain)[0]->config, item1001);
    EXPECT_EQ((*c.inventoryMain)[0]->durability, 80);
    EXPECT_EQ((*c.inventoryMain)[0]->count, 1);
    EXPECT_EQ((*c.inventoryMain)[1]->count, 15);

    ASSERT_TRUE(c.ParseMailData("1001:80:1:purchase,3002:0:5:daily,", lists).ok());
    ASSERT_EQ(c.inventoryMail->size(), 2u);
    // The id is not in the text; the reader counts it up from 1000.
    EXPECT_EQ((*c.inventoryMail)[0]->mailId, 1000);
    EXPECT_EQ((*c.inventoryMail)[0]->mailType, MailType::purchase);
    EXPECT_EQ((*c.inventoryMail)[1]->mailId, 1001);
    EXPECT_EQ((*c.inventoryMail)[1]->mailType, MailType::daily);
    EXPECT_EQ((*c.inventoryMail)[1]->config, item3002);

    ASSERT_TRUE(c.ParseWorkersData("1001~2~4242~14:5:9~30.0!", lists).ok());
    ASSERT_EQ(c.workers.size(), 1u);
    const Worker& w = *c.workers[0];
    // A record read without a matching claimed worker has no scene object, only the NPC number as
    // text in workerId.
    EXPECT_EQ(w.worker, nullptr);
    EXPECT_FALSE(w.status.has_value());
    ASSERT_NE(w.item, nullptr);
    EXPECT_EQ(w.item->config, item1001);
    EXPECT_EQ(w.item->count, 2);
    EXPECT_EQ(w.item->durability, 80);  // the definition's
    EXPECT_EQ(w.workerId, "4242");
    // Both timer fields are kept as unparsed text, so 30.0 writes back with its decimal.
    EXPECT_EQ(w.timerStart, "14:5:9");
    EXPECT_EQ(w.timerAdd, "30.0");
}

// An entry is stored when its comma arrives, so 3,12 yields only 3, and two commas in a row yield
// an empty entry.
TEST_F(TextForms, IdListsLoseAnUnterminatedEntryAndKeepEmptyOnes) {
    Character c("Ann");
    ASSERT_TRUE(c.ParseQuestData("3,12", "questsCompleted").ok());
    EXPECT_EQ(c.completedQuests, (std::vector<std::string>{"3"}));
    ASSERT_TRUE(c.ParsePurchaseData("a,,b,").ok());
    EXPECT_EQ(c.purchase, (std::vector<std::string>{"a", "", "b"}));
    // Readers append; an unknown list name scans and keeps nothing.
    ASSERT_TRUE(c.ParseQuestData("5,", "questsCompleted").ok());
    ASSERT_TRUE(c.ParseQuestData("9,", "questsDone").ok());
    EXPECT_EQ(c.completedQuests, (std::vector<std::string>{"3", "5"}));
    EXPECT_TRUE(c.activeQuests.empty());
}

TEST_F(TextForms, ProgressTypesReadByNameOrNumber) {
    Character c("Ann");
    // Type texts are tried as names and as numbers: 2 gives Kill and 13 gives Death, 99 is kept as
    // a bare value, and the unknown name Kil falls back to Item.
    ASSERT_TRUE(c.ParseProgress("Kil[1:1]2[2:2]Ruby[3:3]13[4:4]99[5:5]").ok());
    ASSERT_EQ(c.progress.size(), 5u);
    EXPECT_EQ(c.progress[0]->achivementType, AchivementType::Item);  // misspelt
    EXPECT_EQ(c.progress[1]->achivementType, AchivementType::Kill);
    EXPECT_EQ(c.progress[2]->achivementType, AchivementType::Ruby);
    EXPECT_EQ(c.progress[3]->achivementType, AchivementType::Death);
    EXPECT_EQ(c.progress[4]->achivementType, static_cast<AchivementType>(99));
    // A value without a member writes as its number and reads back the same.
    EXPECT_EQ(c.GetReadyProgressFromSend(), "Item[1:1]Kill[2:2]Ruby[3:3]Death[4:4]99[5:5]");
    // Stray separators go into the field of the state they arrive in; text after the last record drops.
    Character d("Bob");
    ASSERT_TRUE(d.ParseProgress("K]ill[ 7 :3]Death[1:2").ok());
    ASSERT_EQ(d.progress.size(), 1u);
    EXPECT_EQ(d.progress[0]->achivementType, AchivementType::Item);  // type text "K]ill"
    EXPECT_EQ(d.progress[0]->id, 7);
}

TEST_F(TextForms, BuffFormComparesIdTextsExactlyWhileInventoriesCompareIntegers) {
    // Buff 101 and item 101 both exist, so the same text 0101 shows the difference: as text it is
    // not 101, as an integer it is.
    auto buff101 = MakeBuffData(101);
    lists.allBuffs.push_back(buff101);
    Character c("Ann");
    ASSERT_TRUE(c.ParseBuffData("07:10,0101:5,", lists).ok());
    EXPECT_TRUE(c.activeBuffs.empty());
    ASSERT_TRUE(c.ParseItemData("0101:0:1,", "inventoryMain", lists).ok());
    ASSERT_EQ(c.inventoryMain->size(), 1u);
    EXPECT_EQ((*c.inventoryMain)[0]->config, item101);
}

TEST_F(TextForms, BuffRecordsWithoutDefinitionAreDroppedAndStraySeparatorsIgnored) {
    Character c("Ann");
    // 99 is unknown (its bad duration is never read); "," inside the id and ":" inside the
    // duration are ignored; the last record has no terminator.
    ASSERT_TRUE(c.ParseBuffData("99:soon,1,2:5:0.5,7:1", lists).ok());
    ASSERT_EQ(c.activeBuffs.size(), 1u);
    // The comma drops out of 1,2 to give id 12, and the colon out of 5:0.5 to give 50.5.
    EXPECT_EQ(c.activeBuffs[0]->id, 12);
    EXPECT_FLOAT_EQ(c.activeBuffs[0]->duratation, 50.5f);
}

TEST_F(TextForms, InventoryFormIgnoresStraySeparatorsAndUnknownListNames) {
    Character c("Ann");
    ASSERT_TRUE(c.ParseItemData("1001:80:1:,2005:0:15", "inventoryMain", lists).ok());
    ASSERT_EQ(c.inventoryMain->size(), 1u);  // the second record never ended
    EXPECT_EQ((*c.inventoryMain)[0]->count, 1);
    EXPECT_EQ((*c.inventoryMain)[0]->durability, 80);

    // Separators that do not fit the current field are skipped: the id reads 1001, then 8,0 joins
    // to 80, then the count is 2.
    ASSERT_TRUE(c.ParseItemData(",1001,:8,0:2,", "inventoryVault", lists).ok());
    ASSERT_EQ(c.inventoryVault->size(), 1u);
    EXPECT_EQ((*c.inventoryVault)[0]->durability, 80);
    EXPECT_EQ((*c.inventoryVault)[0]->count, 2);

    Character d("Bob");
    // Mail has a reader of its own, so this one accepts the name inventoryMail without storing
    // anything, just as it does for inventory.
    ASSERT_TRUE(d.ParseItemData("1001:80:1,", "inventoryMail", lists).ok());
    ASSERT_TRUE(d.ParseItemData("1001:80:1,", "inventory", lists).ok());
    EXPECT_EQ(d.GetReadyInventoryMainFromSend() + d.GetReadyInventoryMailFromSend(), "");
    EXPECT_TRUE(d.inventoryMail->empty());
    EXPECT_TRUE(d.inventory->empty());
}

TEST_F(TextForms, UnknownItemIdsAreKeptButNotWritten) {
    Character c("Ann");
    ASSERT_TRUE(c.ParseItemData("4242:10:3,1001:80:1,", "inventoryMain", lists).ok());
    ASSERT_EQ(c.inventoryMain->size(), 2u);
    EXPECT_EQ((*c.inventoryMain)[0]->config, nullptr);
    // The count of 3 in the text is not carried over, since a record without a definition stays a
    // blank entry. It holds its place in the list, yet a write and a new read would lose it.
    EXPECT_EQ((*c.inventoryMain)[0]->count, 0);
    EXPECT_EQ(c.GetReadyInventoryMainFromSend(), "1001:80:1,");
    EXPECT_EQ(c.inventoryMain->size(), 2u);  // only the mail writer prunes
}

TEST_F(TextForms, MailIdsNumberEveryRecordFrom1000AndTypesFallBackToPurchase) {
    Character c("Ann");
    ASSERT_TRUE(c.ParseMailData("1001:80:1:daily,4242:0:1:service,2005:0:3:gift,", lists).ok());
    ASSERT_EQ(c.inventoryMail->size(), 3u);
    EXPECT_EQ((*c.inventoryMail)[0]->mailId, 1000);
    // The unknown item still uses up a number, so the third record gets 1002.
    EXPECT_EQ((*c.inventoryMail)[1]->mailId, 1001);
    EXPECT_EQ((*c.inventoryMail)[1]->config, nullptr);
    EXPECT_EQ((*c.inventoryMail)[2]->mailId, 1002);
    EXPECT_EQ((*c.inventoryMail)[2]->mailType, MailType::purchase);

    // Each read numbers from 1000 again; a decimal type is taken as the value.
    ASSERT_TRUE(c.ParseMailData("2005:0:1:1,2005:0:1:7,", lists).ok());
    ASSERT_EQ(c.inventoryMail->size(), 5u);
    // This is the second entry with id 1000 in the list, so mailId identifies an entry only within
    // one read.
    EXPECT_EQ((*c.inventoryMail)[3]->mailId, 1000);
    EXPECT_EQ((*c.inventoryMail)[3]->mailType, MailType::administration);
    EXPECT_EQ((*c.inventoryMail)[4]->mailType, static_cast<MailType>(7));
}

TEST_F(TextForms, MailWriterDropsAndPrunesEntriesWithoutDefinition) {
    Character c("Ann");
    ASSERT_TRUE(c.ParseMailData("1001:80:1:purchase,4242:0:1:daily,3002:0:5:daily,", lists).ok());
    // Shares the entry with the list, so the changes below reach the character.
    auto taken = (*c.inventoryMail)[2];
    taken->config = nullptr;  // as the mail window leaves a taken entry
    taken->count = 0;
    // Keeps the old list alive, so it can be compared after the writer has replaced it.
    auto before = c.inventoryMail;

    EXPECT_EQ(c.GetReadyInventoryMailFromSend(), "1001:80:1:purchase,");
    ASSERT_EQ(c.inventoryMail->size(), 1u);
    EXPECT_EQ((*c.inventoryMail)[0]->config, item1001);
    EXPECT_NE(c.inventoryMail, before);  // a new list took the old one's place
    // Whoever kept the old pointer across a write still sees all three entries and must fetch the
    // list again.
    EXPECT_EQ(before->size(), 3u);
}

// Without a claimed worker to match, each record is appended. The second has no scene object
// either, so its id 77 is written from the stored text.
TEST_F(TextForms, TwoWorkerRecordsGiveTwoUnclaimedWorkers) {
    Character c("Ann");
    ASSERT_TRUE(c.ParseWorkersData("1001~2~4242~14:5:9~30.0!2005~1~77~1:2:3~5.5!", lists).ok());
    ASSERT_EQ(c.workers.size(), 2u);
    EXPECT_EQ(c.workers[0]->worker, nullptr);
    EXPECT_EQ(c.workers[1]->worker, nullptr);
    EXPECT_EQ(c.workers[1]->workerId, "77");
    EXPECT_EQ(c.workers[1]->item->config, item2005);
    EXPECT_EQ(c.GetReadyWorkersFromSend(), "1001~2~4242~14:5:9~30.0!2005~1~77~1:2:3~5.5!");
}

TEST_F(TextForms, WorkersFormUpdatesTheClaimedWorkerOfTheSameNpc) {
    Character c("Ann");
    auto claimed = std::make_shared<Worker>();
    claimed->worker = FakeObject(4242);
    claimed->status = "craft";
    c.workers.push_back(claimed);
    // This worker begins without an item. Its record names item 9999, which has no definition, so
    // the timers change while the item stays null and the writer then skips it.
    auto idle = std::make_shared<Worker>();
    idle->worker = FakeObject(5000);
    c.workers.push_back(idle);

    ASSERT_TRUE(c.ParseWorkersData("1001~3~4242~8:0:0~12.0!9999~1~5000~1:1:1~2.0!2005~4~6000~2:2:2~3.0!", lists).ok());
    ASSERT_EQ(c.workers.size(), 3u);
    EXPECT_EQ(claimed->item->config, item1001);
    EXPECT_EQ(claimed->item->count, 3);
    EXPECT_EQ(claimed->timerStart, "8:0:0");
    EXPECT_EQ(claimed->workerId, "4242");
    // The status is not part of the text, so an update must leave it alone.
    EXPECT_EQ(claimed->status, "craft");
    EXPECT_EQ(idle->item, nullptr);  // no definition 9999: keeps its (absent) item
    EXPECT_EQ(idle->timerAdd, "2.0");
    EXPECT_EQ(c.workers[2]->workerId, "6000");  // no NPC 6000: appended
    EXPECT_EQ(c.workers[2]->worker, nullptr);

    // Claimed workers write their NPC's identifier, the unclaimed one its stored id; the worker
    // without an item is left out.
    EXPECT_EQ(c.GetReadyWorkersFromSend(), "1001~3~4242~8:0:0~12.0!2005~4~6000~2:2:2~3.0!");
}

// Both ~ and ! move on to the next field, and after the fifth comes the first again. A complete
// record therefore ends in the right place for the next one, while a short record shifts what
// follows.
TEST_F(TextForms, WorkersFieldsWrapAfterTheFifthAndRecordsNeedTheirTerminator) {
    Character c("Ann");
    // A sixth field goes back into the first; text after the last "!" is dropped.
    ASSERT_TRUE(c.ParseWorkersData("1~2~3~a~b~01!2005~1~5~x~y", lists).ok());
    ASSERT_EQ(c.workers.size(), 1u);
    ASSERT_NE(c.workers[0]->item, nullptr);
    EXPECT_EQ(c.workers[0]->item->config, item101);  // "1" + "01"
    // After a record that ended early, reading goes on in the next field, with every field cleared.
    Character d("Bob");
    // The first record ends in field two, so x, y and z fill fields three to five. Then 1001 and 2
    // land in fields one and two, and 9, s and t are appended to x, y and z.
    ASSERT_TRUE(d.ParseWorkersData("1001~2!x~y~z~1001~2~9~s~t!", lists).ok());
    ASSERT_EQ(d.workers.size(), 2u);
    EXPECT_EQ(d.workers[0]->item->count, 2);
    EXPECT_EQ(d.workers[0]->workerId, "");
    // "x" went into the third field, so the wrap appends "9" to it.
    EXPECT_EQ(d.workers[1]->workerId, "x9");
    EXPECT_EQ(d.workers[1]->timerStart, "ys");
    EXPECT_EQ(d.workers[1]->timerAdd, "zt");
    EXPECT_EQ(d.workers[1]->item->config, item1001);
}

TEST_F(TextForms, WriterLeavesOutWorkersWithoutAnItemOrDefinition) {
    Character c("Ann");
    auto noItem = std::make_shared<Worker>();
    noItem->worker = FakeObject(1);
    auto noDefinition = std::make_shared<Worker>();
    noDefinition->worker = FakeObject(2);
    noDefinition->item = std::make_shared<Item>();
    auto unclaimedWithoutId = std::make_shared<Worker>();
    unclaimedWithoutId->item = std::make_shared<Item>(item2005, 1);
    // Only the third worker has an item with a definition. Its missing id and timers are written
    // as empty fields, and the null pointer is skipped like the others.
    c.workers = {noItem, noDefinition, unclaimedWithoutId, nullptr};
    EXPECT_EQ(c.GetReadyWorkersFromSend(), "2005~1~~~!");
}

// A bad number ends the read at once: earlier records stay in the list, while the bad record and
// everything after it are missing, so a failed read leaves a partly filled character.
TEST_F(TextForms, NumberFieldsThatAreNotNumbersStopTheReaderKeepingWhatCameBefore) {
    struct Case {
        const char* name;
        std::function<FormatStatus(Character&)> read;
        std::function<size_t(const Character&)> size;
        size_t kept;
        // The text of the field that failed, which may be empty, not its name.
        const char* badField;
    };
    const DefinitionLists& l = lists;
    // In the buff case 7:1 appears on both sides of 12:fast, and only the first is kept. The
    // number list fails on an empty entry, which the text lists above accept.
    const Case cases[] = {
        {"number list", [](Character& c) { return c.ParseAchivementDone("4,,5,"); },
         [](const Character& c) { return c.achivementDone.size(); }, 1, ""},
        {"progress id", [](Character& c) { return c.ParseProgress("Kill[1:2]Kill[x:2]Kill[3:4]"); },
         [](const Character& c) { return c.progress.size(); }, 1, "x"},
        {"progress count", [](Character& c) { return c.ParseProgress("Kill[1:2]Kill[2:]"); },
         [](const Character& c) { return c.progress.size(); }, 1, ""},
        {"buff duration", [&l](Character& c) { return c.ParseBuffData("7:1,12:fast,7:1,", l); },
         [](const Character& c) { return c.activeBuffs.size(); }, 1, "fast"},
        {"inventory id",
         [&l](Character& c) { return c.ParseItemData("1001:1:1,1OO1:1:1,2005:0:1,", "inventoryMain", l); },
         [](const Character& c) { return c.inventoryMain->size(); }, 1, "1OO1"},
        {"inventory count",
         [&l](Character& c) { return c.ParseItemData("1001:1:1,2005:0:many,", "inventoryEquip", l); },
         [](const Character& c) { return c.inventoryEquip->size(); }, 1, "many"},
        {"mail durability", [&l](Character& c) { return c.ParseMailData("1001:1:1:daily,2005:-:1:daily,", l); },
         [](const Character& c) { return c.inventoryMail->size(); }, 1, "-"},
        {"workers count", [&l](Character& c) { return c.ParseWorkersData("1001~1~1~a~b!2005~two~2~a~b!", l); },
         [](const Character& c) { return c.workers.size(); }, 1, "two"},
    };
    for (const Case& k : cases) {
        Character c("Ann");
        FormatStatus status = k.read(c);
        EXPECT_FALSE(status.ok()) << k.name;
        EXPECT_EQ(status.field(), k.badField) << k.name;
        EXPECT_EQ(k.size(c), k.kept) << k.name;
    }
}

TEST_F(TextForms, NumbersAreReadOnlyWhereTheFormNeedsThem) {
    Character c("Ann");
    // No item definitions: inventory ids are never read.
    EXPECT_TRUE(c.ParseItemData("abc:x:y,", "inventoryMain", DefinitionLists{}).ok());
    // With no definitions, abc is not read as a number and the record becomes an entry without
    // one.
    EXPECT_EQ(c.inventoryMain->size(), 1u);
    // A known id with a bad count fails; an unknown id's count is never read.
    EXPECT_TRUE(c.ParseItemData("4242:x:y,", "inventoryMain", lists).ok());
    // The NPC identifier is read only against workers that have an NPC object.
    EXPECT_TRUE(c.ParseWorkersData("1001~1~npc~a~b!", lists).ok());
    // The same text passed a moment ago. With a claimed worker present, npc has to be compared
    // with its integer id, so now it fails.
    auto claimed = std::make_shared<Worker>();
    claimed->worker = FakeObject(1);
    c.workers.push_back(claimed);
    FormatStatus status = c.ParseWorkersData("1001~1~npc~a~b!", lists);
    EXPECT_FALSE(status.ok());
    EXPECT_EQ(status.field(), "npc");
}
