#include <memory>
#include <string>

#include "GameSceneFixture.h"
#include "economy/mail/MailData.h"
#include "engine/core/Instantiate.h"

class MailRowTest : public GameSceneTest {
protected:
    void SetUp() override {
        link->connected = false;
        Start();
        row = engine::Instantiate(canvas().mailMessagePrefab, canvas().mailMessagesParent.get())->GetComponent<MailData>();
        ASSERT_NE(row, nullptr);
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
    EXPECT_EQ(row->item, entry);
    EXPECT_EQ(row->icon->sprite->name, "icon_item_4");
    EXPECT_EQ(row->count->text, "x7");
    EXPECT_EQ(row->name->text, "name");
    EXPECT_EQ(row->description->text, "description");
    EXPECT_EQ(row->button->text, "button");
}

TEST_F(MailRowTest, AnEntryWithoutADefinitionShowsNoIconAndNoName) {
    SetLanguage(Language::en);
    auto taken = std::make_shared<Item>();
    row->Initialization(taken);
    EXPECT_EQ(row->icon->sprite, nullptr);
    EXPECT_EQ(row->count->text, "x0");
    EXPECT_EQ(row->name->text, "name");
    EXPECT_EQ(row->description->text, "Purchase");
}
