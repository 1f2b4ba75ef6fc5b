/*
 * Checks what a tap on a cell of the vault screen does to the item window: which transfer button
 * appears, which item and cell are remembered as open, and what the stat and price texts say. A
 * test fills the vault or the main inventory first, then calls LoadInventoryVault to put the
 * stacks into the cells, and then taps a cell. The accessors of the fixture read the canvas and
 * the character that the tested code changes, so each check sees the state right after the tap.
 */
#include <memory>
#include <string>
#include <vector>

#include "InventoryFixture.h"

namespace {

constexpr int kRustySword = 101, kIronSword = 114, kHealth = 301;

}  // namespace

class VaultItemWindow : public InventoryTest {
protected:
    VaultItemWindow() { SetLanguage(Language::en); }

    SlotData& VaultCell(size_t i) const { return CellAt(canvas().cellsVaultStorage, i); }
    SlotData& ColumnCell(size_t i) const { return CellAt(canvas().cellsVaultInventory, i); }
    ItemList& Vault() const { return *character().inventoryVault; }

    bool ToVaultShown() const { return Shown(canvas().button_transfer_from_inventory_to_vault); }
    bool ToInventoryShown() const { return Shown(canvas().button_transfer_from_vault_to_inventory); }

    // The value text of the window's stat row `name`.
    std::string Row(const std::string& name) const {
        // The value sits at a fixed place in the row's tree: the first child of its second child.
        // Names are compared whole and the first match wins. A missing row comes back as a marker
        // text, so a test fails showing the name it looked for.
        for (const auto& row : canvas().informationWindowDescriptionVault)
            if (row->name == name)
                return row->transform()->GetChild(1)->GetChild(0)->gameObject()->GetComponent<engine::Text>()->text;
        return "<no row " + name + ">";
    }
    static bool GroupShown(const engine::Ref<engine::Text>& price) {
        // The group two levels above the text is what gets switched. The text's own object stays
        // active, so asking that one would report a hidden price as shown.
        return price->gameObject()->transform()->parent()->parent()->gameObject()->activeSelf();
    }
};

TEST_F(VaultItemWindow, EachGridShowsTheButtonThatMovesTheItemTheOtherWay) {
    struct Case {
        const char* what;
        // A pointer to member lets one loop tap the first cell of three different grids.
        std::vector<engine::Ref<engine::GameObject>> ManagerCanvas::*grid;
        bool before;  // both buttons' state before the tap
        bool toVault, toInventory;
    };
    // For a quick slot the expected pair equals `before`: the tap opens the window but leaves both
    // buttons alone, and it takes both starting states to show that.
    const std::vector<Case> cases{
        {"a vault stack", &ManagerCanvas::cellsVaultStorage, false, false, true},
        {"a vault stack, both shown before", &ManagerCanvas::cellsVaultStorage, true, false, true},
        {"an inventory stack", &ManagerCanvas::cellsVaultInventory, false, true, false},
        {"an inventory stack, both shown before", &ManagerCanvas::cellsVaultInventory, true, true, false},
        {"a quick slot, both hidden before", &ManagerCanvas::cellsVaultConsumable, false, false, false},
        {"a quick slot, both shown before", &ManagerCanvas::cellsVaultConsumable, true, true, true},
    };
    for (const Case& c : cases) {
        Vault() = {Stack(kRustySword, 1, 70)};
        SetMain({Stack(kHealth, 3)});
        canvas().LoadInventoryVault();
        SlotData& cell = CellAt(canvas().*c.grid, 0);
        if (!cell.loot) cell.loot = Stack(kHealth, 2);  // the quick-slot column holds nothing here
        // Closing the window and forcing both buttons into one state keeps the outcome of the
        // previous case from passing for the outcome of this tap.
        canvas().ItemInformationVault->SetActive(false);
        canvas().button_transfer_from_inventory_to_vault->SetActive(c.before);
        canvas().button_transfer_from_vault_to_inventory->SetActive(c.before);

        TapCell(cell);

        EXPECT_TRUE(Shown(canvas().ItemInformationVault)) << c.what;
        EXPECT_EQ(ToVaultShown(), c.toVault) << c.what;
        EXPECT_EQ(ToInventoryShown(), c.toInventory) << c.what;
        EXPECT_EQ(canvas().OpenItem, cell.loot) << c.what;
        EXPECT_EQ(canvas().OpenSlot.get(), &cell) << c.what;
    }
}

TEST_F(VaultItemWindow, AVaultStackIsHandedOverItselfAndAnInventoryStackAsACopy) {
    Vault() = {Stack(kHealth, 4)};
    SetMain({Stack(kHealth, 3)});
    canvas().LoadInventoryVault();

    TapCell(VaultCell(0));
    // Shared pointers compare by address, so this asks for the vault's own entry. The inventory
    // check below asks for a different object with the same count of 3.
    EXPECT_EQ(canvas().OpenItem, Vault().at(0));
    EXPECT_EQ(canvas().informationWindowNameVault->text, "Health potion");

    TapCell(ColumnCell(0));
    EXPECT_NE(canvas().OpenItem, live().inventoryMain->at(0));
    EXPECT_EQ(canvas().OpenItem->count, 3);
}

TEST_F(VaultItemWindow, TheOfferCellAsksForItsPriceAndLeavesTheWindowAsItWas) {
    // Two cells already bought set the price: 350 for the first and 75 more for each one bought,
    // so 350 + 2 * 75 = 500. The vault count is left alone, which keeps the offer at cell 6.
    character().buyedVault = 2;
    Vault() = {Stack(kRustySword, 1, 70)};
    canvas().LoadInventoryVault();
    TapCell(VaultCell(0));
    ASSERT_TRUE(Shown(canvas().ItemInformationVault));
    const std::shared_ptr<::Item> shown = canvas().OpenItem;
    // Whatever the offer cell holds, it only asks for its price.
    VaultCell(6).loot = Stack(kHealth, 5);

    // The window is still open on cell 0, so its item, slot and buttons must all come through this
    // tap unchanged.
    TapCell(VaultCell(6));

    EXPECT_TRUE(Shown(canvas().panelBuyCellVault));
    EXPECT_EQ(canvas().panelBuyCellRubiesPrice->text, "500");
    EXPECT_TRUE(Shown(canvas().ItemInformationVault));
    EXPECT_EQ(canvas().OpenItem, shown);
    EXPECT_EQ(canvas().OpenSlot.get(), &VaultCell(0));
    EXPECT_TRUE(ToInventoryShown());
    EXPECT_FALSE(ToVaultShown());

    // An item tapped while the prompt is open opens its window and leaves the prompt.
    TapCell(VaultCell(0));
    EXPECT_TRUE(Shown(canvas().panelBuyCellVault));
    EXPECT_EQ(canvas().panelBuyCellRubiesPrice->text, "500");
}

TEST_F(VaultItemWindow, AnOpenCellWithoutAnItemOpensNothing) {
    Vault() = {Stack(kHealth, 2)};
    canvas().LoadInventoryVault();
    TapCell(VaultCell(0));
    const std::shared_ptr<::Item> shown = canvas().OpenItem;
    canvas().ItemInformationVault->SetActive(false);

    // Cell 1 is one of the six usable cells but has no stack behind it. OpenItem keeps the item
    // opened before, so the closed window is what tells that nothing was opened.
    TapCell(VaultCell(1));

    EXPECT_FALSE(Shown(canvas().ItemInformationVault));
    EXPECT_FALSE(Shown(canvas().panelBuyCellVault));
    EXPECT_EQ(canvas().OpenItem, shown);
}

TEST_F(VaultItemWindow, AWeaponInTheVaultIsComparedWithTheWornOne) {
    *character().inventoryEquip = {Stack(kRustySword, 1, 100)};
    Vault() = {Stack(kIronSword, 1, 90)};
    canvas().LoadInventoryVault();

    TapCell(VaultCell(0));

    // The vault sword's own value comes first, then its gain over the worn one: 15 against 8 gives
    // +7.
    EXPECT_EQ(Row("Attack"), "15 | <color=#50E73C>+7</color>");
}

TEST_F(VaultItemWindow, TheUnitPriceShowsItsCoinsOnlyWhateverTheStack) {
    struct Case {
        int id, count;
        bool bronze, silver;
        std::string bronzeText, silverText;
    };
    // The count does not enter the price: 1 potion and 20 potions both read 15 bronze. A coin that
    // has no part in the price hides its group, and its text is not compared then.
    const std::vector<Case> cases{
        {kHealth, 1, true, false, "15", ""},
        {kHealth, 20, true, false, "15", ""},
        {kIronSword, 1, false, true, "", "35"},
        {111, 1, true, true, "50", "1"},  // a copper ring: 1 silver 50 bronze
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " x" + std::to_string(c.count));
        Vault() = {Stack(c.id, c.count, 40)};
        canvas().LoadInventoryVault();
        TapCell(VaultCell(0));
        EXPECT_EQ(GroupShown(canvas().informationWindowPriceBronzeVault), c.bronze);
        EXPECT_EQ(GroupShown(canvas().informationWindowPriceSilverVault), c.silver);
        EXPECT_FALSE(GroupShown(canvas().informationWindowPriceGoldVault));
        if (c.bronze) {
            EXPECT_EQ(canvas().informationWindowPriceBronzeVault->text, c.bronzeText);
        }
        if (c.silver) {
            EXPECT_EQ(canvas().informationWindowPriceSilverVault->text, c.silverText);
        }
        EXPECT_TRUE(canvas().informationWindowPriceBronzeVault->gameObject()->activeSelf()) << "the text is never switched";
    }
}
