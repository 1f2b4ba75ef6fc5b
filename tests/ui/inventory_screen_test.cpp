/*
 * Checks the inventory screen by tapping its cells and comparing the live lists, slots and labels
 * afterwards. A test usually seeds the main or resource list, draws it into the grid, taps a cell
 * and calls a button's action on the canvas. The tap records the cell in OpenItem and OpenSlot and
 * the actions work from these, so drawing comes before tapping and tapping before acting. A drawn
 * cell holds a copy of its stack, and some tests change the live list behind it. The last group
 * empties a loot bag step by step while the clock runs.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "InventoryFixture.h"
#include "engine/storage/Prefs.h"
#include "ui/ModuleVisibility.h"
#include "world/interaction/LootData.h"
#include "world/interaction/LootDetector.h"

namespace {

constexpr int kSword = 101, kIronSword = 114, kRing = 111, kHealth = 301, kEnergy = 302, kRegeneration = 303,
              kStrength = 304, kBread = 501, kWood = 201, kLetter = 702, kFang = 701;

std::string SpriteName(const engine::SpriteHandle& sprite) { return sprite ? sprite->name : "<none>"; }

}  // namespace

class InventoryScreen : public InventoryTest {
protected:
    // Opens the window of inventory cell `i` as a tap does.
    void OpenGridCell(size_t i) const { TapCell(GridCell(i)); }

    // Writes the live slots from slot 0 on and leaves later ones as they were. It redraws nothing,
    // so call it before LoadInventoryMain.
    void FillQuickSlots(const std::vector<std::pair<int, int>>& stacks) const {
        for (size_t i = 0; i < stacks.size(); ++i) {
            live().inventorySupport.at(i)->item = Item(stacks[i].first);
            live().inventorySupport.at(i)->count = stacks[i].second;
        }
    }
};

// The bag has five places, so cells 5 and 6 are filled with their stacks but stay hidden.
// Stackable items are labelled with their count, equipment with its wear over the maximum, as in
// 37/50.
TEST_F(InventoryScreen, CellsFollowTheCapacityAndHoldTheStacksBeyondIt) {
    SetMain({Stack(kHealth, 12), Stack(kRing, 1, 37), Stack(kSword, 1, 100), Stack(kWood, 3), Stack(kBread, 1),
             Stack(kEnergy, 2), Stack(kIronSword, 1, 150)});
    canvas().LoadInventoryMain();

    struct CellCase {
        size_t cell;
        bool shown;
        std::string label;
        int item;  // 0 for none
    };
    for (const CellCase& c : std::vector<CellCase>{{0, true, "12", kHealth},
                                                   {1, true, "37/50", kRing},
                                                   {2, true, "100/100", kSword},
                                                   {4, true, "1", kBread},
                                                   {5, false, "2", kEnergy},
                                                   {6, false, "150/200", kIronSword},
                                                   {7, false, "", 0}}) {
        const SlotData& cell = GridCell(c.cell);
        EXPECT_EQ(cell.gameObject()->activeSelf(), c.shown) << "cell " << c.cell;
        EXPECT_EQ(LabelOf(cell), c.label) << "cell " << c.cell;
        if (c.item == 0) {
            EXPECT_EQ(cell.loot, nullptr) << "cell " << c.cell;
            continue;
        }
        ASSERT_NE(cell.loot, nullptr) << "cell " << c.cell;
        EXPECT_EQ(cell.loot->config, Item(c.item)) << "cell " << c.cell;
        // The cell shows a copy, not the live stack.
        EXPECT_NE(cell.loot, live().inventoryMain->at(c.cell)) << "cell " << c.cell;
    }
}

// The redraw drops the potion stack of count 0 from the live list as well, so two of the three
// stacks remain and the ring moves up to cell 1.
TEST_F(InventoryScreen, AStackEmptiedElsewhereIsGoneAfterTheRedraw) {
    SetMain({Stack(kSword), Stack(kHealth, 0), Stack(kRing, 1, 50)});
    canvas().LoadInventoryMain();

    ASSERT_EQ(live().inventoryMain->size(), 2u);
    EXPECT_EQ(GridCell(1).loot->config, Item(kRing));
    EXPECT_EQ(LabelOf(GridCell(1)), "50/50");
    EXPECT_EQ(LabelOf(GridCell(2)), "");
}

TEST_F(InventoryScreen, TheResourceViewShowsCountsOnTheCellsOwnLook) {
    // With a capacity of two, the third stack still gets its label but its cell stays hidden.
    character().inventoryResourceCount = 2;
    SetResource({Stack(kWood, 37), Stack(kLetter, 1), Stack(kFang, 4)});
    canvas().LoadInventoryResource();

    EXPECT_EQ(LabelOf(GridCell(0)), "37");
    EXPECT_EQ(LabelOf(GridCell(1)), "1");
    EXPECT_EQ(LabelOf(GridCell(2)), "4");
    EXPECT_TRUE(GridCell(1).gameObject()->activeSelf());
    EXPECT_FALSE(GridCell(2).gameObject()->activeSelf());
}

TEST_F(InventoryScreen, TheBagButtonOpensTheScreenOnTheMainViewAtTheNextFrame) {
    SetMain({Stack(kSword, 1, 60)});
    canvas().moduleController->SetActive(true);
    Tap("UI/canvasGame/moduleController/ButtomsCombatFalse/buttonInventory");

    EXPECT_TRUE(Shown(canvas().moduleInventory));
    EXPECT_FALSE(Shown(canvas().moduleController));
    EXPECT_EQ(GridCell(0).loot, nullptr) << "drawn a frame later";
    // A tap right after opening needs this frame too, since the cell holds no loot before it.
    Frame();
    ASSERT_NE(GridCell(0).loot, nullptr);
    EXPECT_EQ(LabelOf(GridCell(0)), "60/100");
}

TEST_F(InventoryScreen, TheRedrawShowsTheWallet) {
    // Position 2 feeds the gold text and position 3 the rubies text; the different amounts would
    // reveal a swap.
    canvas().Coins.at(2).Count = 3;
    canvas().Coins.at(3).Count = 7;
    canvas().LoadInventoryMain();
    EXPECT_EQ(TextAt("UI/canvasGame/moduleInventory/walletGold/text"), "3");
    EXPECT_EQ(TextAt("UI/canvasGame/moduleInventory/walletRubies/text"), "7");
}

// The item picks the button: the sword offers ButtonEquip, the potion ButtonEquipConsumable.
// Opening the second cell without closing the first also checks that the sword's button is hidden
// again.
TEST_F(InventoryScreen, ACellsWindowOffersTheButtonsOfItsItem) {
    SetMain({Stack(kSword), Stack(kHealth, 3)});
    canvas().LoadInventoryMain();

    OpenGridCell(0);
    EXPECT_TRUE(Shown(canvas().ItemInformation));
    EXPECT_EQ(canvas().OpenItem, GridCell(0).loot);
    EXPECT_EQ(canvas().OpenSlot.get(), &GridCell(0));
    EXPECT_TRUE(Shown(canvas().ButtonEquip));
    EXPECT_FALSE(Shown(canvas().ButtonEquipConsumable));
    EXPECT_FALSE(Shown(canvas().ButtonUnEquip));
    EXPECT_TRUE(Shown(canvas().button_remove_item));

    OpenGridCell(1);
    EXPECT_FALSE(Shown(canvas().ButtonEquip));
    EXPECT_TRUE(Shown(canvas().ButtonEquipConsumable));

    // An empty cell changes nothing.
    OpenGridCell(2);
    EXPECT_EQ(canvas().OpenSlot.get(), &GridCell(1));
}

// Follows the wear of 42 from the stack to the slot. Equipping moves the item, so no sword is left
// in the bag, and it closes the window and clears OpenItem and OpenSlot, so nothing stays
// selected.
TEST_F(InventoryScreen, EquippingASwordPutsItOnTheWeaponSlotWithItsWear) {
    SetMain({Stack(kHealth, 2), Stack(kSword, 1, 42)});
    canvas().LoadInventoryMain();
    OpenGridCell(1);
    canvas().EquipmentItem();

    InventoryEquipment* weapon = EquipmentOf(ItemTagEquip::EqWeapon).at(0);
    EXPECT_EQ(weapon->item, Item(kSword));
    EXPECT_EQ(weapon->durability, 42);
    EXPECT_EQ(CountsOf(*live().inventoryMain, kSword), std::vector<int>{});
    EXPECT_EQ(CountsOf(*live().inventoryMain, kHealth), std::vector<int>{2});
    EXPECT_FALSE(Shown(canvas().ItemInformation));
    EXPECT_EQ(canvas().OpenItem, nullptr);
    EXPECT_EQ(canvas().OpenSlot.get(), nullptr);
    // The record follows at once.
    ASSERT_EQ(character().inventoryEquip->size(), 1u);
    EXPECT_EQ(character().inventoryEquip->at(0)->config, Item(kSword));
}

TEST_F(InventoryScreen, EquippingOneOfSeveralSwordsInAStackLeavesTheOthers) {
    SetMain({Stack(kSword, 3, 100)});
    canvas().LoadInventoryMain();
    OpenGridCell(0);
    canvas().EquipmentItem();

    EXPECT_EQ(EquipmentOf(ItemTagEquip::EqWeapon).at(0)->item, Item(kSword));
    EXPECT_EQ(CountsOf(*live().inventoryMain, kSword), std::vector<int>{2});
}

// Both ring slots are taken. The first gives way: it ends with the new ring's wear of 30, the
// second keeps 20, and the old ring of wear 10 returns to the bag. The distinct wear values tell
// three rings of one item apart.
TEST_F(InventoryScreen, EquippingAThirdRingReturnsTheFirstRingCellsItem) {
    auto [one, two] = WearTwoRings(10, 20);
    InventoryEquipment& first = *one;
    InventoryEquipment& second = *two;
    SetMain({Stack(kRing, 1, 30)});
    canvas().LoadInventoryMain();

    OpenGridCell(0);
    canvas().EquipmentItem();

    EXPECT_EQ(first.durability, 30);
    EXPECT_EQ(second.durability, 20);
    ASSERT_EQ(live().inventoryMain->size(), 1u);
    EXPECT_EQ(live().inventoryMain->at(0)->config, Item(kRing));
    EXPECT_EQ(live().inventoryMain->at(0)->durability, 10);
}

// The tapped cell keeps the copy made when it was drawn, a sword with wear 40. Equipping has to
// find a live stack that still matches it, and each case removes that match: no stack, another
// item, or the same item with wear 5.
TEST_F(InventoryScreen, AStaleCellEquipsNothing) {
    struct StaleCase {
        std::string what;
        std::function<void()> change;
    };
    for (const StaleCase& c : std::vector<StaleCase>{
             {"the stack left the list", [this] { live().inventoryMain->clear(); }},
             {"another stack took its place", [this] { live().inventoryMain->at(0) = Stack(kIronSword, 1, 200); }},
             {"the stack was worn since", [this] { live().inventoryMain->at(0)->durability = 5; }}}) {
        SetMain({Stack(kSword, 1, 40)});
        // Emptied for each case, so a sword worn in an earlier one cannot be mistaken for this
        // one's result.
        EquipmentOf(ItemTagEquip::EqWeapon).at(0)->item = nullptr;
        canvas().LoadInventoryMain();
        OpenGridCell(0);
        // The change must come after the drawing, or the cell would already hold the new state.
        c.change();
        const ItemList before = *live().inventoryMain;

        canvas().EquipmentItem();
        EXPECT_EQ(EquipmentOf(ItemTagEquip::EqWeapon).at(0)->item, nullptr) << c.what;
        EXPECT_EQ(*live().inventoryMain, before) << c.what;
    }
}

TEST_F(InventoryScreen, ACellOfTheResourceViewEquipsFromTheResourceList) {
    // The definition is copied before its storage is changed, which leaves the one behind
    // Item(kRing) as it was. The result is a wearable item kept among the resources.
    auto charm = std::make_shared<ItemData>(*Item(kRing));
    charm->backpackStorage = Backpack::Resource;
    SetMain({Stack(kSword)});
    SetResource({std::make_shared<::Item>(charm, 1, 50)});
    canvas().LoadInventoryResource();
    OpenGridCell(0);
    canvas().EquipmentItem();

    EXPECT_EQ(EquipmentOf(ItemTagEquip::EqRing).at(0)->item, charm);
    EXPECT_TRUE(live().inventoryResource->empty());
    EXPECT_EQ(CountsOf(*live().inventoryMain, kSword), std::vector<int>{1});
}

// With four stacks the quick slots are full, so slot 0 is exchanged: 2 energy go in and 5 health
// come back to the bag. Whole stacks move, and the sword beside them is not disturbed.
TEST_F(InventoryScreen, AConsumableOnFullQuickSlotsSwapsWithTheFirstSlot) {
    FillQuickSlots({{kHealth, 5}, {kRegeneration, 1}, {kStrength, 1}, {kBread, 1}});
    SetMain({Stack(kSword), Stack(kEnergy, 2)});
    canvas().LoadInventoryMain();
    OpenGridCell(1);
    canvas().EquipmentConsumable();

    EXPECT_EQ(live().inventorySupport.at(0)->item, Item(kEnergy));
    EXPECT_EQ(live().inventorySupport.at(0)->count, 2);
    EXPECT_EQ(LabelOf(SlotCell(live().inventorySupport.at(0)->slot)), "2");
    EXPECT_EQ(CountsOf(*live().inventoryMain, kHealth), std::vector<int>{5});
    EXPECT_EQ(CountsOf(*live().inventoryMain, kEnergy), std::vector<int>{});
    EXPECT_EQ(CountsOf(*live().inventoryMain, kSword), std::vector<int>{1});
}

// Slot and bag hold the same item, 5 and 3. The stacks are exchanged rather than merged, giving 3
// on the slot and 5 in the bag, so the total stays 8.
TEST_F(InventoryScreen, TheSameConsumableOnAFullFirstSlotLosesNoBottle) {
    FillQuickSlots({{kHealth, 5}, {kRegeneration, 1}, {kStrength, 1}, {kBread, 1}});
    SetMain({Stack(kHealth, 3)});
    canvas().LoadInventoryMain();
    OpenGridCell(0);
    canvas().EquipmentConsumable();

    EXPECT_EQ(live().inventorySupport.at(0)->item, Item(kHealth));
    EXPECT_EQ(live().inventorySupport.at(0)->count, 3);
    EXPECT_EQ(CountsOf(*live().inventoryMain, kHealth), std::vector<int>{5});
}

TEST_F(InventoryScreen, AConsumableTakesTheFirstFreeQuickSlot) {
    FillQuickSlots({{kHealth, 5}});
    SetMain({Stack(kEnergy, 4)});
    canvas().LoadInventoryMain();
    OpenGridCell(0);
    canvas().EquipmentConsumable();

    EXPECT_EQ(live().inventorySupport.at(0)->count, 5);
    EXPECT_EQ(live().inventorySupport.at(1)->item, Item(kEnergy));
    EXPECT_EQ(live().inventorySupport.at(1)->count, 4);
    EXPECT_TRUE(live().inventoryMain->empty());
}

// The bag has five places, and four swords leave one free. Returning potions may also join a stack
// of up to 10: 7 + 3 fits, while 7 + 4 needs another place, which the full bag lacks. A refusal
// adds one notice and moves nothing.
TEST_F(InventoryScreen, TakingOffNeedsRoomInTheInventory) {
    SetLanguage(Language::en);
    struct RoomCase {
        std::string what;
        ItemList main;
        bool quickSlot;  // a stack of `count` health potions on a quick slot, else the sword worn
        int count;
        bool fits;
    };
    for (const RoomCase& c : std::vector<RoomCase>{
             {"a free cell", Swords(4), false, 1, true},
             {"an exactly full inventory and a sword", Swords(5), false, 1, false},
             {"a stack with room for all three", [this] { auto m = Swords(4); m.push_back(Stack(kHealth, 7)); return m; }(),
              true, 3, true},
             {"a stack one short of four", [this] { auto m = Swords(4); m.push_back(Stack(kHealth, 7)); return m; }(),
              true, 4, false}}) {
        SetMain(c.main);
        InventoryEquipment& weapon = *EquipmentOf(ItemTagEquip::EqWeapon).at(0);
        InventorySupport& quick = *live().inventorySupport.at(0);
        // One of the two slots is filled and the other emptied in each case, so what an earlier
        // case left there does not matter.
        weapon.item = c.quickSlot ? nullptr : Item(kIronSword);
        weapon.durability = 77;
        quick.item = c.quickSlot ? Item(kHealth) : nullptr;
        quick.count = c.quickSlot ? c.count : 0;
        canvas().LoadInventoryMain();
        // Notices may remain from earlier cases, so each case is judged by the growth in their
        // number.
        const size_t noticesBefore = NoticeTexts().size();

        TapCell(SlotCell(c.quickSlot ? quick.slot : weapon.slot));
        ASSERT_TRUE(Shown(canvas().ButtonUnEquip)) << c.what;
        canvas().UnEquipmentItem();

        const std::vector<std::string> notices = NoticeTexts();
        if (c.fits) {
            EXPECT_EQ(notices.size(), noticesBefore) << c.what;
            EXPECT_EQ(c.quickSlot ? quick.item : weapon.item, nullptr) << c.what;
            if (c.quickSlot) {
                EXPECT_EQ(CountsOf(*live().inventoryMain, kHealth).back(), 7 + c.count) << c.what;
            } else {
                EXPECT_EQ(live().inventoryMain->back()->durability, 77) << c.what;
            }
        } else {
            ASSERT_EQ(notices.size(), noticesBefore + 1) << c.what;
            EXPECT_EQ(notices.back(), "Insufficient inventory space") << c.what;
            EXPECT_NE(c.quickSlot ? quick.item : weapon.item, nullptr) << c.what;
            // No partial move: with room for 3 of the 4 potions, the stack in the bag still stays
            // at 7.
            EXPECT_EQ(*live().inventoryMain, c.main) << c.what;
        }
    }
}

// Both worn rings are the same item, so the item alone cannot say which slot to empty. The tapped
// cell decides: the ring of wear 40 comes back and the other stays on.
TEST_F(InventoryScreen, TakingOffEmptiesTheSlotOfTheTappedCell) {
    auto [one, two] = WearTwoRings(10, 40);
    InventoryEquipment& first = *one;
    InventoryEquipment& second = *two;
    canvas().LoadInventoryMain();

    // Called directly instead of through TapCell, because the second ring's slot is made for the
    // test and has no tap bound by the scene.
    canvas().LoadItemInformationEquip(SlotCell(second.slot));
    canvas().UnEquipmentItem();

    EXPECT_EQ(first.item, Item(kRing));
    EXPECT_EQ(first.durability, 10);
    EXPECT_EQ(second.item, nullptr);
    ASSERT_EQ(live().inventoryMain->size(), 1u);
    EXPECT_EQ(live().inventoryMain->at(0)->durability, 40);
}

// The open window still refers to 3 potions, but the slot no longer has them. The slot's present
// state counts; returning the window's item would create potions from nothing.
TEST_F(InventoryScreen, AQuickSlotEmptiedMeanwhileReturnsNothing) {
    FillQuickSlots({{kHealth, 3}});
    canvas().LoadInventoryMain();
    TapCell(SlotCell(live().inventorySupport.at(0)->slot));
    // Used up while the window was open; the tick clears the slot.
    live().inventorySupport.at(0)->item = nullptr;
    live().inventorySupport.at(0)->count = 0;

    canvas().UnEquipmentItem();
    EXPECT_TRUE(live().inventoryMain->empty());
}

// The cases depend on their order. The Spanish one opens the potion but still expects the sword's
// text from the case before, while the icon changes, since it does not depend on the language.
TEST_F(InventoryScreen, TheDeletePanelNamesTheStackInEnglishAndRussianOnly) {
    SetMain({Stack(kSword), Stack(kHealth, 4)});
    canvas().LoadInventoryMain();
    canvas().delete_item_name_text->text = "before";

    struct PanelCase {
        Language language;
        size_t cell;
        std::string text;
        std::string icon;
    };
    for (const PanelCase& c : std::vector<PanelCase>{{Language::en, 0, "Rusty sword x1", "icon_item_101"},
                                                     {Language::es, 1, "Rusty sword x1", "icon_item_301"},
                                                     {Language::en, 1, "Health potion x4", "icon_item_301"}}) {
        SetLanguage(c.language);
        OpenGridCell(c.cell);
        canvas().ShowModulePreRemoveItem();
        EXPECT_TRUE(Shown(canvas().panelDeleteItem));
        EXPECT_EQ(canvas().delete_item_name_text->text, c.text);
        EXPECT_EQ(SpriteName(canvas().delete_item_icon->sprite), c.icon);
    }
}

// The first and third stacks are equal and the third is opened. The cell holds only a copy, so
// deletion takes the first match in the list, which leaves the sword in front and one stack of 4
// potions.
TEST_F(InventoryScreen, DeletingOneOfTwoEqualStacksRemovesTheFirst) {
    SetMain({Stack(kHealth, 4), Stack(kSword), Stack(kHealth, 4)});
    canvas().LoadInventoryMain();
    OpenGridCell(2);
    canvas().ShowModulePreRemoveItem();
    canvas().RemoveItem();

    ASSERT_EQ(live().inventoryMain->size(), 2u);
    EXPECT_EQ(live().inventoryMain->at(0)->config, Item(kSword));
    EXPECT_EQ(CountsOf(*live().inventoryMain, kHealth), std::vector<int>{4});
    EXPECT_FALSE(Shown(canvas().panelDeleteItem));
    EXPECT_FALSE(Shown(canvas().ItemInformation));
}

// Both stacks are single swords, so only the wear can single out the opened one. RemoveItem is
// called without showing the delete panel first, as it works from the opened cell.
TEST_F(InventoryScreen, DeletingTellsWornSwordsApartByTheirWear) {
    SetMain({Stack(kSword, 1, 90), Stack(kSword, 1, 30)});
    canvas().LoadInventoryMain();
    OpenGridCell(1);
    canvas().RemoveItem();

    ASSERT_EQ(live().inventoryMain->size(), 1u);
    EXPECT_EQ(live().inventoryMain->at(0)->durability, 90);
}

// Each action advances the stored step from one particular value: opening moves 1 to 2, the
// weapon's window 2 to 3, equipping it 3 to 4, the consumable's window 4 to 5 and equipping that 5
// to 6. The actions must therefore run in this order.
TEST_F(InventoryScreen, TheFirstTutorialMovesOnAtItsOwnSteps) {
    const std::string key = "tutorial_1";
    SetMain({Stack(kSword), Stack(kHealth, 2)});

    engine::Prefs::SetInt(key, 1);
    canvas().ShowInventoryModule();
    EXPECT_EQ(engine::Prefs::GetInt(key), 2);
    Frame();
    OpenGridCell(0);
    EXPECT_EQ(engine::Prefs::GetInt(key), 3) << "a weapon's window at step 2";
    canvas().EquipmentItem();
    EXPECT_EQ(engine::Prefs::GetInt(key), 4);
    // Cell 0 now holds the potions, which moved up when the sword left the bag.
    OpenGridCell(0);
    EXPECT_EQ(engine::Prefs::GetInt(key), 5) << "a consumable's window at step 4";
    canvas().EquipmentConsumable();
    EXPECT_EQ(engine::Prefs::GetInt(key), 6);
    canvas().ShowInventoryModule();
    EXPECT_EQ(engine::Prefs::GetInt(key), 6) << "opening again at another step";
}

// Opens the loot window on a bag of three stacks, so a test only has to start the taking and run
// the clock. Health and sword go to the main list, wood to the resource list.
class TakeAllLoot : public InventoryScreen {
protected:
    TakeAllLoot() {
        detector = LootDetector::instance.get();
        bag = Container("bag", {Stack(kHealth, 2), Stack(kSword, 1, 70), Stack(kWood, 5)});
        detector->interactiveTarget = bag->gameObject();
        detector->TakeLoot();
        canvas().moduleTakeLoot->SetActive(true);
    }

    LootData* Container(const std::string& name, const ItemList& items) const {
        engine::GameObject* object = scene->CreateObject(name);
        object->tag = "Loot";
        auto* container = object->AddComponent<LootData>();
        *container->DropList = items;
        return container;
    }

    // The stacks taken so far, in the order the cells hold them.
    std::vector<int> Taken() const {
        std::vector<int> taken;
        // The ids are listed in a fixed order, so the result tells what has arrived but not in
        // which order; the timed checks in the tests show that.
        for (int id : {kHealth, kSword})
            if (!CountsOf(*live().inventoryMain, id).empty()) taken.push_back(id);
        if (!CountsOf(*live().inventoryResource, kWood).empty()) taken.push_back(kWood);
        return taken;
    }

    LootDetector* detector = nullptr;
    LootData* bag = nullptr;
};

TEST_F(TakeAllLoot, TakesOneCellEveryFifteenHundredthsOfASecond) {
    Tap("UI/canvasGame/moduleTakeLoot/buttonTakeAll");
    // The first check falls just before a step and the later ones just after: 0.13 s gives
    // nothing, 0.16 s one stack, 0.31 s two and 0.46 s three. The small margin keeps them off the
    // exact moment of a take.
    RunFor(0.13f);
    EXPECT_EQ(Taken(), std::vector<int>{});
    RunFor(0.03f);
    EXPECT_EQ(Taken(), std::vector<int>{kHealth}) << "at 0.15 s";
    RunFor(0.15f);
    EXPECT_EQ(Taken(), (std::vector<int>{kHealth, kSword})) << "at 0.30 s";
    EXPECT_EQ(bag->DropList->size(), 1u);
    RunFor(0.15f);
    EXPECT_EQ(Taken(), (std::vector<int>{kHealth, kSword, kWood})) << "at 0.45 s";
    EXPECT_EQ(CountsOf(*live().inventoryMain, kHealth), std::vector<int>{2});
    EXPECT_EQ(CountsOf(*live().inventoryResource, kWood), std::vector<int>{5});
    EXPECT_FALSE(Shown(canvas().moduleTakeLoot)) << "the emptied bag closed the window";
}

TEST_F(TakeAllLoot, StopsWhenTheWindowCloses) {
    canvas().TakeAll();
    RunFor(0.16f);
    ASSERT_EQ(Taken(), std::vector<int>{kHealth});
    // Closed after the first take. The second that follows would be long enough for both remaining
    // stacks, due at 0.30 s and 0.45 s.
    canvas().moduleTakeLoot->SetActive(false);
    RunFor(1.0f);
    EXPECT_EQ(Taken(), std::vector<int>{kHealth});
    EXPECT_EQ(bag->DropList->size(), 2u);
}

TEST_F(TakeAllLoot, StopsWhenThePlayerTurnsToAnotherContainer) {
    canvas().TakeAll();
    RunFor(0.16f);
    ASSERT_EQ(Taken(), std::vector<int>{kHealth});
    LootData* other = Container("otherBag", {Stack(kEnergy, 3)});
    // The window stays open and only the target changes. Neither container may then lose a stack:
    // the bag keeps its remaining two and the other its energy.
    detector->interactiveTarget = other->gameObject();
    RunFor(1.0f);
    EXPECT_EQ(Taken(), std::vector<int>{kHealth});
    EXPECT_EQ(bag->DropList->size(), 2u);
    EXPECT_EQ(other->DropList->size(), 1u);
    EXPECT_EQ(CountsOf(*live().inventoryMain, kEnergy), std::vector<int>{});
}
