/*
 * Drives the interaction detector with contacts from tagged objects and checks which one it holds,
 * what the button and windows show and what state the player ends up in. A test makes an object
 * with Tagged or Container, starts a contact with Touch, may call Interaction or TakeLoot, and
 * ends the contact with Leave. The held object sits in interactiveTarget, which the later calls
 * act on, so some tests write it directly and skip the contact. Detector, canvas and player keep
 * their state within a test, so a loop over cases must start each case from a clean state.
 */
#include <string>
#include <vector>

#include "CraftMasterStub.h"
#include "InteractionFixture.h"
#include "engine/input/ThumbStick.h"
#include "state/EnumText.h"
#include "world/combat/BattleManager.h"

namespace {

// One row: tag, language and the two craft flags go in, prompt and held are expected. The defaults
// fit an object that is held and has no order, so most rows name just three fields.
struct PromptCase {
    std::string tag;
    Language language;
    std::string prompt;  // "keep": the button keeps its text
    bool held = true;  // the target is held and the button shown
    // Copied to the stub's lockNPC and orderDone, and read for the CraftNPC tag only.
    bool craftRunning = false, craftDone = false;
};

TEST_F(InteractionTest, EachTagShowsItsPromptInRussianAndEnglishAndKeepsTheTextInOtherLanguages) {
    // In French and Portuguese the target is still held and the button shown, just with its old
    // text, so "keep" can stand beside held = true. A craft master with a running order is not
    // held at all.
    const std::vector<PromptCase> cases{
        {"Loot", Language::ru, "Подобрать"},
        {"Loot", Language::en, "Pick up"},
        {"Loot", Language::fr, "keep"},
        {"Resource", Language::ru, "Добыть"},
        {"Resource", Language::en, "Get"},
        {"Chest", Language::ru, "Открыть"},
        {"Chest", Language::en, "Open"},
        {"QuestNPC", Language::ru, "Поговорить"},
        {"QuestNPC", Language::en, "Talk"},
        {"AuctionNPC", Language::en, "Поговорить"},
        {"AuctionNPC", Language::pt, "keep"},
        {"BarmanNPC", Language::en, "Talk"},
        {"VendorNPC", Language::ru, "Торговать"},
        {"VendorNPC", Language::en, "Trade"},
        {"CraftNPC", Language::ru, "Поговорить"},
        {"CraftNPC", Language::en, "Talk"},
        {"CraftNPC", Language::ru, "Забрать заказ", true, false, true},
        {"CraftNPC", Language::en, "Pick up order", true, false, true},
        {"CraftNPC", Language::en, "keep", false, true, false},
        {"VaultNPC", Language::ru, "Хранилище"},
        {"VaultNPC", Language::en, "Vault"},
        {"Untagged", Language::en, "keep", false},
        {"Enemy", Language::en, "keep", false},
    };
    for (const PromptCase& c : cases) {
        SCOPED_TRACE(c.tag + " in " + std::string(EnumText(c.language)) + (c.craftRunning ? ", order running" : "") +
                     (c.craftDone ? ", order done" : ""));
        // The rows share one detector, and a target still held would keep the next object from
        // being taken.
        detector().interactiveTarget = nullptr;
        canvas().buttonInteractLoot->SetActive(false);
        // A known text makes "unchanged" visible: a "keep" row passes only if the touch wrote
        // nothing.
        SetPrompt("keep");
        SetLanguage(c.language);
        engine::GameObject* object = Tagged("target", c.tag);
        if (c.tag == "CraftNPC") {
            // The order's state has to be in place before Touch, because the prompt is chosen
            // during the contact.
            auto* master = object->AddComponent<CraftMasterStub>();
            master->lockNPC = c.craftRunning;
            master->orderDone = c.craftDone;
        }

        Touch(object);

        EXPECT_EQ(detector().interactiveTarget.get(), c.held ? object : nullptr);
        EXPECT_EQ(Shown(canvas().buttonInteractLoot), c.held);
        EXPECT_EQ(Prompt(), c.prompt);
    }
}

// Combat makes the detector ignore the start and the end of a contact alike. The second half takes
// the bag in peace first, so that leaving has something it could close.
TEST_F(InteractionTest, DuringCombatNoPromptShowsAndLeavingClosesNothing) {
    BattleManager::instance->combat = true;
    engine::GameObject* bag = Tagged("bag", "Loot");
    Touch(bag);
    EXPECT_FALSE(detector().interactiveTarget);
    EXPECT_FALSE(Shown(canvas().buttonInteractLoot));

    BattleManager::instance->combat = false;
    Touch(bag);
    // Opened by hand, so that the last check can tell a window left open from one that never was.
    canvas().moduleTakeLoot->SetActive(true);
    BattleManager::instance->combat = true;
    Leave(bag);
    EXPECT_EQ(detector().interactiveTarget.get(), bag);
    EXPECT_TRUE(Shown(canvas().buttonInteractLoot));
    EXPECT_TRUE(LootWindowShown());
}

// The first object touched wins, but the end of a contact is not matched to the target: the vendor
// was never held, yet leaving it drops the bag and closes the loot window.
TEST_F(InteractionTest, TheFirstObjectTouchedIsHeldAndLeavingAnotherClosesItUntilTheNextStay) {
    engine::GameObject* bag = Tagged("bag", "Loot");
    engine::GameObject* vendor = Tagged("vendor", "VendorNPC");
    Touch(bag);
    Touch(vendor);
    EXPECT_EQ(detector().interactiveTarget.get(), bag);
    // Still the bag's text; the vendor's would be "Trade".
    EXPECT_EQ(Prompt(), "Pick up");
    canvas().moduleTakeLoot->SetActive(true);

    Leave(vendor);
    EXPECT_FALSE(detector().interactiveTarget);
    EXPECT_FALSE(Shown(canvas().buttonInteractLoot));
    EXPECT_FALSE(LootWindowShown());

    Touch(bag);
    EXPECT_EQ(detector().interactiveTarget.get(), bag);
    EXPECT_TRUE(Shown(canvas().buttonInteractLoot));

    engine::GameObject* ground = Tagged("ground", "InteractiveGround");
    Leave(ground);
    EXPECT_EQ(detector().interactiveTarget.get(), bag) << "leaving an object without an interaction changes nothing";
}

// Interaction hands the target on to the gathering, which keeps a reference of its own. Leaving
// therefore has to clear both sides as well as the player's flags and status.
TEST_F(InteractionTest, LeavingANodeOrChestStopsTheGatheringAndResetsThePlayer) {
    for (const std::string tag : {"Resource", "Chest"}) {
        SCOPED_TRACE(tag);
        engine::GameObject* node = Tagged("node", tag);
        Touch(node);
        detector().Interaction();
        ASSERT_EQ(gathering().interactiveTarget.get(), node);
        EXPECT_EQ(player().status, "takeresource");
        // The status is the same for both tags; the animation flag is what tells a chest from a
        // node.
        EXPECT_TRUE(PlayerBool(tag == "Chest" ? "takebox" : "takeresource"));
        EXPECT_FALSE(PlayerBool("base_move"));
        RunFor(0.1f);
        // Asserted, because the check after Leave would prove nothing if the gathering had never
        // been shown.
        ASSERT_TRUE(Shown(gathering().chield));

        Leave(node);

        EXPECT_FALSE(Shown(gathering().chield));
        EXPECT_FALSE(gathering().interactiveTarget);
        // All three action flags must be down for either tag, not just the one raised above.
        EXPECT_FALSE(PlayerBool("takeresource"));
        EXPECT_FALSE(PlayerBool("takeloot"));
        EXPECT_FALSE(PlayerBool("takebox"));
        EXPECT_TRUE(PlayerBool("base_move"));
        EXPECT_EQ(player().status, "base_move");
    }
}

TEST_F(InteractionTest, LeavingAnNpcClosesItsWindow) {
    struct Case {
        std::string tag;
        engine::Ref<engine::GameObject> window;
    };
    // AuctionNPC and VendorNPC share moduleVendor, so that window is tested under two tags.
    const std::vector<Case> cases{{"QuestNPC", canvas().moduleQuest},   {"AuctionNPC", canvas().moduleVendor},
                                  {"BarmanNPC", canvas().moduleBarman}, {"VendorNPC", canvas().moduleVendor},
                                  {"CraftNPC", canvas().moduleCraft},   {"VaultNPC", canvas().moduleInventoryVault}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        engine::GameObject* npc = Tagged("npc", c.tag);
        Touch(npc);
        // Switched on directly: this covers the closing alone, not which window an interaction
        // opens.
        c.window->SetActive(true);
        Leave(npc);
        EXPECT_FALSE(Shown(c.window));
        EXPECT_FALSE(detector().interactiveTarget);
    }
}

TEST_F(InteractionTest, AnInteractionResetsTheStickAndATargetWithoutOneLeavesIt) {
    engine::GameObject* bag = Container("Loot", {Stack(205, 2)}).gameObject();
    Touch(bag);
    // Both axes are away from zero, so that a reset shows on each.
    engine::ThumbStick::Set(0.5f, 1);
    detector().Interaction();
    EXPECT_TRUE(LootWindowShown());
    EXPECT_EQ(engine::ThumbStick::Horizontal(), 0);
    EXPECT_EQ(engine::ThumbStick::Vertical(), 0);

    // Set directly, since a touch would not take an object with this tag.
    detector().interactiveTarget = Tagged("rock", "Untagged");
    engine::ThumbStick::Set(0.5f, 1);
    detector().Interaction();
    EXPECT_EQ(engine::ThumbStick::Horizontal(), 0.5f) << "no interaction, no reset";
    detector().interactiveTarget = nullptr;
    detector().Interaction();
    EXPECT_EQ(engine::ThumbStick::Vertical(), 1);
}

TEST_F(InteractionTest, TheLootWindowShowsCountsOtherThanOneWithTwoSpacesAndHoldsTheContainersOwnEntries) {
    // The three counts mark out the rule for the text: 1 shows nothing, 12 gives "12  " and 0
    // gives "0  ", so the text is dropped for exactly one and not for everything below two.
    LootData& bag = Container("Loot", {Stack(301, 1), Stack(205, 12), Stack(1, 0)});
    // Left from an earlier bag.
    Cell(3).loot = Stack(206, 4);
    // TakeLoot finds the container through the held target, so this must come first.
    detector().interactiveTarget = bag.gameObject();
    detector().TakeLoot();

    EXPECT_TRUE(LootWindowShown());
    EXPECT_EQ(CountText(0), "");
    EXPECT_EQ(CountText(1), "12  ");
    EXPECT_EQ(CountText(2), "0  ");
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(Cell(i).loot, (*bag.DropList)[i]) << "the very entry of the container";
        EXPECT_FALSE(Cell(i).taked);
        EXPECT_TRUE(MarkShown(i));
    }
    EXPECT_EQ(Cell(1).GetComponent<engine::Image>()->sprite->name, "icon_item_205");
    // Cells past the last entry are cleared too: the old stack in cell 3 has to lose its entry,
    // mark, text and icon.
    EXPECT_FALSE(Cell(3).loot);
    EXPECT_FALSE(MarkShown(3));
    EXPECT_EQ(CountText(3), "");
    EXPECT_EQ(Cell(3).GetComponent<engine::Image>()->sprite, canvas().emptyCellLoot);
    EXPECT_TRUE(PlayerBool("takeloot"));
    EXPECT_FALSE(PlayerBool("base_move"));
    EXPECT_EQ(player().status, "takeloot");
}

TEST_F(InteractionTest, ABagWithMoreItemsThanCellsShowsOnlyAsManyAsThereAreCells) {
    // The indexes below rest on twelve cells: 11 is the last one, and its stack, made with i + 2,
    // counts 13.
    ASSERT_EQ(detector().Slots.size(), 12u);
    ItemList many;
    // Counts run from 2 to 15, so no stack has the count of one that would leave its text empty.
    for (int i = 0; i < 14; ++i) many.push_back(Stack(205, i + 2));
    LootData& bag = Container("Loot", many);
    detector().interactiveTarget = bag.gameObject();
    detector().TakeLoot();
    EXPECT_EQ(CountText(11), "13  ");
    EXPECT_EQ(Cell(11).loot, many[11]);
    EXPECT_EQ(bag.DropList->size(), 14u) << "the rest stays in the bag";
}

TEST_F(InteractionTest, WithoutAContainerOnTheTargetTheLootWindowDoesNotOpen) {
    // A known status shows that TakeLoot gives up before it switches the player to "takeloot".
    player().status = "base_move";
    detector().interactiveTarget = Tagged("giver", "QuestNPC");
    detector().TakeLoot();
    EXPECT_FALSE(LootWindowShown());
    EXPECT_EQ(player().status, "base_move");
}

}  // namespace
