/*
 * Checks single steps of the world tick: the mail button and its mark, the rocks, the durability
 * indicators and the quest givers. SetUp enters the world, each test arranges its state, and
 * Tick() runs the steps, whose results are read from the scene objects and live().
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "economy/npc/QuestManager.h"
#include "engine/ui/Image.h"
#include "state/ItemData.h"
#include "state/QuestData.h"

class WorldStepsTest : public TickTest {
protected:
    void SetUp() override { EnterWorld(); }

    engine::Image& Indicator(const std::string& name) const {
        for (const auto& image : data().indicators_durabilities)
            if (image->gameObject()->name == name) return *image;
        // A wrong name fails the test with that name in the message.
        throw std::runtime_error("no indicator " + name);
    }
    // Into the live equipment slot of that index (the tick copies the slots into the character).
    void Equip(size_t slot, int id, int durability) {
        live().inventoryEquipment.at(slot)->item = Item(id);
        live().inventoryEquipment.at(slot)->durability = durability;
    }
};

TEST_F(WorldStepsTest, TheMailButtonFollowsTheMailAndTheMarkStaysUntilTheWindowCloses) {
    // Emptied so that the items pushed below are the only mail.
    data().microRewards.clear();
    Tick();
    EXPECT_FALSE(data().button_mail->activeSelf()) << "no mail";
    EXPECT_FALSE(data().indicator_mail->activeSelf());

    // ::Item is the type, while plain Item calls the fixture's lookup by id, which hides the
    // type's name here.
    character().inventoryMail->push_back(std::make_shared<::Item>(Item(1), 100));
    Tick();
    EXPECT_TRUE(data().button_mail->activeSelf());
    EXPECT_TRUE(data().indicator_mail->activeSelf());

    // Closing the window hides the mark but leaves the item in the mail. The next tick must not
    // bring the mark back for that old item; only the one added after it does.
    data().CloseModuleMail();
    Tick();
    EXPECT_FALSE(data().indicator_mail->activeSelf()) << "nothing new since the window closed";
    character().inventoryMail->push_back(std::make_shared<::Item>(Item(2), 1));
    Tick();
    EXPECT_TRUE(data().indicator_mail->activeSelf());
    character().inventoryMail->clear();
    Tick();
    EXPECT_TRUE(data().indicator_mail->activeSelf()) << "the tick never hides the mark";
    EXPECT_FALSE(data().button_mail->activeSelf());
}

TEST_F(WorldStepsTest, RocksShowOnlyNearThePlayer) {
    engine::GameObject* near = scene->CreateObject("near");
    // The player is at the origin: 29.9 is inside the limit and 30 is not. This rock starts
    // hidden, so only the tick can have shown it.
    near->transform()->SetPosition({29.9f, 0, 0});
    near->SetActive(false);
    engine::GameObject* edge = scene->CreateObject("edge");
    edge->transform()->SetPosition({0, 0, 30});
    data().allRocks = {near, edge};
    Tick();
    EXPECT_TRUE(near->activeSelf());
    EXPECT_FALSE(edge->activeSelf()) << "exactly 30 away is hidden";
}

TEST_F(WorldStepsTest, DurabilityIndicatorsWarnOfWornAndBrokenItems) {
    // The colour depends on durability over the item's maximum: 0 / 100 is red, 27 / 70 = 0.386 is
    // yellow, and 36 / 90 = 0.4 shows nothing, because the warning needs a share below 0.4.
    Equip(0, 101, 0);   // sword, max 100: broken
    Equip(5, 106, 27);  // boots, max 70: 0.386
    Equip(4, 105, 36);  // trousers, max 90: exactly 0.4
    Equip(1, 102, 0);   // the helm has no indicator
    Tick();
    const engine::Color red{1, 0, 0, 1};
    const engine::Color yellow{1, 235.0f / 255.0f, 4.0f / 255.0f, 1};
    EXPECT_TRUE(Indicator("sword_durability").gameObject()->activeSelf());
    EXPECT_EQ(Indicator("sword_durability").color, red);
    EXPECT_TRUE(Indicator("boots_durability").gameObject()->activeSelf());
    EXPECT_EQ(Indicator("boots_durability").color, yellow);
    EXPECT_FALSE(Indicator("pants_durability").gameObject()->activeSelf());
    EXPECT_FALSE(Indicator("armor_durability").gameObject()->activeSelf());
    EXPECT_FALSE(Indicator("crossbow_durability").gameObject()->activeSelf());
}

TEST_F(WorldStepsTest, QuestGiversRecordQuestsWhoseObjectivesAreMet) {
    auto hunt = std::make_shared<QuestData>();
    hunt->id = 101;
    // The character holds 3 of item 701 against the 3 needed, so hunt is met; gather has 9 of 10
    // and is one short.
    hunt->objectives = {{Item(701), 3}};
    auto gather = std::make_shared<QuestData>();
    gather->id = 102;
    gather->objectives = {{Item(201), 10}};
    engine::GameObject* object = scene->CreateObject("giver");
    auto* giver = object->AddComponent<QuestManager>();
    giver->questList = {hunt, gather};
    data().allQuestManagers.emplace_back(giver);
    character().activeQuests = {"101", "102"};
    character().inventoryResource->push_back(std::make_shared<::Item>(Item(701), 3));
    character().inventoryResource->push_back(std::make_shared<::Item>(Item(201), 9));
    Tick();
    // The second tick would add a duplicate if quests already recorded were not skipped.
    Tick();
    EXPECT_EQ(live().questsCanBeCompleted, std::vector<std::string>{"101"}) << "recorded once";
    EXPECT_EQ(giver->showQuestList, std::vector<std::string>{"101"}) << "one accepted quest at a time";
}
