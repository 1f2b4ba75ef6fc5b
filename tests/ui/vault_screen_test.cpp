/*
 * Runs the vault screen through its three jobs: drawing the vault beside an inventory column,
 * selling further cells for rubies, and moving stacks between the vault and the inventory. The
 * tests set lists and counters on the character, load the vault view or its resource variant, tap
 * a cell to open an item, and then call the transfer or purchase. A transfer works on the item
 * opened by the last tap, so the load and the tap have to come first. Refused actions are checked
 * as closely as successful ones: both lists and the rubies must stay as they were.
 */
#include <memory>
#include <string>
#include <vector>

#include "InventoryFixture.h"
#include "ui/ModuleVisibility.h"

namespace {

constexpr int kSword = 101, kRing = 111, kHealth = 301, kWood = 201, kFang = 701, kLetter = 702;

}  // namespace

class VaultScreen : public InventoryTest {
protected:
    VaultScreen() { SetLanguage(Language::en); }

    SlotData& VaultCell(size_t i) const { return CellAt(canvas().cellsVaultStorage, i); }
    SlotData& ColumnCell(size_t i) const { return CellAt(canvas().cellsVaultInventory, i); }
    ItemList& Vault() const { return *character().inventoryVault; }
    // A reference into the wallet's fourth entry, so assigning to it sets what the next purchase
    // can spend.
    int& Rubies() const { return canvas().Coins.at(3).Count; }

    static bool PriceMarkShown(const SlotData& cell) { return cell.rubies_icon->activeSelf(); }
    static std::string Price(const SlotData& cell) { return cell.rubies_cost->text; }

    void BuyThroughThePanel() const {
        canvas().LoadInventoryVault();
        // Usable cells have the indexes 0 to vaultCount - 1, so vaultCount itself is the index of
        // the cell on offer: 6 at first, 7 after one purchase. It is read anew on each call.
        const size_t buyCell = static_cast<size_t>(character().vaultCount);
        TapCell(VaultCell(buyCell));
        // A failed ASSERT leaves this helper only; the calling test goes on with its own checks.
        ASSERT_TRUE(Shown(canvas().panelBuyCellVault));
        Tap("UI/canvasGame/panelBuyCellVault/buttonBuy");
    }
};

TEST_F(VaultScreen, UsableCellsThenTheBuyCellThenNothing) {
    canvas().ShowInventoryVault();
    canvas().LoadInventoryVault();

    EXPECT_TRUE(Shown(canvas().moduleInventoryVault));
    // A new character has six usable cells. The cell after them is drawn with the price of the
    // first purchase, and the rest of the grid is hidden.
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_TRUE(VaultCell(i).gameObject()->activeSelf()) << i;
        EXPECT_FALSE(PriceMarkShown(VaultCell(i))) << i;
    }
    EXPECT_TRUE(VaultCell(6).gameObject()->activeSelf());
    EXPECT_TRUE(PriceMarkShown(VaultCell(6)));
    EXPECT_EQ(Price(VaultCell(6)), "350");
    for (size_t i = 7; i < canvas().cellsVaultStorage.size(); ++i)
        EXPECT_FALSE(VaultCell(i).gameObject()->activeSelf()) << i;
}

TEST_F(VaultScreen, TheFirstCellCosts350AndTheNext425) {
    // 775 is exactly 350 + 425, so the second purchase ends at 0 and shows that a price equal to
    // the whole balance is accepted.
    Rubies() = 775;
    BuyThroughThePanel();
    EXPECT_EQ(Rubies(), 425);
    EXPECT_EQ(character().buyedVault, 1);
    EXPECT_EQ(character().vaultCount, 7);
    EXPECT_FALSE(Shown(canvas().panelBuyCellVault));
    EXPECT_FALSE(PriceMarkShown(VaultCell(6))) << "the old buy cell is usable now";
    EXPECT_EQ(Price(VaultCell(7)), "425");

    BuyThroughThePanel();
    EXPECT_EQ(Rubies(), 0);
    EXPECT_EQ(character().vaultCount, 8);
    EXPECT_EQ(Price(VaultCell(8)), "500");
}

TEST_F(VaultScreen, TooFewRubiesBuyNothingAndThePanelStays) {
    // One ruby short of the first price. The panel stays open, unlike after a purchase.
    Rubies() = 349;
    BuyThroughThePanel();
    EXPECT_EQ(Rubies(), 349);
    EXPECT_EQ(character().vaultCount, 6);
    EXPECT_TRUE(Shown(canvas().panelBuyCellVault));
}

TEST_F(VaultScreen, ThePriceIsTheCellsOwnWhateverThePanelSays) {
    Rubies() = 1000;
    character().buyedVault = 2;
    character().vaultCount = 8;
    canvas().LoadInventoryVault();
    // The text is only a display. With two cells bought the price is 350 + 2 * 75 = 500, which
    // leaves 500 of 1000; a price read back from the panel would leave 999.
    canvas().panelBuyCellRubiesPrice->text = "1";
    canvas().BuyCellVault();
    EXPECT_EQ(Rubies(), 500);
}

TEST_F(VaultScreen, AVaultOfEveryCellSellsNoMore) {
    Rubies() = 100000;
    character().vaultCount = static_cast<int>(canvas().cellsVaultStorage.size());
    // The six cells owned from the start are not purchases, so the two counters have to differ by
    // 6 to describe a vault bought out in full.
    character().buyedVault = character().vaultCount - 6;
    canvas().LoadInventoryVault();
    for (size_t i = 0; i < canvas().cellsVaultStorage.size(); ++i) EXPECT_FALSE(PriceMarkShown(VaultCell(i))) << i;

    // Called without a tap, as there is no cell on offer left to tap: the purchase itself has to
    // refuse, however many rubies there are.
    canvas().BuyCellVault();
    EXPECT_EQ(Rubies(), 100000);
    EXPECT_EQ(character().vaultCount, static_cast<int>(canvas().cellsVaultStorage.size()));
}

TEST_F(VaultScreen, AVaultCountBeyondTheGridDrawsWithinIt) {
    Vault() = {Stack(kSword)};
    // The count may exceed the number of cells that exist. Drawing has to stop at the grid's end,
    // and the stacks still land in their cells.
    character().vaultCount = 500;
    canvas().LoadInventoryVault();
    EXPECT_TRUE(VaultCell(canvas().cellsVaultStorage.size() - 1).gameObject()->activeSelf());
    EXPECT_EQ(VaultCell(0).loot, Vault().at(0));
}

TEST_F(VaultScreen, LabelsOfTheVaultAndOfItsInventoryColumn) {
    // The definition is copied before its storage is changed, so the letter that other code looks
    // up stays as it is. The copy can then lie in the main inventory.
    auto note = std::make_shared<ItemData>(*Item(kLetter));
    note->backpackStorage = Backpack::Main;
    Vault() = {Stack(kRing, 1, 37), Stack(kHealth, 6), std::make_shared<::Item>(note, 1, 0)};
    // The potion stack with count 0 is dropped from the live list by the load, which moves the
    // sword up from the third place to cell 1 and leaves two entries.
    SetMain({std::make_shared<::Item>(note, 1, 0), Stack(kHealth, 0), Stack(kSword, 1, 80)});
    canvas().LoadInventoryVault();

    EXPECT_EQ(LabelOf(VaultCell(0)), "37/50");
    EXPECT_EQ(LabelOf(VaultCell(1)), "6");
    EXPECT_EQ(LabelOf(VaultCell(2)), "1") << "a non-stacking item that is not equipment shows its count";
    EXPECT_EQ(VaultCell(0).loot, Vault().at(0)) << "the vault's own entry";
    EXPECT_EQ(LabelOf(ColumnCell(0)), "0/0") << "and its wear in the inventory column";
    EXPECT_EQ(LabelOf(ColumnCell(1)), "80/100") << "the emptied stack is gone";
    EXPECT_EQ(live().inventoryMain->size(), 2u);
}

TEST_F(VaultScreen, TheResourceColumnShowsAsManyCellsAsTheMainCapacity) {
    // The two capacities differ on purpose: with 3 for main and 8 for resources, cells 0 to 2 are
    // shown and cell 3 is hidden, although a fourth stack exists.
    character().inventoryMainCount = 3;
    character().inventoryResourceCount = 8;
    SetResource({Stack(kWood, 12), Stack(kFang, 2), Stack(kWood, 50), Stack(kWood, 7)});
    canvas().LoadInventoryVaultResource();

    EXPECT_EQ(LabelOf(ColumnCell(0)), "12");
    EXPECT_TRUE(ColumnCell(2).gameObject()->activeSelf());
    EXPECT_FALSE(ColumnCell(3).gameObject()->activeSelf());
}

TEST_F(VaultScreen, TakingOutNeedsRoomForTheWholeStack) {
    struct OutCase {
        int fangsHeld;
        bool fits;
    };
    // Four full wood stacks leave the fang stack as the place for the 8 taken out. 12 + 8 makes
    // one stack of 20 and fits. 17 + 8 = 25 does not, and then nothing moves: the 17 are not
    // topped up with a part of the vault's stack.
    for (const OutCase& c : std::vector<OutCase>{{17, false}, {12, true}}) {
        SetResource({Stack(kWood, 50), Stack(kWood, 50), Stack(kWood, 50), Stack(kWood, 50), Stack(kFang, c.fangsHeld)});
        Vault() = {Stack(kSword), Stack(kFang, 8)};
        canvas().LoadInventoryVault();
        TapCell(VaultCell(1));
        ASSERT_TRUE(Shown(canvas().button_transfer_from_vault_to_inventory));
        // Notices from earlier steps may still be listed, so the refusal is checked as one more
        // than before.
        const size_t notices = NoticeTexts().size();
        canvas().TransferFromVaultToInventory();

        if (c.fits) {
            EXPECT_EQ(CountsOf(*live().inventoryResource, kFang), std::vector<int>{20});
            ASSERT_EQ(Vault().size(), 1u);
            EXPECT_EQ(Vault().at(0)->config, Item(kSword));
            EXPECT_FALSE(Shown(canvas().ItemInformationVault));
        } else {
            EXPECT_EQ(CountsOf(*live().inventoryResource, kFang), std::vector<int>{17});
            EXPECT_EQ(Vault().size(), 2u);
            ASSERT_EQ(NoticeTexts().size(), notices + 1);
            EXPECT_EQ(NoticeTexts().back(), "Insufficient inventory space");
        }
    }
}

TEST_F(VaultScreen, TakingAStackOutIntoAFullMainInventoryIsRefused) {
    // Five swords fill the main inventory, and a sword does not join another one's stack, so there
    // is no place for a sixth.
    SetMain(Swords(5));
    Vault() = {Stack(kSword, 1, 12)};
    canvas().LoadInventoryVault();
    TapCell(VaultCell(0));
    canvas().TransferFromVaultToInventory();
    EXPECT_EQ(live().inventoryMain->size(), 5u);
    EXPECT_EQ(Vault().size(), 1u);
}

TEST_F(VaultScreen, StoringOneOfTwoEqualStacksEmptiesTheFirst) {
    SetMain({Stack(kHealth, 3), Stack(kSword), Stack(kHealth, 3)});
    canvas().LoadInventoryVault();
    // The window holds a copy of an inventory stack, so the stored stack is found again by its
    // contents. Both potion stacks match the copy and the first one goes, although the second was
    // tapped. That is why the sword is at index 0 afterwards.
    TapCell(ColumnCell(2));
    ASSERT_TRUE(Shown(canvas().button_transfer_from_inventory_to_vault));
    canvas().TransferFromInventoryToVault();

    ASSERT_EQ(Vault().size(), 1u);
    EXPECT_EQ(Vault().at(0)->count, 3);
    ASSERT_EQ(live().inventoryMain->size(), 2u);
    EXPECT_EQ(live().inventoryMain->at(0)->config, Item(kSword));
    EXPECT_EQ(character().inventoryMain, live().inventoryMain) << "the record gets the new list";
    EXPECT_EQ(LabelOf(VaultCell(0)), "3");
    EXPECT_FALSE(Shown(canvas().ItemInformationVault));
}

TEST_F(VaultScreen, StoringTellsWornSwordsApartByTheirWear) {
    SetMain({Stack(kSword, 1, 90), Stack(kSword, 1, 30)});
    canvas().LoadInventoryVault();
    // Here the contents differ in durability, so the tapped sword with 30 is the one that moves
    // and the one with 90 stays.
    TapCell(ColumnCell(1));
    canvas().TransferFromInventoryToVault();
    ASSERT_EQ(live().inventoryMain->size(), 1u);
    EXPECT_EQ(live().inventoryMain->at(0)->durability, 90);
    EXPECT_EQ(Vault().at(0)->durability, 30);
}

TEST_F(VaultScreen, StoringFromTheResourceViewRedrawsIt) {
    SetResource({Stack(kWood, 9)});
    canvas().LoadInventoryVaultResource();
    TapCell(ColumnCell(0));
    canvas().TransferFromInventoryToVault();
    EXPECT_TRUE(live().inventoryResource->empty());
    EXPECT_EQ(character().inventoryResource, live().inventoryResource);
    EXPECT_EQ(Vault().at(0)->count, 9);
    // The label read "9" before the transfer; an empty one shows that the resource column was
    // drawn again.
    EXPECT_EQ(LabelOf(ColumnCell(0)), "");
}

TEST_F(VaultScreen, AFullVaultOrAnOverfullInventoryStoresNothing) {
    struct FullCase {
        std::string what;
        size_t vaultEntries;
        int mainStacks;
    };
    // Six entries use up the six cells of the vault. Six swords are one more than the main
    // inventory holds, and then nothing is stored even though the vault is empty.
    for (const FullCase& c : std::vector<FullCase>{{"a full vault", 6, 1}, {"an overfull inventory", 0, 6}}) {
        Vault().clear();
        for (size_t i = 0; i < c.vaultEntries; ++i) Vault().push_back(Stack(kHealth, 1));
        SetMain(Swords(c.mainStacks));
        canvas().LoadInventoryVault();
        canvas().ItemInformationVault->SetActive(false);
        TapCell(ColumnCell(0));
        canvas().TransferFromInventoryToVault();

        EXPECT_EQ(Vault().size(), c.vaultEntries) << c.what;
        EXPECT_EQ(live().inventoryMain->size(), static_cast<size_t>(c.mainStacks)) << c.what;
        EXPECT_TRUE(Shown(canvas().ItemInformationVault)) << c.what << ": the window stays open";
    }
}

TEST_F(VaultScreen, AnEmptiedVaultCellOpensNothing) {
    Vault() = {Stack(kHealth, 2)};
    canvas().LoadInventoryVault();
    // Emptied after the load, so the cell still holds the stack and the tap itself has to notice
    // the count of 0. No item was opened before, hence the null OpenItem.
    Vault().at(0)->count = 0;
    TapCell(VaultCell(0));
    EXPECT_FALSE(Shown(canvas().ItemInformationVault));
    EXPECT_EQ(canvas().OpenItem, nullptr);
}
