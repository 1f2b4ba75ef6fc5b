#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "GameSceneFixture.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "itemcells/SlotData.h"
#include "state/ItemData.h"

namespace {

// A stacking item sold for `silver` silver and `bronze` bronze (and 9 rubies, which bring nothing).
std::shared_ptr<ItemData> Goods(int silver, int bronze) {
    auto d = std::make_shared<ItemData>();
    d->id = 9002;
    d->nameEn = "Goods";
    d->nameRu = "Товар";
    d->stack = 20;
    d->prefabItemIcon2D = "icon_goods";
    d->salePrice = {{ItemTagEquip::SilverCoin, silver}, {ItemTagEquip::BronzeCoin, bronze}, {ItemTagEquip::Rubies, 9}};
    return d;
}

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

    void Click(const engine::Ref<engine::GameObject>& parent, std::string_view path) const {
        engine::Transform* found = parent->transform()->Find(path);
        ASSERT_NE(found, nullptr) << "no " << path;
        auto* button = found->gameObject()->GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr) << "no button " << path;
        EXPECT_TRUE(button->Click()) << path << " did not take the click";
    }
    void Click(const engine::Ref<engine::GameObject>& cell) const {
        EXPECT_TRUE(cell->GetComponent<engine::Button>()->Click());
    }

    // The sale view as the vendor's sale tab opens it.
    engine::Ref<engine::GameObject> OpenSaleView() {
        Click(canvas().moduleVendor, "buttonSaleView");
        return canvas().moduleVendor->transform()->Find("panelSale")->gameObject();
    }

    bool SellButtonsShown() const {
        return canvas().buttonSaleOne->activeSelf() && canvas().buttonSaleAll->activeSelf();
    }
    static std::string Text(const engine::Ref<engine::Text>& text) { return text->text; }
};

TEST_F(SaleWindow, TheSaleTabShowsTheMainViewAndATappedCellOpensItsWindow) {
    *live().inventoryMain = {std::make_shared<Item>(Goods(3, 40), 5, 0)};
    canvas().Coins[0].Count = 150;

    const engine::Ref<engine::GameObject> sale = OpenSaleView();
    ASSERT_TRUE(sale->activeSelf());
    EXPECT_EQ(canvas().Coins[0].textSale->text, "50");  // the wallet carried and shown
    EXPECT_EQ(canvas().Coins[1].textSale->text, "1");

    Click(canvas().cellsSaleInventory[0]);

    EXPECT_TRUE(canvas().ItemInformationSale->activeSelf());
    EXPECT_TRUE(SellButtonsShown());
    EXPECT_EQ(canvas().OpenItem, canvas().cellsSaleInventory[0]->GetComponent<SlotData>()->loot);
    EXPECT_EQ(canvas().OpenSlot.get(), canvas().cellsSaleInventory[0]->GetComponent<SlotData>());
    EXPECT_EQ(Text(canvas().informationWindowNameSale), "Goods");
    EXPECT_EQ(canvas().informationWindowIconSale->sprite->name, "icon_goods");
    EXPECT_EQ(Text(canvas().informationWindowPriceGoldSale), "0");
    EXPECT_EQ(Text(canvas().informationWindowPriceSilverSale), "3");
    EXPECT_EQ(Text(canvas().informationWindowPriceBronzeSale), "40");
    // 340 bronze a unit, five units.
    EXPECT_EQ(Text(canvas().informationWindowPriceGoldSaleAll), "0");
    EXPECT_EQ(Text(canvas().informationWindowPriceSilverSaleAll), "17");
    EXPECT_EQ(Text(canvas().informationWindowPriceBronzeSaleAll), "0");

    Click(canvas().ItemInformationSale, "buttonSaleOne");
    EXPECT_EQ(live().inventoryMain->at(0)->count, 4);
    EXPECT_EQ(canvas().Coins[0].textSale->text, "90");
    EXPECT_EQ(canvas().Coins[1].textSale->text, "4");
    EXPECT_EQ(canvas().Coins[3].Count, 0);
}

TEST_F(SaleWindow, TheStacksPriceIsCutIntoGoldSilverAndBronze) {
    struct Case {
        int silver, bronze, count;
        std::string gold, silverAll, bronzeAll;
    };
    const std::vector<Case> cases{
        {100, 0, 1, "1", "0", "0"},
        {99, 99, 1, "0", "99", "99"},
        {0, 1, 20, "0", "0", "20"},
        {25, 1, 20, "5", "0", "20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gold + " " + c.silverAll + " " + c.bronzeAll);
        *live().inventoryMain = {std::make_shared<Item>(Goods(c.silver, c.bronze), c.count, 0)};
        canvas().LoadInventoryMainSale();
        canvas().ShowSaleWindow(*canvas().cellsSaleInventory[0]->GetComponent<SlotData>());
        EXPECT_EQ(Text(canvas().informationWindowPriceGoldSaleAll), c.gold);
        EXPECT_EQ(Text(canvas().informationWindowPriceSilverSaleAll), c.silverAll);
        EXPECT_EQ(Text(canvas().informationWindowPriceBronzeSaleAll), c.bronzeAll);
    }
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
    EXPECT_FALSE(canvas().buttonSaleOne->activeSelf());
    EXPECT_FALSE(canvas().buttonSaleAll->activeSelf());

    // The next item of the bag offers them again.
    *live().inventoryMain = {std::make_shared<Item>(sword, 1, 100)};
    canvas().LoadInventoryMainSale();
    Click(canvas().cellsSaleInventory[0]);
    EXPECT_TRUE(SellButtonsShown());
}

TEST_F(SaleWindow, AnEmptyCellOrTheSingleRepairModeOpensNothing) {
    *live().inventoryMain = {std::make_shared<Item>(Goods(1, 0), 2, 0)};
    OpenSaleView();

    Click(canvas().cellsSaleInventory[1]);
    EXPECT_FALSE(canvas().ItemInformationSale->activeSelf());
    EXPECT_FALSE(canvas().OpenItem);

    Click(OpenSaleView(), "repairSingleButton");
    ASSERT_TRUE(data().flagRepairSingle);
    Click(canvas().cellsSaleInventory[0]);
    EXPECT_FALSE(canvas().ItemInformationSale->activeSelf());
    EXPECT_FALSE(canvas().OpenItem);
}

TEST_F(SaleWindow, TheTabsAndTheRepairButtonsReachTheirOperations) {
    *live().inventoryMain = {std::make_shared<Item>(DefaultContent().FindItem(102), 1, 20)};
    *live().inventoryResource = {std::make_shared<Item>(DefaultContent().FindItem(201), 12, 0)};
    data().repairPriceAllInventoryBronzeCoin = 30;
    canvas().Coins[0].Count = 50;
    const engine::Ref<engine::GameObject> sale = OpenSaleView();

    Click(sale, "buttonResourceView");
    EXPECT_EQ(canvas().cellsSaleInventory[0]->GetComponent<SlotData>()->loot->count, 12);
    Click(sale, "buttonMainView");
    EXPECT_EQ(canvas().cellsSaleInventory[0]->GetComponent<SlotData>()->loot->durability, 20);
    Click(sale, "buttonRepairInventory");
    EXPECT_EQ(live().inventoryMain->at(0)->durability, 80);
    EXPECT_EQ(canvas().Coins[0].Count, 20);

    Click(canvas().moduleVendor, "buttonBuyView");
    EXPECT_FALSE(sale->activeSelf());
}

}  // namespace
