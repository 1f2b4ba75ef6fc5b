/*
 * Opens the vendor's sale view in a game scene and checks what the item window shows for bag items
 * and worn ones. Most tests fill the inventory lists first, then open the view, which copies the
 * lists into the cells, and then click a cell, which fills the window from that cell's slot. Lists
 * changed after that need another load before a click sees them. Prices are read back as one
 * string of the coin groups that are visible, so a hidden group and a shown zero can be told
 * apart.
 */
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "GameSceneFixture.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "itemcells/SlotData.h"
#include "state/ItemData.h"

namespace {

// A stacking item sold for `price`.
std::shared_ptr<ItemData> GoodsFor(std::vector<Price> price) {
    auto d = std::make_shared<ItemData>();
    d->id = 9002;
    d->nameEn = "Goods";
    d->nameRu = "Товар";
    d->stack = 20;
    d->prefabItemIcon2D = "icon_goods";
    d->salePrice = std::move(price);
    return d;
}

// A stacking item sold for `silver` silver and `bronze` bronze (and 9 rubies, which bring nothing).
std::shared_ptr<ItemData> Goods(int silver, int bronze) {
    return GoodsFor({{ItemTagEquip::SilverCoin, silver}, {ItemTagEquip::BronzeCoin, bronze}, {ItemTagEquip::Rubies, 9}});
}

// Fixture with the vendor module already open, because the sale panel and its tab button sit
// beneath it. English is set since the tests compare item names and stat row names as text.
class SaleWindow : public GameSceneTest {
protected:
    SaleWindow() {
        link->connected = false;
        Start();
        EnterWorld();
        character().inventoryMainCount = 6;
        SetLanguage(Language::en);
        canvas().moduleVendor->SetActive(true);
    }

    // Follows a path below the parent to a button and expects the button to accept the click. The
    // function returns void because the fatal assertions require it; when one fails it leaves only
    // this helper, and the calling test runs on.
    void Click(const engine::Ref<engine::GameObject>& parent, std::string_view path) const {
        engine::Transform* found = parent->transform()->Find(path);
        ASSERT_NE(found, nullptr) << "no " << path;
        auto* button = found->gameObject()->GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr) << "no button " << path;
        EXPECT_TRUE(button->Click()) << path << " did not take the click";
    }
    // This overload is for cells, which carry the button on their own object, so no path is
    // needed.
    void Click(const engine::Ref<engine::GameObject>& cell) const {
        EXPECT_TRUE(cell->GetComponent<engine::Button>()->Click());
    }

    // The sale view as the vendor's sale tab opens it.
    engine::Ref<engine::GameObject> OpenSaleView() {
        Click(canvas().moduleVendor, "buttonSaleView");
        return canvas().moduleVendor->transform()->Find("panelSale")->gameObject();
    }

    // True only when both buttons are on. The negation therefore does not prove that both are off,
    // which is why the test of worn items checks each one separately.
    bool SellButtonsShown() const {
        return canvas().buttonSaleOne->activeSelf() && canvas().buttonSaleAll->activeSelf();
    }
    static std::string Text(const engine::Ref<engine::Text>& text) { return text->text; }
    // Whether a price text's coin group (its picture and the text) shows.
    static bool GroupShown(const engine::Ref<engine::Text>& price) {
        // The coin group is two levels above the text object, and hiding it leaves the text
        // component's string as it was.
        return price->gameObject()->transform()->parent()->parent()->gameObject()->activeSelf();
    }
    // The shown groups of three price texts as "gold silver bronze", "-" for a hidden one.
    static std::string PriceShown(const engine::Ref<engine::Text>& gold, const engine::Ref<engine::Text>& silver,
                                  const engine::Ref<engine::Text>& bronze) {
        // Joins the three groups with single blanks. A unit price of 3 silver and 40 bronze with
        // the gold group hidden reads "- 3 40".
        std::string shown;
        for (const auto* text : {&gold, &silver, &bronze}) {
            if (!shown.empty()) shown.append(" ");
            shown.append(GroupShown(*text) ? Text(*text) : std::string("-"));
        }
        return shown;
    }
    // The price of the whole stack, from its own set of three texts; UnitPriceShown reads the set
    // for a single unit.
    std::string StackPriceShown() const {
        return PriceShown(canvas().informationWindowPriceGoldSaleAll, canvas().informationWindowPriceSilverSaleAll,
                          canvas().informationWindowPriceBronzeSaleAll);
    }
    std::string UnitPriceShown() const {
        return PriceShown(canvas().informationWindowPriceGoldSale, canvas().informationWindowPriceSilverSale,
                          canvas().informationWindowPriceBronzeSale);
    }
    SlotData& SaleCell(size_t i) const { return *canvas().cellsSaleInventory.at(i)->GetComponent<SlotData>(); }
    // The equipment column's cell of slot kind `kind`.
    engine::Ref<engine::GameObject> WornCell(ItemTagEquip kind) const {
        for (const auto& cell : canvas().cellsSaleEquipment)
            if (cell->GetComponent<SlotData>()->type == kind) return cell;
        // An empty reference stands for a kind that has no cell in the column.
        return {};
    }
    // The value text of the sale window's stat row `name`.
    std::string Row(const std::string& name) const {
        // The value sits in the first child of the row's second child. A missing row yields a text
        // that names it, so a failed comparison shows which row was looked for.
        for (const auto& row : canvas().informationWindowDescriptionSale)
            if (row->name == name)
                return row->transform()->GetChild(1)->GetChild(0)->gameObject()->GetComponent<engine::Text>()->text;
        return "<no row " + name + ">";
    }
};

TEST_F(SaleWindow, TheSaleTabShowsTheMainViewAndATappedCellOpensItsWindow) {
    *live().inventoryMain = {std::make_shared<Item>(Goods(3, 40), 5, 0)};
    // 150 bronze are carried when the view opens: 100 of them become 1 silver and 50 stay.
    canvas().Coins[0].Count = 150;

    const engine::Ref<engine::GameObject> sale = OpenSaleView();
    ASSERT_TRUE(sale->activeSelf());
    EXPECT_EQ(canvas().Coins[0].textSale->text, "50");  // the wallet carried and shown
    EXPECT_EQ(canvas().Coins[1].textSale->text, "1");

    Click(canvas().cellsSaleInventory[0]);

    EXPECT_TRUE(canvas().ItemInformationSale->activeSelf());
    EXPECT_TRUE(SellButtonsShown());
    EXPECT_EQ(canvas().OpenItem, canvas().cellsSaleInventory[0]->GetComponent<SlotData>()->loot);
    // The window remembers the slot as well as the item.
    EXPECT_EQ(canvas().OpenSlot.get(), canvas().cellsSaleInventory[0]->GetComponent<SlotData>());
    EXPECT_EQ(Text(canvas().informationWindowNameSale), "Goods");
    EXPECT_EQ(canvas().informationWindowIconSale->sprite->name, "icon_goods");
    // The bag item's unit price shows the coins as its definition lists them; gold is not listed,
    // so its group is hidden.
    EXPECT_EQ(UnitPriceShown(), "- 3 40");
    // 340 bronze a unit, five units.
    EXPECT_EQ(StackPriceShown(), "- 17 -");

    // One unit adds 40 bronze and 3 silver to the 50 and 1 already there, giving 90 and 4 with
    // nothing to carry. The 9 rubies in the price bring nothing.
    Click(canvas().ItemInformationSale, "buttonSaleOne");
    EXPECT_EQ(live().inventoryMain->at(0)->count, 4);
    EXPECT_EQ(canvas().Coins[0].textSale->text, "90");
    EXPECT_EQ(canvas().Coins[1].textSale->text, "4");
    EXPECT_EQ(canvas().Coins[3].Count, 0);
}

// Compares the unit price with the stack price for the same item. The unit shows each listed
// coin's own amount without carrying, and the stack is added up and cut again at 100 bronze to a
// silver and 100 silver to a gold.
TEST_F(SaleWindow, TheStacksPriceIsCutIntoGoldSilverAndBronze) {
    using C = ItemTagEquip;
    struct Case {
        std::vector<Price> price;
        int count;
        std::string unit, stack;  // "gold silver bronze" of the shown groups, "-" for a hidden one
    };
    // For 25 silver and 1 bronze, a unit is 2501 bronze and twenty are 50020, which is 5 gold, no
    // silver and 20 bronze. When gold is listed twice as 1 and 2, the unit shows the later entry,
    // 2, while the stack adds both to 3. A listed zero is shown for the unit but hidden for the
    // stack, and rubies count in neither.
    const std::vector<Case> cases{
        {{{C::SilverCoin, 3}, {C::BronzeCoin, 40}}, 5, "- 3 40", "- 17 -"},
        {{{C::SilverCoin, 100}}, 1, "- 100 -", "1 - -"},
        {{{C::SilverCoin, 99}, {C::BronzeCoin, 99}}, 1, "- 99 99", "- 99 99"},
        {{{C::BronzeCoin, 1}}, 20, "- - 1", "- - 20"},
        {{{C::SilverCoin, 25}, {C::BronzeCoin, 1}}, 20, "- 25 1", "5 - 20"},
        {{{C::GoldCoin, 1}, {C::GoldCoin, 2}}, 1, "2 - -", "3 - -"},
        {{{C::GoldCoin, 1}, {C::GoldCoin, 2}}, 2, "2 - -", "6 - -"},
        {{{C::Rubies, 500}, {C::BronzeCoin, 7}}, 3, "- - 7", "- - 21"},
        {{{C::Rubies, 500}}, 3, "- - -", "- - -"},
        {{}, 3, "- - -", "- - -"},
        {{{C::BronzeCoin, 0}}, 3, "- - 0", "- - -"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit + " x" + std::to_string(c.count));
        *live().inventoryMain = {std::make_shared<Item>(GoodsFor(c.price), c.count, 0)};
        // The cells have to be refilled before SaleCell(0) is read, or the window would be loaded
        // with the previous case's item.
        canvas().LoadInventoryMainSale();
        canvas().LoadItemInformationSale(SaleCell(0));
        EXPECT_EQ(UnitPriceShown(), c.unit);
        EXPECT_EQ(StackPriceShown(), c.stack);
    }
}

// Opening a second item hides the silver group but does not blank it, so code that reads the text
// without checking the group would still find the old number.
TEST_F(SaleWindow, AHiddenGroupOfTheStacksPriceKeepsItsText) {
    *live().inventoryMain = {std::make_shared<Item>(Goods(3, 40), 5, 0),
                             std::make_shared<Item>(Goods(100, 0), 1, 0)};
    OpenSaleView();
    Click(canvas().cellsSaleInventory[0]);
    ASSERT_EQ(StackPriceShown(), "- 17 -");

    Click(canvas().cellsSaleInventory[1]);

    // 100 silver make exactly 1 gold, so the silver and bronze groups are switched off.
    EXPECT_EQ(StackPriceShown(), "1 - -");
    EXPECT_EQ(Text(canvas().informationWindowPriceSilverSaleAll), "17");
}

// 20 units of 2000000000 gold make 40000000000, far above the 2147483647 that a 32-bit int can
// hold, so the sum has to be kept in a wider type.
TEST_F(SaleWindow, AStackTooDearForTheIntRangeIsStillPricedWhole) {
    *live().inventoryMain = {std::make_shared<Item>(GoodsFor({{ItemTagEquip::GoldCoin, 2000000000}}), 20, 0)};
    OpenSaleView();
    Click(canvas().cellsSaleInventory[0]);
    EXPECT_EQ(StackPriceShown(), "40000000000 - -");
}

// A worn item opens the same window but fills only part of it. The bag item is clicked first to
// leave a stack price behind, which the second click must not touch.
TEST_F(SaleWindow, AWornItemIsComparedWithItselfAndLeavesTheStacksPrice) {
    ItemDataRef sword = DefaultContent().FindItem(101);
    ASSERT_TRUE(sword);
    *character().inventoryEquip = {std::make_shared<Item>(sword, 1, 60)};
    *live().inventoryMain = {std::make_shared<Item>(Goods(3, 40), 5, 0)};
    OpenSaleView();
    Click(canvas().cellsSaleInventory[0]);

    Click(WornCell(ItemTagEquip::EqWeapon));

    // The sword's attack of 8 is set against the worn weapon, which is the same sword, so the
    // difference is 0. A difference of zero takes the minus sign and the colour that goes with it.
    EXPECT_EQ(Row("Attack"), "8 | <color=#FF7455>-0</color>");
    EXPECT_EQ(UnitPriceShown(), "- - 60");
    EXPECT_EQ(StackPriceShown(), "- 17 -") << "the stack's price of the potion before";
    // For worn items the window holds the very object from the equipment list and not a copy.
    EXPECT_EQ(canvas().OpenItem, character().inventoryEquip->at(0)) << "the worn record itself";
}

TEST_F(SaleWindow, AnInventoryItemIsComparedWithTheWornOne) {
    *character().inventoryEquip = {std::make_shared<Item>(DefaultContent().FindItem(101), 1, 60)};
    *live().inventoryMain = {std::make_shared<Item>(DefaultContent().FindItem(114), 1, 90)};
    OpenSaleView();
    Click(canvas().cellsSaleInventory[0]);
    // The bag weapon has 15 attack and the worn one 8, so the row shows the new value and a gain
    // of 7.
    EXPECT_EQ(Row("Attack"), "15 | <color=#50E73C>+7</color>");
    EXPECT_EQ(Row("Durability"), "90/200");
}

// In single repair mode a click on a cell does not load the window. The first item is opened
// before the mode is switched on, so item, slot and price can all be checked for staying put.
TEST_F(SaleWindow, TheSingleRepairModeLeavesAnOpenWindowAsItWas) {
    *live().inventoryMain = {std::make_shared<Item>(Goods(1, 0), 2, 0), std::make_shared<Item>(Goods(0, 5), 3, 0)};
    const engine::Ref<engine::GameObject> sale = OpenSaleView();
    Click(canvas().cellsSaleInventory[0]);
    const std::shared_ptr<Item> shown = canvas().OpenItem;
    Click(sale, "repairSingleButton");

    Click(canvas().cellsSaleInventory[1]);

    EXPECT_TRUE(canvas().ItemInformationSale->activeSelf());
    EXPECT_EQ(canvas().OpenItem, shown);
    EXPECT_EQ(canvas().OpenSlot.get(), &SaleCell(0));
    // The bronze group shows 0 because the price of this item lists bronze with an amount of zero.
    EXPECT_EQ(UnitPriceShown(), "- 1 0");
}

TEST_F(SaleWindow, AWornItemOpensItsWindowWithoutTheSellButtons) {
    ItemDataRef sword = DefaultContent().FindItem(101);
    ASSERT_TRUE(sword);
    *character().inventoryEquip = {std::make_shared<Item>(sword, 1, 60)};
    OpenSaleView();
    engine::Ref<engine::GameObject> weapon;
    for (const auto& cell : canvas().cellsSaleEquipment)
        if (cell->GetComponent<SlotData>()->type == ItemTagEquip::EqWeapon) weapon = cell;
    ASSERT_TRUE(weapon);

    Click(weapon);

    EXPECT_TRUE(canvas().ItemInformationSale->activeSelf());
    EXPECT_EQ(Text(canvas().informationWindowNameSale), "Rusty sword");
    // Both buttons are checked by themselves, since a worn item must offer neither way of selling.
    EXPECT_FALSE(canvas().buttonSaleOne->activeSelf());
    EXPECT_FALSE(canvas().buttonSaleAll->activeSelf());

    // The next item of the bag offers them again.
    *live().inventoryMain = {std::make_shared<Item>(sword, 1, 100)};
    // The list was replaced after the view was opened, so the cells are loaded again before the
    // click.
    canvas().LoadInventoryMainSale();
    Click(canvas().cellsSaleInventory[0]);
    EXPECT_TRUE(SellButtonsShown());
}

TEST_F(SaleWindow, AnEmptyCellOrTheSingleRepairModeOpensNothing) {
    *live().inventoryMain = {std::make_shared<Item>(Goods(1, 0), 2, 0)};
    OpenSaleView();

    // The single stack fills cell 0, which leaves cell 1 empty. Its button still takes the click,
    // as the helper expects, but no item is opened.
    Click(canvas().cellsSaleInventory[1]);
    EXPECT_FALSE(canvas().ItemInformationSale->activeSelf());
    EXPECT_FALSE(canvas().OpenItem);

    // The view is opened again through its tab before the mode is switched on. The flag is then
    // asserted, so the closed window below can be put down to the mode.
    Click(OpenSaleView(), "repairSingleButton");
    ASSERT_TRUE(data().flagRepairSingle);
    Click(canvas().cellsSaleInventory[0]);
    EXPECT_FALSE(canvas().ItemInformationSale->activeSelf());
    EXPECT_FALSE(canvas().OpenItem);
}

TEST_F(SaleWindow, TheTabsAndTheRepairButtonsReachTheirOperations) {
    *live().inventoryMain = {std::make_shared<Item>(DefaultContent().FindItem(102), 1, 20)};
    *live().inventoryResource = {std::make_shared<Item>(DefaultContent().FindItem(201), 12, 0)};
    // The total price of repairing the bag is set by hand. It is less than the 50 bronze in the
    // wallet, so the repair goes through and leaves 20.
    data().repairPriceAllInventoryBronzeCoin = 30;
    canvas().Coins[0].Count = 50;
    const engine::Ref<engine::GameObject> sale = OpenSaleView();

    // Both views draw into the same cells, so cell 0 holds the resource stack of 12 here and the
    // main item again after the next click.
    Click(sale, "buttonResourceView");
    EXPECT_EQ(canvas().cellsSaleInventory[0]->GetComponent<SlotData>()->loot->count, 12);
    Click(sale, "buttonMainView");
    EXPECT_EQ(canvas().cellsSaleInventory[0]->GetComponent<SlotData>()->loot->durability, 20);
    Click(sale, "buttonRepairInventory");
    // 80 is the item's full durability, so the button restores it completely from 20.
    EXPECT_EQ(live().inventoryMain->at(0)->durability, 80);
    EXPECT_EQ(canvas().Coins[0].Count, 20);

    Click(canvas().moduleVendor, "buttonBuyView");
    EXPECT_FALSE(sale->activeSelf());
}

}  // namespace
