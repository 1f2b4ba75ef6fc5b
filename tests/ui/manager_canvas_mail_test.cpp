/*
 * Checks the mail window by filling the character's inventoryMail list, opening the window and
 * reading back the ids, row texts and list height. Opening does two jobs at once: it renumbers the
 * entries and rebuilds the rows, so a test changes the list first and opens afterwards. The
 * fixture enters the world with the link disconnected and sets English, which the Russian test
 * then overrides.
 */
#include <memory>
#include <string>

#include "GameSceneFixture.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class MailWindow : public GameSceneTest {
protected:
    void SetUp() override {
        link->connected = false;
        Start();
        EnterWorld();
        SetLanguage(Language::en);
    }

    // The returned pointer shares the object in the list, so a test can read the id that opening
    // assigns, or blank the entry in place.
    std::shared_ptr<Item> Mail(int id, int count, MailType type) const {
        auto entry = std::make_shared<Item>(DefaultContent().FindItem(id), count);
        entry->mailType = type;
        character().inventoryMail->push_back(entry);
        return entry;
    }
    float ListHeight() const {
        return canvas().mailMessagesParent->gameObject()->GetComponent<engine::RectTransform>()->sizeDelta.y;
    }
    // A missing child gives "(none)", so a wrong path fails the text comparison instead of
    // dereferencing null. A missing row makes at() throw.
    std::string RowText(size_t row, const std::string& child) const {
        engine::Transform* found = canvas().allMails.at(row)->transform()->Find(child);
        return found ? found->gameObject()->GetComponent<engine::Text>()->text : "(none)";
    }
};

TEST_F(MailWindow, EntriesAreNumberedFromAThousandEachRowOneHundredAndEightyHigh) {
    const auto gold = Mail(3, 5, MailType::purchase);
    const auto ruby = Mail(4, 2, MailType::daily);
    canvas().ShowModuleMail();
    EXPECT_TRUE(canvas().moduleMail->activeSelf());
    ASSERT_EQ(canvas().allMails.size(), 2u);
    EXPECT_EQ(gold->mailId, 1000);
    EXPECT_EQ(ruby->mailId, 1001);
    // Two rows of 180 give 360.
    EXPECT_EQ(ListHeight(), 360);
    EXPECT_EQ(canvas().allMails[0]->transform()->parent(), canvas().mailMessagesParent.get());
    EXPECT_EQ(RowText(0, "name"), "Gold coin");
    EXPECT_EQ(RowText(0, "description"), "Purchase");
    EXPECT_EQ(RowText(0, "count"), "x5");
    EXPECT_EQ(RowText(0, "buttonTake/button"), "Get");
    EXPECT_EQ(RowText(1, "description"), "Daily time");
}

TEST_F(MailWindow, ATakenEntryGetsNoRowAndTheRemainingOneIsNumberedAThousand) {
    const auto taken = Mail(3, 5, MailType::purchase);
    const auto left = Mail(4, 2, MailType::administration);
    canvas().ShowModuleMail();
    // This reference is taken before the reopening and turns false once its row object is
    // destroyed.
    const engine::Ref<engine::GameObject> firstRow = canvas().allMails.at(0);
    // As taking leaves an entry until the next report prunes it: no count, no id, no definition.
    taken->count = 0;
    taken->mailId = 0;
    taken->config = nullptr;

    // The blanked entry is skipped without using up a number, so the remaining one moves from 1001
    // to 1000.
    canvas().ShowModuleMail();
    ASSERT_EQ(canvas().allMails.size(), 1u);
    EXPECT_EQ(left->mailId, 1000);
    EXPECT_EQ(taken->mailId, 0);
    EXPECT_EQ(ListHeight(), 180);
    EXPECT_EQ(RowText(0, "name"), "Ruby");
    EXPECT_EQ(RowText(0, "description"), "Gift");
    EXPECT_FALSE(firstRow) << "the rows of the last opening are gone";
}

TEST_F(MailWindow, RowsSpeakRussianAndAnEmptyListShowsNoRows) {
    SetLanguage(Language::ru);
    Mail(1, 30, MailType::service);
    canvas().ShowModuleMail();
    EXPECT_EQ(RowText(0, "name"), "Бронзовая монета");
    EXPECT_EQ(RowText(0, "description"), "Бонус за обновление");
    EXPECT_EQ(RowText(0, "buttonTake/button"), "Забрать");

    // A row from the opening above still exists here, so the next opening has to remove it and
    // shrink the height to 0.
    character().inventoryMail->clear();
    canvas().ShowModuleMail();
    EXPECT_TRUE(canvas().moduleMail->activeSelf());
    EXPECT_TRUE(canvas().allMails.empty());
    EXPECT_EQ(ListHeight(), 0);
}

TEST_F(MailWindow, TheMailButtonOpensTheWindow) {
    Mail(2, 1, MailType::purchase);
    Tap("UI/canvasGame/button_mail");
    EXPECT_TRUE(canvas().moduleMail->activeSelf());
    EXPECT_EQ(canvas().allMails.size(), 1u);
}
