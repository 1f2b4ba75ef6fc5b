/*
 * Covers a mail row in two stages: how it is filled from an entry, and what happens when its goods
 * are taken. Opening the mail window numbers the entries and makes their rows. Taking looks the
 * entry up in the character's mail by that number, moves the goods to the wallet or an inventory,
 * empties the entry and removes the row. When there is no room, entry and row both stay for
 * another try. An emptied entry remains in the list for a while, so its number returns to 0 and a
 * later press must not find goods in it.
 */
#include <memory>
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "InteractionFixture.h"
#include "SoundPlays.h"
#include "economy/mail/MailData.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/Button.h"

// Works on a single row made from the prefab, outside the window's own list, so that filling can
// be tested without opening the mail.
class MailRowTest : public GameSceneTest {
protected:
    void SetUp() override {
        // Has to be set before Start, so that the scene comes up without a connection.
        link->connected = false;
        Start();
        row = engine::Instantiate(canvas().mailMessagePrefab, canvas().mailMessagesParent.get())->GetComponent<MailData>();
        // A fatal failure in SetUp keeps the test body from running, so no test uses a null row.
        ASSERT_NE(row, nullptr);
        // Known texts in the three labels show afterwards whether filling wrote a label or left it
        // alone.
        row->name->text = "name";
        row->description->text = "description";
        row->button->text = "button";
    }

    MailData* row = nullptr;
};

TEST_F(MailRowTest, OtherLanguagesShowOnlyTheIconAndTheCount) {
    SetLanguage(Language::pt);
    auto entry = std::make_shared<Item>(DefaultContent().FindItem(4), 7);
    row->Initialization(entry);
    // The row keeps the entry itself and not a copy, which lets a later take act on the mail's own
    // object.
    EXPECT_EQ(row->item, entry);
    EXPECT_EQ(row->icon->sprite->name, "icon_item_4");
    EXPECT_EQ(row->count->text, "x7");
    EXPECT_EQ(row->name->text, "name");
    EXPECT_EQ(row->description->text, "description");
    EXPECT_EQ(row->button->text, "button");
}

TEST_F(MailRowTest, AnEntryWithoutADefinitionShowsNoIconAndNoName) {
    SetLanguage(Language::en);
    // A default item has no definition and a count of 0. The name keeps its earlier text, but the
    // caption depends on the mail type alone and is still written.
    auto taken = std::make_shared<Item>();
    row->Initialization(taken);
    EXPECT_EQ(row->icon->sprite, nullptr);
    EXPECT_EQ(row->count->text, "x0");
    EXPECT_EQ(row->name->text, "name");
    EXPECT_EQ(row->description->text, "Purchase");
}

namespace {

struct Caption {
    MailType type;
    Language language;
    std::string description;
};

}  // namespace

TEST_F(MailRowTest, TheCaptionNameAndButtonFollowTheMailTypeAndTheLanguage) {
    const Caption cases[] = {
        {MailType::purchase, Language::ru, "Покупка в магазине"},
        {MailType::administration, Language::ru, "Подарок от нас"},
        {MailType::service, Language::ru, "Бонус за обновление"},
        {MailType::daily, Language::ru, "Время в игре"},
        {MailType::purchase, Language::en, "Purchase"},
        {MailType::administration, Language::en, "Gift"},
        {MailType::service, Language::en, "Update"},
        {MailType::daily, Language::en, "Daily time"},
    };
    // One row is filled again for each case, so every filling has to overwrite the texts of the
    // one before. The caption changes with type and language, the name and button with the
    // language only.
    for (const Caption& c : cases) {
        SetLanguage(c.language);
        auto entry = std::make_shared<Item>(DefaultContent().FindItem(205), 3);
        entry->mailType = c.type;
        row->Initialization(entry);
        const bool ru = c.language == Language::ru;
        EXPECT_EQ(row->description->text, c.description);
        EXPECT_EQ(row->name->text, ru ? "Травы" : "Herbs") << c.description;
        EXPECT_EQ(row->button->text, ru ? "Забрать" : "Get") << c.description;
        EXPECT_EQ(row->count->text, "x3");
    }
}

// The mail window open over a character in the world with main and resource inventories of 5 cells
// each, in English.
class MailTakeTest : public InteractionTest {
protected:
    void SetUp() override {
        InteractionTest::SetUp();
        // Five cells each are few enough to fill in a test, so that a full inventory can be set up
        // exactly.
        character().inventoryMainCount = 5;
        character().inventoryResourceCount = 5;
    }

    // Adds the entry straight to the list without a number; it gets one when the window is opened.
    std::shared_ptr<::Item> Mail(int id, int count) const {
        auto entry = Stack(id, count);
        character().inventoryMail->push_back(entry);
        return entry;
    }
    // Opens the window and gives its rows, in list order.
    std::vector<MailData*> Open() const {
        // Numbers the entries from 1000 in list order, so three new mails become 1000, 1001 and
        // 1002.
        canvas().ShowModuleMail();
        std::vector<MailData*> rows;
        for (const auto& row : canvas().allMails) rows.push_back(row->GetComponent<MailData>());
        return rows;
    }
    // Adds single items until the list has the given length. What is already there stays and
    // counts towards it.
    void Fill(const std::shared_ptr<ItemList>& list, int id, size_t entries) const {
        while (list->size() < entries) list->push_back(Stack(id, 1));
    }
    size_t TakeSounds() const { return PlaysOf(engine::AssetRegistry::Default().audioClips.Find("sound_take_item")); }
    // Taking clears the entry in place instead of erasing it, so whoever still holds it sees that
    // the goods are gone.
    static void ExpectEmptied(const ::Item& entry) {
        EXPECT_EQ(entry.config, nullptr);
        EXPECT_EQ(entry.count, 0);
        EXPECT_EQ(entry.mailId, 0);
    }
};

TEST_F(MailTakeTest, CoinsGoToTheWalletWithTheirSoundWhateverRoomIsLeft) {
    // Both inventories are full, so the coins arrive only if no room is asked for.
    Fill(live().inventoryMain, 101, 5);
    Fill(live().inventoryResource, 205, 5);
    const int rubies = canvas().Coins[3].Count;
    const auto ruby = Mail(4, 25);
    const std::vector<MailData*> rows = Open();
    // A Ref turns false once its object is destroyed, while the raw pointer in rows would dangle.
    const engine::Ref<engine::GameObject> row(rows.at(0)->gameObject());

    rows[0]->GetMail();
    EXPECT_EQ(canvas().Coins[3].Count, rubies + 25);
    EXPECT_EQ(Notices(), (std::vector<std::string>{"+25 Ruby"}));
    EXPECT_EQ(TakeSounds(), 1u);
    ExpectEmptied(*ruby);
    EXPECT_EQ(character().inventoryMail->size(), 1u) << "the next report drops the emptied entry";
    EXPECT_FALSE(row);
    EXPECT_EQ(live().inventoryMain->size(), 5u);
}

TEST_F(MailTakeTest, AnItemRowTakesItsOwnEntryAndLeavesTheCoins) {
    const auto bronze = Mail(1, 40);
    const auto potion = Mail(301, 2);
    const auto gold = Mail(3, 1);
    const int wallet[2] = {canvas().Coins[0].Count, canvas().Coins[2].Count};
    const std::vector<MailData*> rows = Open();
    const engine::Ref<engine::GameObject> potionRow(rows.at(1)->gameObject());

    // The middle row is pressed, so taking the first or last entry by mistake would change a
    // wallet.
    rows[1]->GetMail();
    ASSERT_EQ(live().inventoryMain->size(), 1u);
    EXPECT_EQ(live().inventoryMain->front()->config->id, 301);
    EXPECT_EQ(live().inventoryMain->front()->count, 2);
    EXPECT_EQ(Notices(), (std::vector<std::string>{"+2 Health potion"}));
    EXPECT_EQ(TakeSounds(), 0u) << "an item from the mail is taken without a sound";
    ExpectEmptied(*potion);
    EXPECT_FALSE(potionRow);
    EXPECT_EQ(bronze->count, 40);
    EXPECT_EQ(bronze->mailId, 1000);
    EXPECT_EQ(gold->count, 1);
    EXPECT_EQ(gold->mailId, 1002);
    EXPECT_EQ(canvas().Coins[0].Count, wallet[0]);
    EXPECT_EQ(canvas().Coins[2].Count, wallet[1]);
    EXPECT_TRUE(rows[0]->gameObject()->activeSelf());
}

TEST_F(MailTakeTest, AFullInventoryRefusesWithTheNoticeAndTheRowCanBeTriedAgain) {
    Fill(live().inventoryMain, 101, 5);
    const auto sword = Mail(101, 1);
    const std::vector<MailData*> rows = Open();
    const engine::Ref<engine::GameObject> row(rows.at(0)->gameObject());

    rows[0]->GetMail();
    EXPECT_EQ(Notices(), (std::vector<std::string>{"Insufficient inventory space"}));
    EXPECT_EQ(live().inventoryMain->size(), 5u);
    // The row must survive the refusal, because it is pressed twice more below. The entry also
    // keeps its number, without which those presses would not find it.
    ASSERT_TRUE(row);
    EXPECT_EQ(sword->config->id, 101);
    EXPECT_EQ(sword->count, 1);
    EXPECT_EQ(sword->mailId, 1000);

    SetLanguage(Language::ru);
    rows[0]->GetMail();
    EXPECT_EQ(Notices().back(), "Недостаточно места в инвентаре");

    // Frees one cell, and the sword then brings the list back to 5.
    live().inventoryMain->pop_back();
    rows[0]->GetMail();
    EXPECT_EQ(live().inventoryMain->size(), 5u);
    EXPECT_EQ(live().inventoryMain->back()->config->id, 101);
    ExpectEmptied(*sword);
    EXPECT_FALSE(row);
}

TEST_F(MailTakeTest, AStackingItemFitsAnExactlyFullInventoryWhenItsStackHasRoom) {
    Fill(live().inventoryMain, 101, 4);
    // Four swords and this stack fill the five cells. The 3 potions still fit because they join
    // the 7 and need no new cell.
    live().inventoryMain->push_back(Stack(301, 7));
    const auto potion = Mail(301, 3);
    Open().at(0)->GetMail();
    ASSERT_EQ(live().inventoryMain->size(), 5u);
    EXPECT_EQ(live().inventoryMain->back()->count, 10);
    ExpectEmptied(*potion);

    const auto more = Mail(301, 1);
    // The emptied entry gets no row, so the first row belongs to the new potion. The stack is full
    // at 10 and no cell is free, so even one more is refused.
    Open().at(0)->GetMail();
    EXPECT_EQ(Notices().back(), "Insufficient inventory space") << "the stack is full now";
    EXPECT_EQ(more->count, 1);
}

TEST_F(MailTakeTest, AResourceIsMeasuredAgainstTheResourceInventory) {
    // The full main inventory must not matter, since herbs go to the resource inventory.
    Fill(live().inventoryMain, 101, 5);
    const auto herbs = Mail(205, 4);
    Open().at(0)->GetMail();
    ASSERT_EQ(live().inventoryResource->size(), 1u);
    EXPECT_EQ(live().inventoryResource->front()->count, 4);
    ExpectEmptied(*herbs);

    live().inventoryMain->clear();
    // The reverse case: the main inventory is empty, but the resource one is full of another item,
    // so the meat finds neither a cell nor a stack to join and must not spill over.
    Fill(live().inventoryResource, 204, 5);
    const auto meat = Mail(206, 1);
    Open().at(0)->GetMail();
    EXPECT_EQ(Notices().back(), "Insufficient inventory space");
    EXPECT_EQ(meat->count, 1);
    EXPECT_TRUE(live().inventoryMain->empty());
}

TEST_F(MailTakeTest, AnEntryNoLongerInTheMailOnlyRemovesTheRow) {
    const auto ruby = Mail(4, 5);
    const int rubies = canvas().Coins[3].Count;
    MailData* shown = Open().at(0);
    const engine::Ref<engine::GameObject> row(shown->gameObject());
    // The list rebuilt from a reply: the same goods in a new entry, not yet numbered.
    character().inventoryMail->clear();
    const auto again = Mail(4, 5);

    // The row still has its old number, which nothing in the rebuilt list carries. The equal goods
    // in the new entry must not be taken in its place, so the row just goes, without coins or a
    // notice.
    shown->GetMail();
    EXPECT_FALSE(row);
    EXPECT_EQ(canvas().Coins[3].Count, rubies);
    EXPECT_EQ(again->count, 5);
    EXPECT_EQ(again->config->id, 4);
    EXPECT_TRUE(Notices().empty());
}

TEST_F(MailTakeTest, AnEmptiedEntryWithTheRowsNumberIsNotTakenTwice) {
    const auto herbs = Mail(205, 4);
    MailData* shown = Open().at(0);
    shown->GetMail();
    ASSERT_EQ(live().inventoryResource->size(), 1u);
    // A second row left over for the same number (0 once emptied) finds only the emptied entry.
    MailData* stale = engine::Instantiate(canvas().mailMessagePrefab, canvas().mailMessagesParent.get())
                          ->GetComponent<MailData>();
    // This item was never in the mail, so its number is 0, the same as that of the emptied entry.
    // The lookup therefore finds an entry, and only its being empty keeps 4 more herbs from being
    // given.
    stale->Initialization(std::make_shared<::Item>(Item(205), 4));
    const engine::Ref<engine::GameObject> row(stale->gameObject());
    stale->GetMail();
    EXPECT_FALSE(row);
    EXPECT_EQ(live().inventoryResource->front()->count, 4);
    ExpectEmptied(*herbs);
}

TEST_F(MailTakeTest, TheRowsTakeButtonTakesTheEntry) {
    const auto gold = Mail(3, 2);
    const int before = canvas().Coins[2].Count;
    MailData* shown = Open().at(0);
    // The button is a child of the row found by name, so renaming it in the prefab breaks this
    // lookup.
    engine::Transform* take = shown->transform()->Find("buttonTake");
    ASSERT_NE(take, nullptr);
    EXPECT_TRUE(take->gameObject()->GetComponent<engine::Button>()->Click());
    EXPECT_EQ(canvas().Coins[2].Count, before + 2);
    ExpectEmptied(*gold);
}
