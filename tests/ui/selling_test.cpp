/*
 * Exercises selling and repairing at the vendor by calling the canvas directly, without clicks. A
 * load call copies an inventory list into the sale cells, OpenOn makes one cell the open item, and
 * the sell calls then look for the matching stack in the lists, take units from it and credit the
 * wallet. Because the cell holds a copy, a list changed after loading no longer matches the open
 * item. Repairs work on prices stored in the scene data and either restore everything or nothing.
 * Results are read from the wallet, the cell labels, the notices and the sound log.
 */
#include <array>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameSceneFixture.h"
#include "SoundPlays.h"
#include "engine/audio/AudioLog.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "itemcells/SlotData.h"
#include "shell/ManagerSound.h"
#include "state/AssetLookup.h"
#include "state/ItemData.h"
#include "ui/ButtonLabel.h"
#include "ui/TextLifeTime.h"

namespace {

using Counts = std::array<int, 4>;  // bronze, silver, gold, rubies

// A stacking item sold for 3 bronze, 1 silver and 4 rubies, named in each language.
std::shared_ptr<ItemData> Trinket(Backpack storage = Backpack::Main) {
    // Every language has its own name, so a notice built from the wrong one cannot pass. The price
    // includes rubies to prove that a sale does not credit them.
    auto d = std::make_shared<ItemData>();
    d->id = 9001;
    d->nameRu = "Безделушка";
    d->nameEn = "Trinket";
    d->nameFr = "Babiole";
    d->nameCn = "Xiaowan";
    d->namePt = "Bugiganga";
    d->nameEs = "Baratija";
    d->nameDe = "Tand";
    d->stack = 10;
    d->backpackStorage = storage;
    d->prefabItemIcon2D = "icon_trinket";
    d->salePrice = {{ItemTagEquip::BronzeCoin, 3}, {ItemTagEquip::SilverCoin, 1}, {ItemTagEquip::Rubies, 4}};
    return d;
}

class Selling : public GameSceneTest {
protected:
    // The capacities of 6 and 4 decide how many sale cells are visible in the main and the
    // resource view. The sound log is cleared last, so sounds made while entering the world do not
    // count in the tests.
    Selling() {
        link->connected = false;
        Start();
        EnterWorld();
        character().inventoryMainCount = 6;
        character().inventoryResourceCount = 4;
        SetLanguage(Language::en);
        engine::AudioLog::Clear();
    }

    // Inside this class the method hides the global type of the same name, which is why the type
    // is written as ::Item here. An unknown id is reported as a failure with its number.
    ItemDataRef Item(int id) const {
        ItemDataRef found = DefaultContent().FindItem(id);
        EXPECT_TRUE(found) << "no item " << id;
        return found;
    }

    // Builds a new record on each call, so two stacks of the same definition are equal in content
    // but different objects.
    std::shared_ptr<::Item> Stack(ItemDataRef definition, int count, int durability = 0) const {
        return std::make_shared<::Item>(std::move(definition), count, durability);
    }

    // Writes only the counts, in the order bronze, silver, gold, rubies. Nothing is carried and no
    // wallet text changes until code under test does so.
    void SetWallet(const Counts& counts) {
        for (size_t i = 0; i < counts.size(); ++i) canvas().Coins.at(i).Count = counts[i];
    }
    Counts Wallet() const {
        const auto& c = canvas().Coins;
        return {c.at(0).Count, c.at(1).Count, c.at(2).Count, c.at(3).Count};
    }

    SlotData* SaleCell(size_t i) const { return canvas().cellsSaleInventory.at(i)->GetComponent<SlotData>(); }
    std::string SaleLabel(size_t i) const { return ButtonLabel(canvas().cellsSaleInventory.at(i).get())->text; }
    SlotData* EquipmentCell(ItemTagEquip kind) const {
        for (const auto& cell : canvas().cellsSaleEquipment)
            if (auto* slot = cell->GetComponent<SlotData>(); slot->type == kind) return slot;
        // Records the missing kind as a test failure before null is returned.
        ADD_FAILURE() << "no equipment cell of kind " << static_cast<int>(kind);
        return nullptr;
    }

    // The sale window opened on a sale cell, as a tap on it does.
    void OpenOn(SlotData* cell) {
        // The cell has to be loaded first, since the open item is taken from the cell's own loot.
        // For a bag cell that is the copy, for an equipment cell the worn record.
        canvas().OpenItem = cell->loot;
        canvas().OpenSlot = cell;
        canvas().ItemInformationSale->SetActive(true);
    }

    // Collects the notices in the order of the layer's children. One without a text still gets an
    // entry, so the number of notices stays right.
    std::vector<std::string> Notices() const {
        std::vector<std::string> texts;
        engine::Transform* layer = canvas().parentItemBuyText.get();
        for (int i = 0; i < layer->childCount(); ++i) {
            auto* notice = layer->GetChild(i)->gameObject()->GetComponent<TextLifeTime>();
            texts.push_back(notice && notice->text ? notice->text->text : "<no text>");
        }
        return texts;
    }

    // Sets one of two independent price sets, for worn equipment or for the bag. The arguments run
    // gold, silver, bronze, which is the reverse of the order in Counts.
    void SetRepairPrices(int gold, int silver, int bronze, bool equipment) {
        if (equipment) {
            data().repairPriceAllEquipGoldCoin = gold;
            data().repairPriceAllEquipSilverCoin = silver;
            data().repairPriceAllEquipBronzeCoin = bronze;
        } else {
            data().repairPriceAllInventoryGoldCoin = gold;
            data().repairPriceAllInventorySilverCoin = silver;
            data().repairPriceAllInventoryBronzeCoin = bronze;
        }
    }
};

// Loading the main view also tidies the list behind it: the stack of 0 and the null entry are
// dropped, so two of the four entries remain and the sword moves up to index 1.
TEST_F(Selling, TheMainViewShowsCellsByCapacityWithCountsDurabilitiesAndNoEmptiedStacks) {
    canvas().emptyCellLoot = SpriteNamed("empty_main_cell");
    *live().inventoryMain = {Stack(Item(301), 12), Stack(Item(201), 0), Stack(Item(101), 1, 37), nullptr};

    canvas().LoadInventoryMainSale();

    ASSERT_EQ(live().inventoryMain->size(), 2u);
    EXPECT_EQ(live().inventoryMain->at(1)->config, Item(101));
    EXPECT_EQ(SaleLabel(0), "12");
    // The single item with durability is labelled with current and maximum durability, whereas the
    // stack of 12 is labelled with its count.
    EXPECT_EQ(SaleLabel(1), "37/100");
    EXPECT_EQ(SaleLabel(2), "");
    EXPECT_EQ(canvas().cellsSaleInventory[0]->GetComponent<engine::Image>()->sprite->name, "icon_item_301");
    EXPECT_EQ(canvas().cellsSaleInventory[2]->GetComponent<engine::Image>()->sprite->name, "empty_main_cell");
    // A copy of the stack, not the stack itself.
    ASSERT_TRUE(SaleCell(1)->loot);
    EXPECT_NE(SaleCell(1)->loot, live().inventoryMain->at(1));
    EXPECT_EQ(SaleCell(1)->loot->durability, 37);
    EXPECT_FALSE(SaleCell(2)->loot);
    // Cells up to the capacity of 6 stay visible even when empty, and the rest are switched off.
    for (size_t i = 0; i < canvas().cellsSaleInventory.size(); ++i)
        EXPECT_EQ(canvas().cellsSaleInventory[i]->activeSelf(), i < 6) << "cell " << i;
}

// The resource view uses the same cells with other rules: a stack of one is still labelled by its
// count, and an empty cell shows its own filledCellLoot sprite and not the common emptyCellLoot
// one.
TEST_F(Selling, TheResourceViewLabelsEveryStackByItsCountOnTheCellsOwnLook) {
    canvas().emptyCellLoot = SpriteNamed("empty_main_cell");
    SaleCell(1)->filledCellLoot = SpriteNamed("own_cell_look");
    *live().inventoryResource = {Stack(Item(702), 1), Stack(Item(201), 0)};

    canvas().LoadInventoryResourceSale();

    EXPECT_EQ(live().inventoryResource->size(), 1u);
    EXPECT_EQ(SaleLabel(0), "1");
    EXPECT_EQ(SaleLabel(1), "");
    EXPECT_EQ(canvas().cellsSaleInventory[1]->GetComponent<engine::Image>()->sprite->name, "own_cell_look");
    // With a capacity of 4 the last visible cell is index 3.
    EXPECT_TRUE(canvas().cellsSaleInventory[3]->activeSelf());
    EXPECT_FALSE(canvas().cellsSaleInventory[4]->activeSelf());
}

// Each kind of equipment has one cell here, so of two weapons in the list the later one overwrites
// the earlier. The cells hold the worn objects themselves, which the pointer comparisons rely on.
TEST_F(Selling, TheEquipmentColumnHoldsTheWornRecordsAndTheLaterOfTwoOfAKind) {
    const auto ring = Stack(Item(111), 1, 20);
    const auto sword = Stack(Item(101), 1, 55);
    const auto laterSword = Stack(Item(114), 1, 150);
    *character().inventoryEquip = {ring, sword, laterSword};

    canvas().LoadInventoryEquipmentSale();

    EXPECT_EQ(EquipmentCell(ItemTagEquip::EqWeapon)->loot, laterSword);
    EXPECT_EQ(ButtonLabel(EquipmentCell(ItemTagEquip::EqWeapon)->gameObject())->text, "150/200");
    EXPECT_EQ(EquipmentCell(ItemTagEquip::EqRing)->loot, ring);
    EXPECT_EQ(ButtonLabel(EquipmentCell(ItemTagEquip::EqRing)->gameObject())->text, "20/50");
    EXPECT_FALSE(EquipmentCell(ItemTagEquip::EqHelm)->loot);
    EXPECT_EQ(ButtonLabel(EquipmentCell(ItemTagEquip::EqHelm)->gameObject())->text, "");

    // Loading again with an empty list must also clear the cells that were filled before.
    character().inventoryEquip->clear();
    canvas().LoadInventoryEquipmentSale();
    EXPECT_FALSE(EquipmentCell(ItemTagEquip::EqWeapon)->loot);
}

// The bag holds two stacks of 7 of different items. Only the one opened may shrink, so the match
// cannot rest on the count alone.
TEST_F(Selling, SellingOneUnitCreditsItsPriceWithoutRubiesAndClosesTheWindow) {
    const auto trinket = Trinket();
    *live().inventoryMain = {Stack(Item(301), 7), Stack(trinket, 7)};
    canvas().LoadInventoryMainSale();
    OpenOn(SaleCell(1));
    SetWallet({0, 0, 0, 2});

    canvas().SellOneItem();

    // One unit brings 3 bronze and 1 silver. The rubies stay at 2, although the price lists 4.
    EXPECT_EQ(Wallet(), (Counts{3, 1, 0, 2}));
    EXPECT_EQ(live().inventoryMain->at(1)->count, 6);
    EXPECT_EQ(live().inventoryMain->at(0)->count, 7);
    // The open item is a copy, so its count is lowered separately from the stack in the list.
    EXPECT_EQ(canvas().OpenItem->count, 6);
    EXPECT_EQ(SaleLabel(1), "6");
    EXPECT_EQ(Notices(), (std::vector<std::string>{"-1 Trinket"}));
    EXPECT_FALSE(canvas().ItemInformationSale->activeSelf());
    EXPECT_EQ(PlaysOf(ManagerSound::instance->saleItem), 1u);
    // The sale refreshes the wallet texts of both the sale view and the inventory.
    EXPECT_EQ(canvas().Coins[0].textSale->text, "3");
    EXPECT_EQ(canvas().Coins[1].textInventory->text, "1");
}

TEST_F(Selling, SellingTheWholeStackCreditsEachUnitAndItsCellEmpties) {
    *live().inventoryMain = {Stack(Trinket(), 7)};
    canvas().LoadInventoryMainSale();
    OpenOn(SaleCell(0));
    SetWallet({90, 95, 0, 0});

    canvas().SellAllItem();

    // 21 bronze and 7 silver on top of 90 and 95, then carried.
    EXPECT_EQ(Wallet(), (Counts{11, 3, 1, 0}));
    EXPECT_TRUE(live().inventoryMain->empty());
    // The sold-out stack is removed from the list, while the copy still held as the open item
    // stays and shows 0.
    EXPECT_EQ(canvas().OpenItem->count, 0);
    EXPECT_FALSE(SaleCell(0)->loot);
    EXPECT_EQ(SaleLabel(0), "");
    EXPECT_EQ(Notices(), (std::vector<std::string>{"-7 Trinket"}));
    // Selling a whole stack has its own sound, and the one for a single unit must not play as
    // well.
    EXPECT_EQ(PlaysOf(ManagerSound::instance->saleItems), 1u);
    EXPECT_EQ(PlaysOf(ManagerSound::instance->saleItem), 0u);
}

// Sells one unit per language from the same stack of 10, so after seven languages 3 are left.
TEST_F(Selling, TheSaleNoticeNamesTheItemInTheCurrentLanguage) {
    const std::vector<std::pair<Language, std::string>> cases{
        {Language::ru, "-1 Безделушка"}, {Language::en, "-1 Trinket"}, {Language::fr, "-1 Babiole"},
        {Language::cn, "-1 Xiaowan"},    {Language::pt, "-1 Bugiganga"}, {Language::es, "-1 Baratija"},
        {Language::de, "-1 Tand"},
    };
    const auto trinket = Trinket();
    *live().inventoryMain = {Stack(trinket, 10)};
    for (const auto& [language, notice] : cases) {
        SCOPED_TRACE(notice);
        SetLanguage(language);
        // Each sale lowers the count and closes the window, so the cells are loaded and opened
        // anew to get a copy that matches the stack again.
        canvas().LoadInventoryMainSale();
        OpenOn(SaleCell(0));
        canvas().SellOneItem();
        ASSERT_FALSE(Notices().empty());
        // The earlier notices may still be on the layer, so only the last one belongs to this
        // sale.
        EXPECT_EQ(Notices().back(), notice);
    }
    EXPECT_EQ(live().inventoryMain->at(0)->count, 3);
}

// The same item lies in both lists with the same count, so the open item matches either. It is
// opened from the resource view, yet the main list is searched first and gives the unit.
TEST_F(Selling, ASaleTakesFromTheMainListOrElseTheResourceListNeverBoth) {
    const auto trinket = Trinket(Backpack::Resource);
    *live().inventoryMain = {Stack(trinket, 5)};
    *live().inventoryResource = {Stack(trinket, 5)};
    canvas().LoadInventoryResourceSale();
    OpenOn(SaleCell(0));

    canvas().SellOneItem();

    EXPECT_EQ(live().inventoryMain->at(0)->count, 4);
    EXPECT_EQ(live().inventoryResource->at(0)->count, 5);
    EXPECT_EQ(Wallet(), (Counts{3, 1, 0, 0}));
    EXPECT_EQ(Notices().size(), 1u);

    // Without a match in the main list the resource list gives, and its view is redrawn.
    live().inventoryMain->clear();
    canvas().LoadInventoryResourceSale();
    OpenOn(SaleCell(0));
    canvas().SellAllItem();
    EXPECT_TRUE(live().inventoryResource->empty());
    EXPECT_EQ(SaleLabel(0), "");
    // Five more units add 15 bronze and 5 silver to the 3 and 1 from the first sale.
    EXPECT_EQ(Wallet(), (Counts{18, 6, 0, 0}));
}

// A sale has to find a stack that agrees with the open item, count included. If none does, nothing
// is credited and no notice appears, but the window still closes, the sound plays and the cells
// are redrawn.
TEST_F(Selling, ASaleWithoutAMatchingStackCreditsNothingButStillClosesAndSounds) {
    const auto trinket = Trinket();
    *live().inventoryMain = {Stack(trinket, 4)};
    canvas().LoadInventoryMainSale();
    OpenOn(SaleCell(0));
    live().inventoryMain->at(0)->count = 3;  // the copy on the cell no longer matches

    canvas().SellOneItem();

    EXPECT_EQ(Wallet(), (Counts{0, 0, 0, 0}));
    EXPECT_EQ(live().inventoryMain->at(0)->count, 3);
    EXPECT_TRUE(Notices().empty());
    EXPECT_EQ(PlaysOf(ManagerSound::instance->saleItem), 1u);
    EXPECT_FALSE(canvas().ItemInformationSale->activeSelf());
    // The label now shows the real count, because the view was loaded again from the list.
    EXPECT_EQ(SaleLabel(0), "3");

    // Nor with no window item at all.
    canvas().OpenItem = nullptr;
    canvas().OpenSlot = nullptr;
    canvas().SellAllItem();
    EXPECT_EQ(Wallet(), (Counts{0, 0, 0, 0}));
}

// The open item and the listed stack agree, both with a count of 0, so it is the empty count that
// must stop the sale. The stack is then removed when the view is redrawn.
TEST_F(Selling, AnEmptiedStackLeftInTheListIsNotSoldAgain) {
    const auto trinket = Trinket();
    *live().inventoryMain = {Stack(trinket, 0)};
    canvas().OpenItem = Stack(trinket, 0);

    canvas().SellOneItem();

    EXPECT_EQ(Wallet(), (Counts{0, 0, 0, 0}));
    EXPECT_TRUE(live().inventoryMain->empty());
}

// The bag holds a sword equal to the worn one in definition, count and durability, so a search by
// content would find it. Neither sell call may use it as a substitute for the worn item.
TEST_F(Selling, AnEquippedItemIsNotSoldEvenWithTheSameStackInTheInventory) {
    const auto worn = Stack(Item(101), 1, 100);
    *character().inventoryEquip = {worn};
    *live().inventoryMain = {Stack(Item(101), 1, 100)};
    // Loading the main view fills the equipment column too, which the assertion on the open item
    // below depends on.
    canvas().LoadInventoryMainSale();
    OpenOn(EquipmentCell(ItemTagEquip::EqWeapon));
    ASSERT_EQ(canvas().OpenItem, worn);

    canvas().SellOneItem();
    canvas().SellAllItem();

    EXPECT_EQ(worn->count, 1);
    EXPECT_EQ(live().inventoryMain->at(0)->count, 1);
    EXPECT_EQ(Wallet(), (Counts{0, 0, 0, 0}));
}

TEST_F(Selling, RepairAllOfTheEquipmentPaysAndRestoresEveryWornItem) {
    // The live equipment slot and the record in the character's list keep separate durabilities.
    // Both start at 40, and the repair has to raise both.
    live().inventoryEquipment.at(0)->item = Item(101);
    live().inventoryEquipment.at(0)->durability = 40;
    const auto worn = Stack(Item(101), 1, 40);
    *character().inventoryEquip = {worn};
    SetRepairPrices(0, 0, 10, true);
    SetWallet({5, 0, 1, 0});

    canvas().RapairAllEquipment();

    // The cost of 10 bronze is more than the 5 at hand, so the gold is broken up: 10005 bronze
    // less 10 is 9995, which is 99 silver and 95 bronze.
    EXPECT_EQ(Wallet(), (Counts{95, 99, 0, 0}));
    EXPECT_EQ(live().inventoryEquipment[0]->durability, 100);
    EXPECT_EQ(worn->durability, 100);
    EXPECT_EQ(ButtonLabel(EquipmentCell(ItemTagEquip::EqWeapon)->gameObject())->text, "100/100");
    EXPECT_EQ(Notices(), (std::vector<std::string>{"-0 Gold coin 0 Silver coin 10 Bronze coin"}));
    EXPECT_EQ(PlaysOf(ManagerSound::instance->repairItems), 1u);
    // Repair-all neither carries the wallet nor rewrites its texts.
    EXPECT_EQ(canvas().Coins[0].textSale->text, "0");
}

// Both repairs are tried with too little money, each against its own set of prices, and neither
// may take a part payment or repair part of the items.
TEST_F(Selling, ARepairTheWalletCannotCoverChangesNothingAndSaysNothing) {
    live().inventoryEquipment.at(0)->item = Item(101);
    live().inventoryEquipment.at(0)->durability = 40;
    *live().inventoryMain = {Stack(Item(102), 1, 10)};
    SetRepairPrices(0, 0, 10, true);
    // The bag repair costs 2 gold 40 silver, or 24000 bronze. The wallet set for it below holds 2
    // gold 30 silver, or 23000, so having enough gold coins alone does not pay it.
    SetRepairPrices(2, 40, 0, false);
    SetWallet({5, 0, 0, 0});

    canvas().RapairAllEquipment();
    EXPECT_EQ(Wallet(), (Counts{5, 0, 0, 0}));
    SetWallet({0, 30, 2, 0});
    canvas().RapairAllInventory();

    EXPECT_EQ(Wallet(), (Counts{0, 30, 2, 0}));
    EXPECT_EQ(live().inventoryEquipment[0]->durability, 40);
    EXPECT_EQ(live().inventoryMain->at(0)->durability, 10);
    EXPECT_TRUE(Notices().empty());
    EXPECT_EQ(PlaysOf(ManagerSound::instance->repairItems), 0u);
    EXPECT_EQ(SaleLabel(0), "10/80");  // the main view was refilled all the same
}

TEST_F(Selling, RepairAllOfTheBagRestoresEveryItemWhateverItsKind) {
    *live().inventoryMain = {Stack(Item(102), 1, 10), Stack(Item(301), 4, 0), Stack(Item(111), 1, 50)};
    // The price equals the wallet coin for coin, so the repair is allowed and leaves nothing.
    SetRepairPrices(1, 2, 3, false);
    SetWallet({3, 2, 1, 0});
    SetLanguage(Language::ru);

    canvas().RapairAllInventory();

    EXPECT_EQ(Wallet(), (Counts{0, 0, 0, 0}));
    EXPECT_EQ(live().inventoryMain->at(0)->durability, 80);
    EXPECT_EQ(live().inventoryMain->at(1)->durability, 0);  // a potion's maximum is 0
    // This item is already at its maximum of 50, so the repair leaves it unchanged.
    EXPECT_EQ(live().inventoryMain->at(2)->durability, 50);
    EXPECT_EQ(SaleLabel(0), "80/80");
    EXPECT_EQ(Notices(), (std::vector<std::string>{"-1 Золотая монета 2 Серебряная монета 3 Бронзовая монета"}));
}

// A price of zero counts as paid even with nothing worn, so the sound plays and the notice names
// all three coins with a 0 each.
TEST_F(Selling, ARepairForNothingStillSoundsAndNamesTheThreeCoins) {
    SetRepairPrices(0, 0, 0, true);

    canvas().RapairAllEquipment();

    EXPECT_EQ(Notices(), (std::vector<std::string>{"-0 Gold coin 0 Silver coin 0 Bronze coin"}));
    EXPECT_EQ(PlaysOf(ManagerSound::instance->repairItems), 1u);
}

TEST_F(Selling, TheSingleRepairButtonSwitchesTheModeBackAndForth) {
    // The flag is set first, so the two switches are judged from a known state.
    data().flagRepairSingle = false;
    canvas().ChangeRepairSingleMode();
    EXPECT_TRUE(data().flagRepairSingle);
    canvas().ChangeRepairSingleMode();
    EXPECT_FALSE(data().flagRepairSingle);
}

TEST_F(Selling, TheWalletTextsShowTheCarriedCounts) {
    SetWallet({250, 99, 3, 7});

    canvas().LoadMyCoins();

    // 250 bronze leave 50 and pass on 2 silver; 99 + 2 = 101 silver leave 1 and pass on 1 gold; 3
    // + 1 = 4 gold. Rubies take no part in the carrying.
    EXPECT_EQ(Wallet(), (Counts{50, 1, 4, 7}));
    const std::vector<std::string> shown{"50", "1", "4", "7"};
    for (size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(canvas().Coins[i].textInventory->text, shown[i]) << "entry " << i;
        EXPECT_EQ(canvas().Coins[i].textSale->text, shown[i]) << "entry " << i;
    }
}

}  // namespace
